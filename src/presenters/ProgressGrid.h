#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/DebtFreePlan.h"
#include "engine/FollowedPlan.h"
#include "engine/PlanProgress.h"
#include "engine/YearMonth.h"

namespace paylode {

// What the progress page's table shows: a row for each month from the followed plan's first
// payment, a column for each debt; what was recorded, what the plan expected, and the interest the
// statements show where two months follow each other.
struct ProgressGrid {
    struct Cell {
        std::optional<double> balance;   // recorded: the statement's balance after the month's payment
        std::optional<double> payment;   // recorded: what was paid in the month
        std::optional<double> interest;  // the balance's change and the payment, where both months have one
        double planned = 0;              // the followed plan's balance at the end of the month
    };

    std::vector<std::string> creditors;    // entry order
    std::vector<YearMonth> months;         // in order, one after the other
    std::vector<std::vector<Cell>> cells;  // [month][debt]

    const Cell& At(std::size_t month, std::size_t debt) const { return cells[month][debt]; }
};

// The table of the followed plan `followed` (asked for as `request`, with its schedule) and the
// journal, for the debts of `entryNumbers` (entry order): its months run from the plan's first
// payment, or the journal's first month when that is earlier, to the later of `through` and the
// journal's latest month. `interest` is the progress's interest paid.
ProgressGrid MakeProgressGrid(const PlanRequest& request, const PlanOutcome& followed,
                              const std::vector<std::string>& entryNumbers, const Journal& journal,
                              const std::vector<InterestPaid>& interest, YearMonth through);

}  // namespace paylode
