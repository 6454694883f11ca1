#pragma once

#include <optional>
#include <vector>

#include "PayoffOrder.h"
#include "PlanSchedule.h"
#include "YearMonth.h"

namespace paylode {

inline constexpr int kMaxPlanMonths = 1000;

// One debt's figures in a plan.
struct PlanDebtOutcome {
    int payoffMonth = 0;  // the month of its last payment; 0 when it owed nothing, or is still open
    double interest = 0;  // with the deferred interest charged
    double paid = 0;
    double fees = 0;             // annual fees
    double deferredCharged = 0;  // deferred interest charged at the end of its steps
};

// The deferred interest of one deferred rate step: charged in the month after the step, or forgiven
// because the debt was paid off by then.
struct DeferredCharge {
    int debt = 0;   // index in entry order
    int month = 0;  // the plan month it is charged in (or would have been)
    double amount = 0;
    bool forgiven = false;

    bool operator==(const DeferredCharge&) const = default;
};

// Why a plan has no debt-free month: it was not finished after 1000 months.
struct PlanStop {
    std::vector<int> openDebts;  // entry-order indexes of the debts still owing
    // A payoff order: the smallest extra amount per month, in whole dollars, that pays every debt
    // off within 1000 months (nothing when no amount would: a debt whose interest is not finite).
    std::optional<double> extraNeeded;
    // The minimums baseline: for each open debt, the smallest minimum payment (to the cent, rounded
    // up) that pays it off within 1000 months.
    std::vector<std::optional<double>> minimumsNeeded;
};

// What one plan gives.
struct PlanOutcome {
    PayoffOrder order = PayoffOrder::HighestRate;
    YearMonth start;           // the calendar month of month 1
    int months = 0;            // the debt-free month; 0 when stopped or when nothing was owed
    double totalInterest = 0;  // over every debt; of the debts paid off when stopped
    double totalPaid = 0;
    double totalFees = 0;                // over every debt, apart from the interest
    std::vector<PlanDebtOutcome> debts;  // entry order
    // The deferred interest charged and forgiven, by month, then entry order.
    std::vector<DeferredCharge> deferredCharges;
    // The debts in the order they are paid off (month, then the order's sequence); the open debts
    // of a stopped plan are not in it.
    std::vector<int> payoffSequence;
    // What is owed in all: [0] before the first month, [n] at the end of month n.
    std::vector<double> remaining;
    PlanSchedule schedule;  // empty unless asked for
    std::optional<PlanStop> stop;

    bool Stopped() const { return stop.has_value(); }
    // What the plan costs beyond the amounts owed: its interest and fees.
    double Cost() const { return totalInterest + totalFees; }
    YearMonth CalendarMonth(int month) const { return start.Plus(month - 1); }
};

}  // namespace paylode
