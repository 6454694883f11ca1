#pragma once

#include <vector>

#include "BudgetChange.h"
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
    // From their months on, the extra amount is theirs instead of `extra`; by month.
    std::vector<BudgetChange> budgetChanges = {};
    // The custom order: entry-order indexes, every debt once.
    std::vector<int> customOrder = {};
};

// The monthly budget: every debt's minimum payment in the first month (by its rule, before it is
// limited to what is owed) and the extra amount. It stays the same every month until the last debt
// is paid, but for the changes of the extra amount.
double PlanBudget(const std::vector<PlanDebt>& debts, double extra, YearMonth start);

// The minimum payment by the debt's rule in the first month of a plan that starts in `start`
// (before it is limited to what is owed): its fixed minimum, or the rule's figure after that
// month's fee, deferred interest and interest.
double FirstMonthMinimum(const PlanDebt& debt, YearMonth start);

// The extra amount of the plan month `month` of a plan that starts in `start`: `extra`, or the last
// change whose month it is or follows.
double ExtraInMonth(double extra, const std::vector<BudgetChange>& changes, YearMonth start, int month);

// Simulates one plan month by month until every debt is paid, for at most 1000 months. Nothing is
// rounded. Each month:
// 0. every open debt is charged its annual fee in the fee's month, and the deferred interest of a
//    deferred rate step that ended the month before (counted as interest of this month);
// 1. every open debt is charged its interest, in entry order, at the rate of its rate step while one
//    lasts, else at its own rate; under a deferred step, what its own rate would have charged is
//    kept apart instead;
// 2. every open debt pays its minimum payment by its rule (or its balance when that is less), in
//    entry order, even when the minimums together are more than the budget;
// 3. what is left of the budget (nothing when the minimums took it all), with the month's one-off
//    payments, goes to the open debts in the payoff order, the first one taking all it can, the rest
//    flowing on to the next (the minimums baseline skips this step);
// 4. a debt whose balance is 0 is paid off in this month; its deferred interest still kept is
//    forgiven.
// A plan that is not finished after 1000 months reports what would finish it instead of a date.
[[nodiscard]] PlanOutcome SimulatePlan(const PlanRequest& request);
// The same plan written into `into`, which keeps its memory (the schedule's blocks, the months'
// totals) for it: a caller that plans again and again hands back its last plan.
void SimulatePlan(const PlanRequest& request, PlanOutcome& into);

// Whether the plan is debt-free in month `month` or earlier; it is not simulated any further.
[[nodiscard]] bool DebtFreeBy(const PlanRequest& request, int month);

// Each debt's deferred interest not yet charged at the end of plan month `month` (entry order): what
// a plan made again from the month after carries on as `PlanDebt::deferredCarried`.
[[nodiscard]] std::vector<double> DeferredInterestAt(const PlanRequest& request, int month);

}  // namespace paylode
