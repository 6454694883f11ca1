#pragma once

#include <optional>
#include <string>
#include <vector>

#include "PayoffChoice.h"
#include "PayoffRun.h"

namespace paylode {

// What one calculation found: the runs of the chosen option and, after "Find The Best Option",
// the best order and the advice.
struct PayoffOutcome {
    PayoffChoice SelectedOption = PayoffOrder::HighestRate;
    // The debt list's rows less its header row.
    int DebtCount = 0;
    // Why the list was refused before any run (more debts than a calculation takes).
    std::optional<std::string> refusal;
    // The chosen order's run, or one run per order in the order of PayoffOrders() (the saved sets
    // SavedDebts1 to 3 and SavedSchedule1 to 3). The first run is the working set, Debts and
    // Schedule, that the schedule window lists.
    std::vector<PayoffRun> runs;
    // After a completed comparison: the best order (none when no order saves anything), and the
    // advice text.
    std::optional<PayoffOrder> BestOption;
    std::optional<std::string> advice;
    std::string MoneyFormat;

    // Whether a run stopped or the list was refused: the tables stay empty then.
    bool CalcStopped() const;
    // What to tell the user, in the order it happened.
    std::vector<std::string> StopMessages() const;
    // The run of an order; nothing when it was not run.
    const PayoffRun* RunOf(PayoffOrder order) const;
};

}  // namespace paylode
