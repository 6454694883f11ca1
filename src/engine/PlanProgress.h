#pragma once

#include <optional>
#include <string>
#include <vector>

#include "DebtFreePlan.h"
#include "FollowedPlan.h"
#include "PlanDebtList.h"
#include "PlanOutcome.h"
#include "YearMonth.h"
#include "platform/Result.h"

namespace paylode {

// The interest a debt was actually charged in a month: its balance after the month, less its
// balance after the month before, plus what was paid in the month. Known only where both months
// have an entry and the later one its payment.
struct InterestPaid {
    YearMonth month;  // the later month
    std::string entryNumber;
    double interest = 0;

    bool operator==(const InterestPaid&) const = default;
};

// What was owed in all at the end of a month of the journal, as recorded.
struct RecordedTotal {
    YearMonth month;
    double total = 0;

    bool operator==(const RecordedTotal&) const = default;
};

// How the followed plan is going, as of the latest month of the journal.
struct PlanProgress {
    YearMonth asOf;           // A: the latest month with any entry
    double startTotal = 0;    // the start balances
    double actualTotal = 0;   // the actual balances at A
    double plannedTotal = 0;  // the followed plan's balances at the end of A
    double paidOff = 0;       // startTotal - actualTotal
    // Each debt of the list in entry order: its latest entry at or before A, or the followed plan's
    // balance at the end of A when it has no entry at all.
    std::vector<double> actualBalances;
    std::vector<double> plannedBalances;  // the followed plan's at the end of A (paid off: 0)
    // The followed plan's debt-free month less the re-plan's, in months: negative is behind.
    // Nothing when either plan is not finished within 1000 months.
    std::optional<int> monthsAhead;
    PlanRequest followedRequest;  // the followed plan as the engine is asked for it
    PlanOutcome followed;         // its months count from its first payment
    PlanRequest replanRequest;    // from A+1 with the actual balances and the followed plan's budget
    PlanOutcome replan;           // its months count from A+1
    std::vector<RecordedTotal> recordedTotals;  // each month of the journal, in order
    std::vector<InterestPaid> interestPaid;     // by month, then in the order of the journal

    // The calendar month the re-plan is debt-free in (A when nothing is owed any more); nothing
    // when it is not finished.
    std::optional<YearMonth> ReplanDebtFreeMonth() const;
    std::optional<YearMonth> FollowedDebtFreeMonth() const;
};

// The followed plan asked of the engine for the debts of the list as they are now (rates and
// minimum payments), each starting from its start balance (0 for a debt that was not in the list
// then).
PlanRequest FollowedPlanRequest(const FollowedPlan& plan, const PlanDebts& list);

// Chooses to follow the plan `request` of the list's debts: its balances become the start balances.
FollowedPlan FollowPlan(const PlanRequest& request, const std::vector<std::string>& entryNumbers,
                        const PlanWhatIfs& whatIfs);

// Progress of `plan` by the journal; nothing when the journal has no entry for a debt of the list.
// Fails when the followed plan is not paid off within 1000 months (its balances are not known).
[[nodiscard]] ResultOf<std::optional<PlanProgress>> MeasureProgress(const FollowedPlan& plan,
                                                                    const PlanDebts& list,
                                                                    const Journal& journal);

// The re-plan of `progress` made the followed plan: it starts in A+1 from the actual balances, with
// the followed plan's order, extra, what-ifs and budget.
FollowedPlan FollowReplan(const FollowedPlan& plan, const PlanDebts& list, const PlanProgress& progress);

}  // namespace paylode
