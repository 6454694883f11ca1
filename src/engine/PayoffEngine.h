#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "AdviceLabel.h"
#include "DebtEntry.h"
#include "EngineReporter.h"
#include "PaymentSchedule.h"
#include "PayoffInputs.h"
#include "PayoffOption.h"

namespace paylode {

class GridTable;

// What one calculation works on: the main window's debt list table (sorted in place for each payoff
// order), the results table, the choices of the results window, where a stop is reported, and the
// advice label.
struct PayoffContext {
    GridTable& debtList;  // vsDebtList
    GridTable& results;   // vsRecalcDebt
    const PayoffInputs& inputs;
    EngineReporter& reporter;
    AdviceLabel& advice;  // Label1
};

// The payoff engine: the records of the last calculation and the operations that make and show them.
// It lives as long as the program; every calculation rewrites it and the schedule window reads what
// the last one left. It never yields to an event loop: the largest run takes milliseconds.
class PayoffEngine {
public:
    static constexpr int MaxDebts = PaymentSchedule::MaxDebts;
    static constexpr int MaxSchedulePayments = PaymentSchedule::MaxSchedulePayments;
    static constexpr int MaxPayments = 1000;

    using DebtSet = std::array<DebtEntry, MaxDebts + 1>;  // entry 0 is never filled

    // The working set of the current run, and the three runs of the last "Find The Best Option"
    // (the number is the option's label number). A reset clears only the working set.
    DebtSet Debts;
    PaymentSchedule Schedule;
    DebtSet SavedDebts1, SavedDebts2, SavedDebts3;
    PaymentSchedule SavedSchedule1, SavedSchedule2, SavedSchedule3;

    PayoffOption SelectedOption = kPayHighInterestFirst;
    std::int16_t DebtCount = 0;
    bool CalcStopped = false;
    // 1, 2 or 3; empty when no option saves anything (and before the first comparison).
    std::optional<int> BestOption;
    std::string MoneyFormat = "$###,###,##0.00";

    // Clears the working set and the stop flag and takes the number of debts from the table.
    void ResetCalculation(const GridTable& debtList);

    // Lays out the results table and computes `SelectedOption`: one order with its rows, or all
    // three orders with the comparison. A stop is reported and leaves the table laid out but empty.
    void RunPayoffOption(const PayoffContext& context);

    // Simulates every debt of the table in its current row order, base pass and accelerated pass,
    // into `Debts` and `Schedule`. On a stop the reporter gets the message and `CalcStopped` is set.
    void SimulatePayoff(const GridTable& debtList, const PayoffInputs& inputs, EngineReporter& reporter);

    // The empty results table: two header rows and one empty row per debt of the debt list.
    void SetupResultsGrid(GridTable& results, const GridTable& debtList) const;
    // The rows of `Debts`[1..count] for the single option that was run, a totals row when there is
    // more than one debt, and the advice label hidden.
    void FillResultsRows(GridTable& results, int count, PayoffOption option, AdviceLabel& advice);
    // After a find-best run: names the best option, writes the advice, and fills the table with the
    // rows of all three options and a total row per option.
    void CompareOptions(GridTable& results, const GridTable& debtList, AdviceLabel& advice);

    // Sorts the data rows of the debt list on the option's key column (equal keys keep their order);
    // option 2 puts the table back in entry order.
    static void SortDebtList(GridTable& debtList, PayoffOption option);

private:
    struct BasePassCache;  // base-pass results shared by the three runs of one find-best
    void SimulateRun(const GridTable& debtList, const PayoffInputs& inputs, EngineReporter& reporter,
                     BasePassCache* cache);
    void ClearWorkingSet();
    void RefuseOversizedList(EngineReporter& reporter);
};

}  // namespace paylode
