// How fast the results and schedule windows open on the largest lists, offscreen, from the click to
// a painted window, and how much memory the program holds with the largest schedule on screen.
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-release --target paylode_windows_bench
//   QT_QPA_PLATFORM=offscreen build-release/bench/paylode_windows_bench
// The peak_rss_MB counter is the peak resident memory of the whole process so far (getrusage).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchLists.h"
#include "BenchWindowSupport.h"
#include "engine/DebtListLayout.h"
#include "engine/PayoffEngine.h"
#include "platform/GridTable.h"
#include "platform/qt/GridView.h"
#include "windows/frmDebtCalc.h"
#include "windows/frmPmtSched.h"

namespace paylode {
namespace {

using bench::NoDialogs;
using bench::PeakRssMegabytes;

// 100 debts that each take exactly 960 payments: the largest schedule there is.
GridTable LargestScheduleList() {
    GridTable debtList;
    ResetDebtList(debtList);
    for (int debt = 1; debt <= MaxDebts; ++debt) {
        const int row = debtList.Rows();
        debtList.SetRows(row + 1);
        debtList.SetTextMatrix(row, DebtListColumns::Number, std::to_string(row));
        debtList.SetTextMatrix(row, DebtListColumns::Creditor, "Creditor " + std::to_string(debt));
        debtList.SetTextMatrix(row, DebtListColumns::Principal, "$96,000.00");
        debtList.SetTextMatrix(row, DebtListColumns::Rate, "0.0000");
        debtList.SetTextMatrix(row, DebtListColumns::Payment, "$100.00");
        debtList.SetTextMatrix(row, DebtListColumns::AdditionalAmount, "$0.00");
        debtList.SetTextMatrix(row, DebtListColumns::Compounding, "Monthly");
    }
    return debtList;
}

void ShowAndPaint(QWidget& window) {
    window.show();
    QApplication::processEvents();
}

// "Calculate  Results" for a list whose saved options select "Find The Best Option": the window
// opens, calculates all three orders, fills the table and paints.
void OpenResultsFindBest(benchmark::State& state, const char* acceleration) {
    const GridTable list = bench::WorstCaseDebtList();
    NoDialogs dialogs;
    PayoffEngine engine;
    for (auto _ : state) {
        GridTable debtList = list;
        DebtCalcSetup setup{debtList, engine, dialogs, QStringLiteral("Worst case"), QString(), -1};
        setup.listFileCurrent = true;
        setup.readSavedOptions = [acceleration] { return SavedOptions{"3", acceleration, "", ""}; };
        frmDebtCalc window(std::move(setup));
        ShowAndPaint(window);
        state.PauseTiming();
        window.close();
        state.ResumeTiming();
    }
    state.counters["peak_rss_MB"] = PeakRssMegabytes();
}

void BM_OpenResultsFindBestRollover(benchmark::State& state) {
    OpenResultsFindBest(state, "0");
}
BENCHMARK(BM_OpenResultsFindBestRollover)->Unit(benchmark::kMillisecond);

void BM_OpenResultsFindBestNoAcceleration(benchmark::State& state) {
    OpenResultsFindBest(state, "1");
}
BENCHMARK(BM_OpenResultsFindBestNoAcceleration)->Unit(benchmark::kMillisecond);

// The program's state with the most records: a find-best run filled the three saved schedules,
// then a single option filled the working schedule, 96,000 payments each.
PayoffEngine& LargestScheduleEngine(GridTable& debtList) {
    static PayoffEngine engine;
    for (PayoffChoice option : {kFindBestOption, PayoffChoice(PayoffOrder::HighestRate)}) {
        PayoffChoices choices;
        choices.SelectedOption = option;
        choices.RolloverChosen = false;
        for (const std::string& message : engine.Calculate(debtList, choices).StopMessages()) {
            std::fprintf(stderr, "the run stopped: %s\n", message.c_str());
            std::abort();
        }
    }
    return engine;
}

void BM_OpenLargestSchedule(benchmark::State& state) {
    GridTable debtList = LargestScheduleList();
    PayoffEngine& engine = LargestScheduleEngine(debtList);
    NoDialogs dialogs;
    int rows = 0;
    for (auto _ : state) {
        frmPmtSched window(engine, PayoffOrder::HighestRate, QStringLiteral("Largest"), MaxDebts,
                           YearMonth{2027, 1}, dialogs);
        ShowAndPaint(window);
        state.PauseTiming();
        rows = window.findChild<GridView*>()->Table()->Rows();
        state.counters["peak_rss_MB"] = PeakRssMegabytes();
        window.close();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_OpenLargestSchedule)->Unit(benchmark::kMillisecond);

// The part of opening that builds the table, without showing the window: what is left of
// BM_OpenLargestSchedule is the view's first layout and paint.
void BM_BuildLargestScheduleTable(benchmark::State& state) {
    GridTable debtList = LargestScheduleList();
    PayoffEngine& engine = LargestScheduleEngine(debtList);
    NoDialogs dialogs;
    for (auto _ : state) {
        frmPmtSched window(engine, PayoffOrder::HighestRate, QStringLiteral("Largest"), MaxDebts,
                           YearMonth{2027, 1}, dialogs);
        benchmark::DoNotOptimize(window.findChild<GridView*>()->Table()->Rows());
    }
}
BENCHMARK(BM_BuildLargestScheduleTable)->Unit(benchmark::kMillisecond);

// One step of scrolling through the largest schedule: jump, then repaint what shows.
void BM_ScrollLargestSchedule(benchmark::State& state) {
    GridTable debtList = LargestScheduleList();
    PayoffEngine& engine = LargestScheduleEngine(debtList);
    NoDialogs dialogs;
    frmPmtSched window(engine, PayoffOrder::HighestRate, QStringLiteral("Largest"), MaxDebts,
                       YearMonth{2027, 1}, dialogs);
    ShowAndPaint(window);
    auto* view = window.findChild<GridView*>();
    QScrollBar* bar = view->verticalScrollBar();
    long long step = 0;
    for (auto _ : state) {
        bar->setValue(static_cast<int>(step * 7919 % 1000 * bar->maximum() / 1000));
        view->viewport()->repaint();
        ++step;
    }
}
BENCHMARK(BM_ScrollLargestSchedule)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace paylode

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
