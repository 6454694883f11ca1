// How the grid's view copes with a schedule-sized table: 100,000 rows filled behind one reset (its
// columns widened to their widest texts), and scrolling through them with a repaint each step.
// Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <string>

#include "platform/GridTable.h"
#include "platform/qt/GridTextWidths.h"
#include "platform/qt/GridView.h"

namespace {

constexpr int kRows = 100000;

void Fill(paylode::GridTable& table) {
    table.BeginUpdate();
    table.SetCols(8);
    table.SetFixedRows(2);
    table.SetRows(2);
    table.SetTextMatrix(0, 1, "Old");
    table.SetTextMatrix(0, 2, "Old");
    table.SetMergeCells(paylode::MergeSetting::FixedOnly);
    table.SetMergeRow(0, true);
    for (int i = 0; i < kRows; ++i) {
        const std::string n = std::to_string(i);
        table.AddItem("Visa\t" + n + "\t$1,234.50\t$12.30\t$45.00\t$1,189.50\t14.1000\t" + n);
    }
    table.EndUpdate();
}

void BM_FillViewedTable(benchmark::State& state) {
    for (auto _ : state) {
        paylode::GridTable table;
        paylode::GridView view(table);
        view.resize(800, 600);
        view.show();
        Fill(table);
        QApplication::processEvents();
        benchmark::DoNotOptimize(view.model()->rowCount());
    }
}
BENCHMARK(BM_FillViewedTable)->Unit(benchmark::kMillisecond);

// The widest text of every column, as the view works it out after each fill.
void BM_WidestTexts(benchmark::State& state) {
    paylode::GridTable table;
    Fill(table);
    paylode::GridView view(table);
    for (auto _ : state) {
        benchmark::DoNotOptimize(paylode::WidestTextWidths(table, view));
    }
}
BENCHMARK(BM_WidestTexts)->Unit(benchmark::kMillisecond);

void BM_ScrollAndPaint(benchmark::State& state) {
    paylode::GridTable table;
    Fill(table);
    paylode::GridView view(table);
    view.resize(800, 600);
    view.show();
    QScrollBar* bar = view.verticalScrollBar();
    int step = 0;
    for (auto _ : state) {
        bar->setValue(static_cast<int>((static_cast<long long>(step) * 7919 % 1000) * bar->maximum() / 1000));
        view.viewport()->repaint();
        ++step;
    }
}
BENCHMARK(BM_ScrollAndPaint)->Unit(benchmark::kMicrosecond);

}  // namespace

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
