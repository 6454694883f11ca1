// How fast the debt-free plan window follows a new extra amount when every debt has terms as lenders
// define them: a minimum of 3 % of the balance with a $25 floor, a year at 0 % with deferred
// interest and a yearly fee. The plan shown then charges deferred interest on many debts, and the
// window names what avoids each charge. Runs in paylode_windows_bench.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchLists.h"
#include "BenchWindowSupport.h"
#include "engine/PlanDebtList.h"
#include "platform/qt/AmountEdit.h"
#include "windows/frmDebtFreePlan.h"

namespace paylode {
namespace {

DebtFreePlanSetup TermsSetup(const GridTable& list, Dialogs& dialogs) {
    const YearMonth start{2026, 1};
    std::vector<PlanDebt> debts = ReadPlanDebts(list).Value().debts;
    for (PlanDebt& debt : debts) {
        debt.terms.minimum = MinimumRule{MinimumRule::Kind::PercentOfBalance, 3, 25};
        debt.terms.steps = {RateStep{AnnualRate(0), start.Plus(11), true}};
        debt.terms.fee = AnnualFee{95, 3};
    }
    return DebtFreePlanSetup{std::move(debts), dialogs, 0, QStringLiteral("Terms"), start};
}

// As the live update of the plain lists: each run types another amount, and the window plans,
// presents and paints once the keys pause. The median of the repetitions is the figure.
void LiveUpdate(benchmark::State& state, const GridTable& list) {
    bench::NoDialogs dialogs;
    frmDebtFreePlan window(TermsSetup(list, dialogs));
    window.show();
    QApplication::processEvents();
    auto* box = window.findChild<AmountEdit*>(QStringLiteral("txtExtra"));
    int amount = 0;
    for (auto _ : state) {
        amount = amount % 50 + 1;
        box->setText(QString::number(amount));
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (window.Displayed()->comparison.extra != amount) {
        state.SkipWithError("the plan did not follow the amount");
    }
    state.counters["deferred_charges"] = static_cast<double>(window.Displayed()->plan.deferredCharges.size());
}

void BM_PlanLiveUpdateTenDebtsWithTerms(benchmark::State& state) {
    LiveUpdate(state, bench::TypicalTenDebtList());
}
BENCHMARK(BM_PlanLiveUpdateTenDebtsWithTerms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

void BM_PlanLiveUpdateHundredDebtsWithTerms(benchmark::State& state) {
    LiveUpdate(state, bench::WorstCaseDebtList());
}
BENCHMARK(BM_PlanLiveUpdateHundredDebtsWithTerms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace paylode
