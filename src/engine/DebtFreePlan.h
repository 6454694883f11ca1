#pragma once

#include <vector>

#include "OneOffPayment.h"
#include "PayoffOrder.h"
#include "PlanDebt.h"
#include "PlanOutcome.h"
#include "YearMonth.h"

namespace paylode {

// What one plan is asked for.
struct PlanRequest {
    std::vector<PlanDebt> debts;  // entry order
    double extra = 0;             // per month for the whole list, 0 or more
    YearMonth start;              // the month of the first payment
    PayoffOrder order = PayoffOrder::HighestRate;
    bool keepSchedule = true;
    // Paid on top of the budget in their months; the minimums baseline takes none.
    std::vector<OneOffPayment> oneOffs = {};
};

// The monthly budget: every debt's minimum payment and the extra amount. It stays the same every
// month until the last debt is paid.
double PlanBudget(const std::vector<PlanDebt>& debts, double extra);

// Simulates one plan month by month until every debt is paid, for at most 1000 months. Each month:
// 1. every open debt is charged its interest, in entry order, at its promotional rate while that
//    lasts;
// 2. every open debt pays its minimum payment (or its balance when that is less), in entry order;
// 3. what is left of the budget, with the month's one-off payments, goes to the open debts in the
//    payoff order, the first one taking all it can, the rest flowing on to the next (the minimums
//    baseline skips this step);
// 4. a debt whose balance is 0 is paid off in this month.
// A plan that is not finished after 1000 months reports what would finish it instead of a date.
[[nodiscard]] PlanOutcome SimulatePlan(const PlanRequest& request);
// The same plan written into `into`, which keeps its memory (the schedule's blocks, the months'
// totals) for it: a caller that plans again and again hands back its last plan.
void SimulatePlan(const PlanRequest& request, PlanOutcome& into);

// Whether the plan is debt-free in month `month` or earlier; it is not simulated any further.
[[nodiscard]] bool DebtFreeBy(const PlanRequest& request, int month);

}  // namespace paylode
