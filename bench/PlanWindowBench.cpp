// How fast the debt-free plan window opens on the largest list (100 daily debts whose plans last
// about 950 months), offscreen, from the click to a painted window, and how fast it shows one order
// with its 100 debts stacked in the chart. Runs in paylode_windows_bench.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QComboBox>
#include <cstdio>
#include <cstdlib>

#include "BenchLists.h"
#include "engine/PlanDebtList.h"
#include "platform/Dialogs.h"
#include "windows/frmDebtFreePlan.h"

namespace paylode {
namespace {

// The window asks nothing while it opens; a prompt would mean the measured run went wrong.
class UnaskedDialogs : public Dialogs {
public:
    MessageAnswer Message(QWidget*, const QString& text, MessageIcon, MessageButtons) override {
        std::fprintf(stderr, "unexpected prompt: %s\n", text.toStdString().c_str());
        std::abort();
    }
    std::optional<QString> OpenFileName(QWidget*, const FileDialogRequest&) override { std::abort(); }
    std::optional<QString> SaveFileName(QWidget*, const FileDialogRequest&) override { std::abort(); }
    bool ChoosePrinter(QWidget*, QPrinter&) override { std::abort(); }
};

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

DebtFreePlanSetup WorstCaseSetup(Dialogs& dialogs) {
    return DebtFreePlanSetup{ReadPlanDebts(bench::WorstCaseDebtList()).debts, dialogs, 0,
                             QStringLiteral("Worst case"), YearMonth{2026, 1}};
}

// "Debt-Free Plan" in the results window: the window plans every order, fills its tables and chart
// and paints, comparing all orders as it always opens.
void BM_OpenPlanWindowWorstCase(benchmark::State& state) {
    UnaskedDialogs dialogs;
    for (auto _ : state) {
        frmDebtFreePlan window(WorstCaseSetup(dialogs));
        window.show();
        QApplication::processEvents();
        state.PauseTiming();
        window.close();
        state.ResumeTiming();
    }
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_OpenPlanWindowWorstCase)->Unit(benchmark::kMillisecond);

// Choosing one order on the open window: its plan with every month, its 100 debts stacked in the
// chart, painted.
void BM_PlanWindowStackedWorstCase(benchmark::State& state) {
    UnaskedDialogs dialogs;
    frmDebtFreePlan window(WorstCaseSetup(dialogs));
    window.show();
    QApplication::processEvents();
    auto* order = window.findChild<QComboBox*>(QStringLiteral("cboOrder"));
    int choice = 0;
    for (auto _ : state) {
        choice = choice % 3 + 1;
        order->setCurrentIndex(choice);
        QApplication::processEvents();
    }
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_PlanWindowStackedWorstCase)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace paylode
