/*
 * Builds the progress table's grid, with one column per debt of the request and one row per
 * calendar month. The rows run from the earlier of the plan's start and the journal's first entry
 * to the later of `through` and the journal's latest month. Each row first gets the plan's
 * expected balances through PlannedBalances, then the balance and payment the journal holds for
 * that month and the column's entry number. The interest records are placed last, by month and
 * entry number. A cell with nothing recorded keeps its optionals empty.
 */
#include "ProgressGrid.h"

#include <algorithm>

namespace paylode {

namespace {

// Each debt's balance in the plan at the end of its month `month` (0: before the first payment).
// A debt missing from a month's payments was paid off before it; after the debt-free month nothing
// is owed.
void PlannedBalances(const PlanRequest& request, const PlanOutcome& followed, int month,
                     std::vector<ProgressGrid::Cell>& row) {
    // Every cell starts at zero, except at month 0 or earlier, where it takes the debt's principal
    // clamped at zero. Columns beyond the request's debts stay zero.
    for (std::size_t debt = 0; debt < row.size(); ++debt) {
        row[debt].planned =
            month <= 0 && debt < request.debts.size() ? std::max(request.debts[debt].principal, 0.0) : 0.0;
    }
    // Months 0 and below never reach the schedule, so journal rows before the plan's start show
    // the starting principal.
    if (month <= 0) {
        return;
    }
    // Only debts listed in this month's payments overwrite the zero, so a debt absent from the
    // month reads 0.
    for (const PlanPayment& payment : followed.schedule.Month(month)) {
        // A debt index past the column count is skipped rather than written.
        if (static_cast<std::size_t>(payment.debt) < row.size()) {
            row[static_cast<std::size_t>(payment.debt)].planned = std::max(payment.balance, 0.0);
        }
    }
}

}  // namespace

ProgressGrid MakeProgressGrid(const PlanRequest& request, const PlanOutcome& followed,
                              const std::vector<std::string>& entryNumbers, const Journal& journal,
                              const std::vector<InterestPaid>& interest, YearMonth through) {
    ProgressGrid grid;
    for (const PlanDebt& debt : request.debts) {
        grid.creditors.push_back(debt.creditor);
    }
    YearMonth first = request.start;
    // When `through` lies before the plan's start, the span is just the start month.
    YearMonth last = std::max(request.start, through);
    // The journal can widen the span both ways. An entry before the plan's start adds earlier
    // rows, and a later one adds rows after `through`.
    if (!journal.Empty()) {
        first = std::min(first, journal.Entries().front().month);
        last = std::max(last, *journal.LatestMonth());
    }
    // The count is inclusive: March to May gives 2 + 1 = 3 rows.
    const int months = first.MonthsUntil(last) + 1;
    grid.months.reserve(static_cast<std::size_t>(months));
    grid.cells.assign(static_cast<std::size_t>(months),
                      std::vector<ProgressGrid::Cell>(grid.creditors.size()));
    for (int row = 0; row < months; ++row) {
        const YearMonth month = first.Plus(row);
        grid.months.push_back(month);
        auto& cells = grid.cells[static_cast<std::size_t>(row)];
        // Plan months count from 1 at the plan's start month. The start row asks for month 1, and
        // a row one month earlier asks for 0, the starting principal.
        PlannedBalances(request, followed, request.start.MonthsUntil(month) + 1, cells);
        // entryNumbers maps each column to its journal entry number. Columns without one keep no
        // recorded balance or payment.
        for (std::size_t debt = 0; debt < cells.size() && debt < entryNumbers.size(); ++debt) {
            if (const JournalEntry* entry = journal.Find(month, entryNumbers[debt])) {
                cells[debt].balance = entry->balance;
                cells[debt].payment = entry->payment;
            }
        }
    }
    // Each record goes to the column of its entry number and the row of its month's offset from
    // `first`. Unknown entry numbers and months outside the grid are dropped, and a later record
    // for the same cell overwrites an earlier one.
    for (const InterestPaid& paid : interest) {
        const auto debt = std::find(entryNumbers.begin(), entryNumbers.end(), paid.entryNumber);
        const int row = first.MonthsUntil(paid.month);
        if (debt != entryNumbers.end() && row >= 0 && row < months &&
            static_cast<std::size_t>(debt - entryNumbers.begin()) < grid.creditors.size()) {
            grid.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(debt - entryNumbers.begin())]
                .interest = paid.interest;
        }
    }
    return grid;
}

}  // namespace paylode
