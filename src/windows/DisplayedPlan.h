#pragma once

#include "engine/PlanComparison.h"
#include "engine/PlanOutcome.h"

namespace paylode {

// What the plan window shows: the comparison of every order, and the plan whose debts, months and
// stacked balances are shown in full (the chosen order, or the best one), with its schedule.
struct DisplayedPlan {
    PlanComparison comparison;
    PlanOutcome plan;
    bool stacked = false;  // one order was chosen, rather than all compared
};

}  // namespace paylode
