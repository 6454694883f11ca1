/*
 * Runs the chosen payoff option over the debt list. An oversized list is refused before any sort.
 * One order means one sort and one run; otherwise each order is sorted and simulated in turn,
 * sharing a base-pass cache, and the runs are compared. Spare schedules are handed out one per
 * run.
 */
#include "RunPayoffOption.h"

#include <algorithm>
#include <utility>

#include "BasePassCache.h"
#include "CompareOptions.h"
#include "SimulatePayoff.h"
#include "platform/GridTable.h"

namespace paylode {

namespace {

// Once the spares run out, the remaining runs start from empty schedules.
PaymentSchedule TakeSpare(std::vector<PaymentSchedule>& spare) {
    if (spare.empty()) {
        return {};
    }
    PaymentSchedule schedule = std::move(spare.back());
    spare.pop_back();
    return schedule;
}

}  // namespace

PayoffOutcome RunPayoffOption(GridTable& debtList, const PayoffChoices& choices,
                              std::vector<PaymentSchedule> spare) {
    PayoffOutcome outcome;
    outcome.SelectedOption = choices.SelectedOption;
    outcome.MoneyFormat = choices.MoneyFormat;
    // Debts sit in rows 1 to Rows() - 1, so an empty table counts as 0 debts rather than -1.
    outcome.DebtCount = std::max(debtList.Rows() - 1, 0);
    if (!ListFitsCalculation(debtList)) {
        outcome.refusal = OversizedListMessage(outcome.DebtCount);
        return outcome;
    }
    if (const std::optional<PayoffOrder> order = choices.SelectedOption.Order()) {
        SortDebtList(debtList, *order);
        outcome.runs.push_back(SimulatePayoff(debtList, *order, choices, nullptr, TakeSpare(spare)));
        return outcome;
    }

    // Every order runs, even after a stop, so that each reports its own stop.
    BasePassCache cache;
    // The cache is asked by principal, minimum, rate per step and steps, none of which sorting
    // changes, so later orders may find their base passes already there.
    outcome.runs.reserve(PayoffOrders().size());
    for (const PayoffOrderInfo& info : PayoffOrders()) {
        SortDebtList(debtList, info.order);
        outcome.runs.push_back(SimulatePayoff(debtList, info.order, choices, &cache, TakeSpare(spare)));
    }
    // Runs are compared only when none of them stopped.
    if (!outcome.CalcStopped()) {
        Comparison comparison = CompareOptions(outcome.runs, outcome.DebtCount);
        outcome.BestOption = comparison.BestOption;
        outcome.advice = std::move(comparison.advice);
    }
    return outcome;
}

bool ListFitsCalculation(const GridTable& debtList) {
    return debtList.Rows() - 1 <= MaxDebts;
}

}  // namespace paylode
