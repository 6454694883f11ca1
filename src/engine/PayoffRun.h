#pragma once

#include <array>
#include <optional>
#include <string>

#include "DebtEntry.h"
#include "PaymentSchedule.h"
#include "PayoffLimits.h"
#include "PayoffOrder.h"

namespace paylode {

using DebtSet = std::array<DebtEntry, MaxDebts + 1>;  // entry 0 is never filled

// One run of the simulation over the debt list sorted for one payoff order.
struct PayoffRun {
    PayoffOrder order = PayoffOrder::HighestRate;
    // Entries 1 to the number of debts, in the order of the run. After a stop: the debts done in
    // full, the stopping debt's inputs, the later debts cleared.
    DebtSet Debts;
    PaymentSchedule Schedule;
    // Why the run stopped early (the payment limit); nothing for a completed run.
    std::optional<std::string> stopMessage;

    bool operator==(const PayoffRun&) const = default;
};

}  // namespace paylode
