// Speed of the debt-free plan on the largest list: 100 daily debts whose plans last about 950
// months, every order and the minimums baseline with their schedules. Runs in paylode_bench, beside
// BM_BareCompounding, the floor it is measured against.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "BenchLists.h"
#include "engine/PlanComparison.h"
#include "engine/PlanDebtList.h"

namespace paylode {
namespace {

void BM_PlanWorstCase(benchmark::State& state) {
    const ResultOf<PlanDebts> read = ReadPlanDebts(bench::WorstCaseDebtList());
    if (read.Failed()) {
        state.SkipWithError(read.Error().c_str());
        return;
    }
    const PlanInputs inputs{read.Value().debts, 0, YearMonth{2026, 1}};
    // The plans a window holds are replaced by the next ones only once those exist, as here: the
    // memory of the old plans is then reused rather than given back and faulted in again.
    PlanComparison shown;
    for (auto _ : state) {
        PlanComparison next = ComparePlans(inputs, kPayoffOrders, true);
        benchmark::DoNotOptimize(next.best);
        shown = std::move(next);
    }
    double debtMonths = 0;
    double months = 0;
    for (const PlanOutcome& plan : shown.plans) {
        if (plan.Stopped()) {
            state.SkipWithError("a plan stopped");
        }
        debtMonths += static_cast<double>(plan.schedule.PaymentCount());
        months = std::max(months, static_cast<double>(plan.months));
    }
    state.counters["debt_months"] = debtMonths;
    state.counters["longest_plan_months"] = months;
    // BM_BareCompounding runs each debt's minimum payments twice, with nothing moved between debts:
    // twice the baseline's months.
    state.counters["bare_debt_months"] = 2 * static_cast<double>(shown.Minimums().schedule.PaymentCount());
}
BENCHMARK(BM_PlanWorstCase)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace paylode
