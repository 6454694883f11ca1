// Speed of the debt-free plan on the largest list: 100 daily debts whose plans last about 950
// months, every order and the minimums baseline with their schedules. Runs in paylode_bench, beside
// BM_BareCompounding, the floor it is measured against.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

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

long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

PlanInputs CompareInputs(int debtCount) {
    const GridTable list = debtCount == 10 ? bench::TypicalTenDebtList() : bench::WorstCaseDebtList();
    return PlanInputs{ReadPlanDebts(list).Value().debts, 100, YearMonth{2026, 1}};
}

// The three orders and the minimums baseline of one list, compared again and again as a live
// update compares them, each comparison written over the last. The faults of the first comparison
// are counted apart; after it, memory handed back to the system and faulted in again would show as
// faults per comparison above 0.
void ComparePlansRepeatedly(benchmark::State& state, bool keepSchedules) {
    const PlanInputs inputs = CompareInputs(static_cast<int>(state.range(0)));
    PlanComparison comparison;
    const long faultsBeforeFirst = MinorFaults();
    ComparePlans(inputs, kPayoffOrders, keepSchedules, comparison);
    const long faultsBefore = MinorFaults();
    for (auto _ : state) {
        ComparePlans(inputs, kPayoffOrders, keepSchedules, comparison);
        benchmark::DoNotOptimize(comparison.best);
    }
    state.counters["first_comparison_faults"] = static_cast<double>(faultsBefore - faultsBeforeFirst);
    state.counters["faults_per_comparison"] = benchmark::Counter(
        static_cast<double>(MinorFaults() - faultsBefore), benchmark::Counter::kAvgIterations);
}

void BM_ComparePlansWithSchedules(benchmark::State& state) {
    ComparePlansRepeatedly(state, true);
}
BENCHMARK(BM_ComparePlansWithSchedules)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_ComparePlansWithoutSchedules(benchmark::State& state) {
    ComparePlansRepeatedly(state, false);
}
BENCHMARK(BM_ComparePlansWithoutSchedules)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace paylode
