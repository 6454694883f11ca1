// Speed of the debt-free plan on the largest list: 100 daily debts whose plans last about 950
// months, the five named orders and the minimums baseline with their schedules, with lenders' terms
// on every debt and without. Runs in paylode_bench, beside BM_BareCompounding, the floor it is
// measured against.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>

#include "BenchLists.h"
#include "engine/PlanComparison.h"
#include "engine/PlanDebtList.h"

namespace paylode {
namespace {

constexpr YearMonth kWorstCaseStart{2026, 1};

// Terms that touch every month of every debt and keep its plan as long as it was: a minimum by a
// rule whose floor is the debt's own minimum (a percentage of the balance that starts at that
// minimum, or the month's interest and a little), half a year of deferred interest, then two steps
// at the debt's own rate, and a fee of $1 each year.
void GiveTerms(std::vector<PlanDebt>& debts) {
    for (std::size_t i = 0; i < debts.size(); ++i) {
        PlanDebt& debt = debts[i];
        debt.terms.minimum = i % 2 == 0
                                 ? MinimumRule{MinimumRule::Kind::PercentOfBalance,
                                               debt.minPayment / debt.principal * 100, debt.minPayment}
                                 : MinimumRule{MinimumRule::Kind::InterestPlusPercent, 0.01, debt.minPayment};
        debt.terms.steps = {RateStep{AnnualRate(0), kWorstCaseStart.Plus(5), true},
                            RateStep{debt.rate, kWorstCaseStart.Plus(23)},
                            RateStep{debt.rate, kWorstCaseStart.Plus(35)}};
        debt.terms.fee = AnnualFee{1, static_cast<int>(i % 12) + 1};
    }
}

void PlanWorstCase(benchmark::State& state, bool withTerms) {
    const ResultOf<PlanDebts> read = ReadPlanDebts(bench::WorstCaseDebtList());
    if (read.Failed()) {
        state.SkipWithError(read.Error().c_str());
        return;
    }
    PlanInputs inputs{read.Value().debts, 0, kWorstCaseStart};
    if (withTerms) {
        GiveTerms(inputs.debts);
    }
    // The plans a window holds are replaced by the next ones only once those exist, as here: the
    // memory of the old plans is then reused rather than given back and faulted in again.
    PlanComparison shown;
    const std::vector<PayoffOrder> orders = OrdersToCompare(inputs);
    for (auto _ : state) {
        PlanComparison next = ComparePlans(inputs, orders, true);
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

// With a rule, rate steps (one deferring its interest) and a fee on every debt.
void BM_PlanWorstCase(benchmark::State& state) {
    PlanWorstCase(state, true);
}
BENCHMARK(BM_PlanWorstCase)->Unit(benchmark::kMillisecond);

// The same debts as plain debts: their own rate and minimum every month.
void BM_PlanWorstCaseWithoutTerms(benchmark::State& state) {
    PlanWorstCase(state, false);
}
BENCHMARK(BM_PlanWorstCaseWithoutTerms)->Unit(benchmark::kMillisecond);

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
