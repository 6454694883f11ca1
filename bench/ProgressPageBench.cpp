// How fast the plan window's Progress page follows a balance typed into a journal of 100 debts over
// 120 months (12,000 entries): the journal is measured against the followed plan with its re-plan,
// and the table, chart and sentence are shown again, as after each cell the person types. Runs in
// paylode_windows_bench.

#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QTableView>

#include "BenchLists.h"
#include "BenchWindowSupport.h"
#include "engine/PlanDebtList.h"
#include "engine/PlanProgress.h"
#include "windows/frmDebtFreePlan.h"

namespace paylode {
namespace {

constexpr int kJournalMonths = 120;

// The largest list followed from January 2026 with 50 extra, and a statement for every debt in each
// of the plan's first 120 months, a little above the plan.
DebtFreePlanSetup FollowedWorstCase(Dialogs& dialogs) {
    const PlanDebts list = ReadPlanDebts(bench::WorstCaseDebtList()).Value();
    const YearMonth start{2026, 1};
    const PlanRequest request{list.debts, 50, start, PayoffOrder::HighestRate, true};
    DebtLog log;
    log.plan = FollowPlan(request, list.entryNumbers, {});
    const PlanOutcome plan = SimulatePlan(request);
    std::vector<JournalEntry> entries;
    for (int month = 1; month <= kJournalMonths && month <= plan.schedule.Months(); ++month) {
        for (const PlanPayment& payment : plan.schedule.Month(month)) {
            entries.push_back(JournalEntry{plan.CalendarMonth(month),
                                           list.entryNumbers[static_cast<std::size_t>(payment.debt)],
                                           payment.balance * 1.01, payment.payment});
        }
    }
    log.journal = Journal(entries);
    DebtFreePlanSetup setup{list.debts, dialogs, 50, QStringLiteral("Worst case"), start};
    setup.order = PayoffOrder::HighestRate;
    setup.log = std::move(log);
    return setup;
}

void BM_ProgressPageTypedBalanceWorstCase(benchmark::State& state) {
    bench::NoDialogs dialogs;
    frmDebtFreePlan window(FollowedWorstCase(dialogs));
    window.show();
    QApplication::processEvents();
    QAbstractItemModel& cells = *window.findChild<QTableView*>(QStringLiteral("vsProgress"))->model();
    int typed = 0;
    for (auto _ : state) {
        // The latest month's first debt, a new amount each time.
        cells.setData(cells.index(kJournalMonths - 1, 0), QString::number(1000 + typed++ % 100));
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["entries"] = static_cast<double>(window.Log().journal.Entries().size());
}
BENCHMARK(BM_ProgressPageTypedBalanceWorstCase)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace paylode
