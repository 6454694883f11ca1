#include "PlanCommand.h"

#include <algorithm>

#include "CalcWorkbook.h"
#include "PlanArguments.h"
#include "PlanOutput.h"
#include "engine/PlanComparison.h"
#include "engine/PlanDebtList.h"
#include "engine/PlanTarget.h"
#include "engine/PlanWhatIfs.h"
#include "files/WorkbookSheets.h"
#include "presenters/PlanTexts.h"

namespace paylode {

namespace {

constexpr int kExitOk = 0;
constexpr int kExitStopped = 1;
constexpr int kExitBadInput = 2;

// The list's what-ifs with those of the arguments on top: a promotional rate given for a debt
// replaces the list's, one-off payments add up, a month to be debt-free by replaces the list's.
std::optional<std::string> ApplyWhatIfs(const PlanArguments& arguments, const PlanWhatIfs& listWhatIfs,
                                        PlanInputs& inputs, std::optional<YearMonth>& target) {
    for (const DebtPromoArgument& promo : arguments.promos) {
        if (promo.debt > static_cast<int>(inputs.debts.size())) {
            return "--promo is for debt " + std::to_string(promo.debt) + ", but the list holds " +
                   std::to_string(inputs.debts.size()) + (inputs.debts.size() == 1 ? " debt" : " debts");
        }
        inputs.debts[static_cast<std::size_t>(promo.debt - 1)].SetPromo(promo.period);
    }
    inputs.oneOffs = listWhatIfs.oneOffs;
    inputs.oneOffs.insert(inputs.oneOffs.end(), arguments.oneOffs.begin(), arguments.oneOffs.end());
    target = arguments.target ? arguments.target : listWhatIfs.target;
    return std::nullopt;
}

}  // namespace

ResultOf<PlanWhatIfs> WhatIfsToSave(const PlanArguments& arguments, const GridTable& debtList,
                                    const PlanWhatIfs& listWhatIfs) {
    ResultOf<PlanDebts> read = ReadPlanDebts(debtList, listWhatIfs.promos);
    if (read.Failed()) {
        return ResultOf<PlanWhatIfs>::Failure(read.Error());
    }
    PlanInputs inputs{std::move(read.Value().debts), arguments.extra, arguments.start};
    PlanWhatIfs saved = listWhatIfs;
    if (const std::optional<std::string> wrong = ApplyWhatIfs(arguments, listWhatIfs, inputs, saved.target)) {
        return ResultOf<PlanWhatIfs>::Failure(*wrong);
    }
    saved.promos = PromosByEntryNumber(inputs.debts, read.Value().entryNumbers);
    saved.oneOffs = inputs.oneOffs;
    if (arguments.extraGiven) {
        saved.settings.extra = arguments.extra;
    }
    if (arguments.startGiven) {
        saved.settings.start = arguments.start;
    }
    if (arguments.orders.size() == 1) {
        saved.settings.order = arguments.orders.front();
    }
    return saved;
}

int RunPlanCommand(const PlanArguments& arguments, const GridTable& debtList, const PlanWhatIfs& listWhatIfs,
                   std::ostream& out, std::ostream& err) {
    ResultOf<PlanDebts> read = ReadPlanDebts(debtList, listWhatIfs);
    if (read.Failed()) {
        err << "paylode-calc: " << read.Error() << '\n';
        return kExitBadInput;
    }
    PlanInputs inputs{std::move(read.Value().debts), arguments.extra, arguments.start};
    std::optional<YearMonth> target;
    if (const std::optional<std::string> wrong = ApplyWhatIfs(arguments, listWhatIfs, inputs, target)) {
        err << "paylode-calc: " << *wrong << '\n';
        return kExitBadInput;
    }
    // Only the JSON shows the months; the text needs no schedules.
    const bool months = arguments.json || arguments.xlsx.has_value();
    PlanReport report{ComparePlans(inputs, arguments.orders, months), std::nullopt};
    if (target) {
        report.targets = FindTargetExtras(inputs, kPayoffOrders, *target);
    }
    if (arguments.json) {
        WritePlanJson(out, report);
    } else {
        WritePlanText(out, report,
                      arguments.orders.size() == 1 ? std::optional(arguments.orders.front()) : std::nullopt);
    }
    out.flush();
    if (!out) {
        return kExitBadInput;
    }
    if (arguments.xlsx) {
        // The sheets of the one order asked for, else of the best plan, as the plan window exports.
        const std::optional<PayoffOrder> only =
            arguments.orders.size() == 1 ? std::optional(arguments.orders.front()) : std::nullopt;
        const PayoffOrder shown = only ? *only : report.comparison.best.value_or(arguments.orders.front());
        const PlanOutcome* plan = report.comparison.Find(shown);
        std::vector<std::string> targetLines;
        if (report.targets) {
            targetLines = TargetLines(*report.targets, only);
        }
        if (plan == nullptr ||
            !WriteCalcWorkbook(*arguments.xlsx, arguments.xlsxTitle,
                               PlanWorkbookSheets(report.comparison, *plan, targetLines), err)) {
            return kExitBadInput;
        }
    }
    const bool stopped = std::any_of(report.comparison.plans.begin(), report.comparison.plans.end(),
                                     [](const PlanOutcome& plan) { return plan.Stopped(); });
    return stopped ? kExitStopped : kExitOk;
}

}  // namespace paylode
