// How fast the debt-free plan window opens on the largest list (100 daily debts whose plans last
// about 950 months), offscreen, from the click to a painted window, and how fast it shows one order
// with its 100 debts stacked in the chart. Runs in paylode_windows_bench.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>

#include "BenchLists.h"
#include "BenchWindowSupport.h"
#include "engine/PlanDebtList.h"
#include "windows/frmDebtFreePlan.h"

namespace paylode {
namespace {

DebtFreePlanSetup WorstCaseSetup(Dialogs& dialogs) {
    return DebtFreePlanSetup{ReadPlanDebts(bench::WorstCaseDebtList()).debts, dialogs, 0,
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

}  // namespace
}  // namespace paylode
