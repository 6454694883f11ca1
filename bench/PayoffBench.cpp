// Speed of the payoff engine on the largest list it takes and on a typical one.
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-release --target paylode_bench && build-release/bench/paylode_bench

#include <benchmark/benchmark.h>

#include <vector>

#include "BenchLists.h"
#include "engine/DebtListLayout.h"
#include "engine/PayoffEngine.h"
#include "platform/GridTable.h"
#include "platform/NumberFormat.h"
#include "presenters/ResultsTable.h"

namespace paylode {
namespace {

// Built once on first call; RunOption copies it, so the shared list is not handed to the engine.
const GridTable& WorstCaseList() {
    static const GridTable list = bench::WorstCaseDebtList();
    return list;
}

// A calculation as the results window makes it: the engine's run and the results table it shows.
void RunOption(benchmark::State& state, const GridTable& list, PayoffChoice option, bool rollover,
               double additional) {
    // The engine, the choices and the results table are made once, so each timed iteration holds
    // only the calculation and its presentation.
    GridTable debtList = list;
    GridTable results;
    PayoffEngine engine;
    PayoffChoices choices;
    choices.SelectedOption = option;
    choices.RolloverChosen = rollover;
    choices.AdditionalAmount = additional;
    bool stopped = false;
    for (auto _ : state) {
        const PayoffOutcome& outcome = engine.Calculate(debtList, choices);
        PresentResults(results, outcome);
        benchmark::DoNotOptimize(outcome.runs.front().Debts[1].SavedTotal);
        // Stopped runs are gathered over all iterations and reported once after the loop, so a run
        // that stopped is not reported as a normal time.
        stopped = stopped || outcome.CalcStopped();
    }
    if (stopped) {
        state.SkipWithError("the run stopped");
    }
}

// The floor: the compounding steps of both passes over the same debts, with nothing stored.
void BM_BareCompounding(benchmark::State& state) {
    // The debts as bare numbers: steps is how many compounding steps a month takes, 30 for daily
    // and 1 for monthly.
    struct Debt {
        double principal;
        double payment;
        double periodicRate;
        int steps;
    };
    std::vector<Debt> debts;
    const GridTable& list = WorstCaseList();
    for (int row = 1; row < list.Rows(); ++row) {
        const double rate = CellAmount(list.TextMatrix(row, DebtListColumns::Rate));
        const bool daily = list.TextMatrix(row, DebtListColumns::Compounding) == "Daily";
        debts.push_back({CellAmount(list.TextMatrix(row, DebtListColumns::Principal)),
                         CellAmount(list.TextMatrix(row, DebtListColumns::Payment)),
                         (rate > 1 ? rate / 100 : rate) / (daily ? 365 : 12), daily ? 30 : 1});
    }
    for (auto _ : state) {
        double total = 0;
        for (const Debt& debt : debts) {
            // Two passes over each debt from its principal, matching the engine's two passes, with
            // nothing stored between them.
            for (int pass = 0; pass < 2; ++pass) {
                double balance = debt.principal;
                double interest = 0;
                double paid = 0;
                while (balance > 0) {
                    double monthInterest = 0;
                    for (int step = 0; step < debt.steps; ++step) {
                        const double x = debt.periodicRate * balance;
                        monthInterest += x;
                        balance += x;
                        interest += x;
                    }
                    benchmark::DoNotOptimize(monthInterest);
                    balance -= debt.payment;
                    // The last payment counts only what was owed: a balance of 30 less a payment
                    // of 95 leaves -65, and -65 + 95 adds 30.
                    paid += balance < 0 ? balance + debt.payment : debt.payment;
                }
                total += interest + paid;
            }
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_BareCompounding)->Unit(benchmark::kMillisecond);

void BM_SingleOptionWorstCase(benchmark::State& state) {
    RunOption(state, WorstCaseList(), PayoffOrder::HighestRate, false, 0);
}
BENCHMARK(BM_SingleOptionWorstCase)->Unit(benchmark::kMillisecond);

// The same worst-case list, with the engine choosing the best order instead of being given one.
void BM_FindBestWorstCase(benchmark::State& state) {
    RunOption(state, WorstCaseList(), kFindBestOption, false, 0);
}
BENCHMARK(BM_FindBestWorstCase)->Unit(benchmark::kMillisecond);

// A household-sized list with rollover and 50 extra, timed in microseconds because it runs far
// faster than the worst case.
void BM_TypicalTenDebts(benchmark::State& state) {
    static const GridTable list = bench::TypicalTenDebtList();
    RunOption(state, list, kFindBestOption, true, 50);
}
BENCHMARK(BM_TypicalTenDebts)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace paylode

// Supplies main for these benchmarks, unlike the Qt benchmarks that need their own main to set up
// an application first.
BENCHMARK_MAIN();
