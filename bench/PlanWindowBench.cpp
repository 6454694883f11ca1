// How fast the debt-free plan window opens on the largest list (100 daily debts whose plans last
// about 950 months), offscreen, from the click to a painted window, how fast it shows one order
// with its 100 debts stacked in the chart, and how fast it follows a new extra amount typed on a
// typical list and on the largest. Runs in paylode_windows_bench.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>

#include "BenchLists.h"
#include "BenchWindowSupport.h"
#include "engine/PlanDebtList.h"
#include "platform/qt/AmountEdit.h"
#include "windows/frmDebtFreePlan.h"

namespace paylode {
namespace {

DebtFreePlanSetup WorstCaseSetup(Dialogs& dialogs) {
    return DebtFreePlanSetup{ReadPlanDebts(bench::WorstCaseDebtList()).Value().debts, dialogs, 0,
                             QStringLiteral("Worst case"), YearMonth{2026, 1}};
}

// "Debt-Free Plan" in the results window: the window plans every order, fills its tables and chart
// and paints, comparing all orders as it always opens.
void BM_OpenPlanWindowWorstCase(benchmark::State& state) {
    bench::NoDialogs dialogs;
    for (auto _ : state) {
        frmDebtFreePlan window(WorstCaseSetup(dialogs));
        window.show();
        QApplication::processEvents();
        state.PauseTiming();
        window.close();
        state.ResumeTiming();
    }
    state.counters["peak_rss_MB"] = bench::PeakRssMegabytes();
}
BENCHMARK(BM_OpenPlanWindowWorstCase)->Unit(benchmark::kMillisecond);

// Choosing one order on the open window: its plan with every month, its 100 debts stacked in the
// chart, painted.
void BM_PlanWindowStackedWorstCase(benchmark::State& state) {
    bench::NoDialogs dialogs;
    frmDebtFreePlan window(WorstCaseSetup(dialogs));
    window.show();
    QApplication::processEvents();
    auto* order = window.findChild<QComboBox*>(QStringLiteral("cboOrder"));
    int choice = 0;
    for (auto _ : state) {
        choice = choice % 3 + 1;
        order->setCurrentIndex(choice);
        QApplication::processEvents();
        // The chart's old items go as the event loop deletes what waits for deletion; this loop is
        // outside any event loop, so it does that itself.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["peak_rss_MB"] = bench::PeakRssMegabytes();
}
BENCHMARK(BM_PlanWindowStackedWorstCase)->Unit(benchmark::kMillisecond);

// A list's plan with what-ifs in it: the first three debts at 0 % for a year, two one-off payments
// and a month to be debt-free by.
DebtFreePlanSetup WhatIfSetup(const GridTable& list, Dialogs& dialogs) {
    const YearMonth start{2026, 1};
    std::vector<PlanDebt> debts = ReadPlanDebts(list).Value().debts;
    for (std::size_t i = 0; i < debts.size() && i < 3; ++i) {
        debts[i].SetPromo(PromoPeriod{AnnualRate(0), start.Plus(11)});
    }
    return DebtFreePlanSetup{
        std::move(debts),
        dialogs,
        0,
        QStringLiteral("What-ifs"),
        start,
        {OneOffPayment{start.Plus(3), 1500, "tax refund"}, OneOffPayment{start.Plus(15), 800, "bonus"}},
        start.Plus(59)};
}

// A new extra amount typed into the open window: once the keys pause, the three orders are planned
// again (the minimums baseline does not depend on the amount) and presented (sentence, comparison,
// debts, months, chart) and painted. Each run changes the amount; the median of the repetitions is
// the figure, and faults_per_update the pages the process faulted in for each update.
void LiveUpdate(benchmark::State& state, const GridTable& list) {
    bench::NoDialogs dialogs;
    frmDebtFreePlan window(WhatIfSetup(list, dialogs));
    window.show();
    QApplication::processEvents();
    auto* box = window.findChild<AmountEdit*>(QStringLiteral("txtExtra"));
    int amount = 0;
    const long faultsBefore = bench::MinorFaults();
    for (auto _ : state) {
        amount = amount % 50 + 1;
        box->setText(QString::number(amount));
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["faults_per_update"] =
        static_cast<double>(bench::MinorFaults() - faultsBefore) / static_cast<double>(state.iterations());
    if (window.Displayed()->comparison.extra != amount) {
        state.SkipWithError("the plan did not follow the amount");
    }
    state.counters["peak_rss_MB"] = bench::PeakRssMegabytes();
}

void BM_PlanLiveUpdateTenDebts(benchmark::State& state) {
    LiveUpdate(state, bench::TypicalTenDebtList());
}
BENCHMARK(BM_PlanLiveUpdateTenDebts)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

void BM_PlanLiveUpdateHundredDebts(benchmark::State& state) {
    LiveUpdate(state, bench::WorstCaseDebtList());
}
BENCHMARK(BM_PlanLiveUpdateHundredDebts)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace paylode
