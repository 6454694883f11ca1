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

}  // namespace paylode
