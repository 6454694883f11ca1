#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/PayoffOrder.h"

namespace paylode {

struct PlanComparison;
struct PlanOutcome;
struct TargetExtras;

// The texts that tell a person what a plan means.

// An amount as the results show it: "$1,154.50".
std::string PlanMoneyText(double amount);
// "4 years 2 months", "1 year", "5 months", "1 month", "0 months".
std::string DurationText(int months);

// One plain sentence on a plan of the comparison against the minimums:
// "Paying $1,154.50 a month ($1,054.50 minimums + $100.00 extra), highest rate first is debt-free in
// March 2031, 4 years 2 months sooner and $6,210.55 less interest than minimum payments alone."
std::string PlanSentence(const PlanComparison& comparison, const PlanOutcome& plan);

// What it takes to be debt-free by the month of `extras`: "Pay $312.45 extra a month to be
// debt-free by December 2028." for the order `only`, or one such line for each order, led by its
// name, when all are compared; one line when the month lies before the first payment.
std::vector<std::string> TargetLines(const TargetExtras& extras, std::optional<PayoffOrder> only);

// Why a plan has no debt-free month, naming the debts still owing and what would pay them off;
// empty for a plan that finished.
std::string PlanStopText(const PlanComparison& comparison, const PlanOutcome& plan);

// One line for each deferred rate step whose interest the plan charges: "Store card: $412.55 of
// deferred interest is charged in July 2027 unless it is paid off by June 2027." Then what avoids
// it, where anything does: the first other order of the comparison whose plan pays the debt off in
// time ("Lowest balance first avoids it."), or else the least whole dollars a month more that do in
// the plan's own order ("Paying $38.00 more a month avoids it."), searched for the first three
// charges only, as each search plans the months again a few dozen times. Empty when nothing is
// charged.
std::vector<std::string> DeferredWarnings(const PlanComparison& comparison, const PlanOutcome& plan);

// What each debt's minimum payments alone come to, as a card statement puts it, in entry order:
// "Paying only the minimum, Visa takes 27 years 4 months and costs $9,310.22 in interest." A debt
// that owes nothing has an empty line.
std::vector<std::string> MinimumOnlyLines(const PlanComparison& comparison);

// The changes of the extra amount, by month: "From March 2027 the extra amount is $300.00 a month."
std::vector<std::string> BudgetChangeLines(const PlanComparison& comparison);

}  // namespace paylode
