#include "PlanCommand.h"

#include <algorithm>

#include "PlanArguments.h"
#include "PlanOutput.h"
#include "engine/PlanComparison.h"
#include "engine/PlanDebtList.h"

namespace paylode {

namespace {

constexpr int kExitOk = 0;
constexpr int kExitStopped = 1;
constexpr int kExitBadInput = 2;

}  // namespace

int RunPlanCommand(const PlanArguments& arguments, const GridTable& debtList, std::ostream& out,
                   std::ostream& err) {
    const PlanDebtsRead read = ReadPlanDebts(debtList);
    if (read.error) {
        err << "paylode-calc: " << *read.error << '\n';
        return kExitBadInput;
    }
    // Only the JSON shows the months; the text needs no schedules.
    const PlanComparison comparison = ComparePlans(PlanInputs{read.debts, arguments.extra, arguments.start},
                                                   arguments.orders, arguments.json);
    if (arguments.json) {
        WritePlanJson(out, comparison);
    } else {
        WritePlanText(out, comparison);
    }
    out.flush();
    if (!out) {
        return kExitBadInput;
    }
    const bool stopped = std::any_of(comparison.plans.begin(), comparison.plans.end(),
                                     [](const PlanOutcome& plan) { return plan.Stopped(); });
    return stopped ? kExitStopped : kExitOk;
}

}  // namespace paylode
