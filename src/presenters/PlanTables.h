#pragma once

#include <string>
#include <vector>

#include "engine/AnnualRate.h"
#include "engine/DebtTerms.h"

namespace paylode {

class GridTable;
struct OneOffPayment;
struct PlanComparison;
struct PlanOutcome;

// The plan's tables as the window shows them, prints them and exports them.

// One row per plan of the comparison, the baseline last, the best one marked "Best" and bold:
// debt-free month, months, total interest, total paid, and the interest and months saved against the
// minimums.
enum class ComparisonColumn {
    Best,
    Plan,
    DebtFree,
    Months,
    Interest,
    Paid,
    InterestSaved,
    MonthsSaved,
    Count
};
void FillComparisonTable(GridTable& table, const PlanComparison& comparison);

// One plan's debts in the order they are paid off, then those still owing after 1000 months, and a
// total row.
enum class PayoffColumn { Creditor, PaidOff, Months, Interest, Paid, Count };
void FillPayoffTable(GridTable& table, const PlanComparison& comparison, const PlanOutcome& plan);

// The promotional rates the plans use (those that last into the first month), in entry order: the
// debt, its own rate, the promotional rate and its last month.
enum class PromoColumn { Creditor, Rate, PromoRate, Until, Count };
void FillPromoTable(GridTable& table, const PlanComparison& comparison);

// The one-off payments the plans use (from the first month on, or yearly), by month; a yearly one's
// month reads "Apr 2026, yearly".
enum class OneOffColumn { Month, Amount, Note, Count };
void FillOneOffTable(GridTable& table, const PlanComparison& comparison);
// The same columns for the payments given, one row each in their order.
void FillOneOffList(GridTable& table, const std::vector<OneOffPayment>& payments);

// The debts whose terms are more than a promotional rate, in entry order: how the minimum payment is
// set ("3 % of balance, at least $25.00"), the rate steps ("0 % until Jun 2027, deferred; 24.99 %
// until Dec 2027") and the annual fee ("$95.00 in March").
enum class TermsColumn { Creditor, Minimum, Steps, Fee, Count };
void FillTermsTable(GridTable& table, const PlanComparison& comparison);
// Whether any debt has such terms.
bool UsesTerms(const PlanComparison& comparison);

// Whether the plans use any promotional rate or one-off payment.
bool UsesPromos(const PlanComparison& comparison);
bool UsesOneOffs(const PlanComparison& comparison);

// Everything a spreadsheet gets: the comparison, the what-ifs used (the lines about the month to be
// debt-free by, the promotional rates, the one-off payments), the plan's debts and its schedule, one
// below the other with an empty row between them.
void FillPlanExportTable(GridTable& table, const PlanComparison& comparison, const PlanOutcome& plan,
                         const std::vector<std::string>& targetLines = {});

// How a debt's minimum payment is set: "$25.00", "3 % of balance, at least $25.00", "Interest + 1 %
// of balance, at least $25.00".
std::string MinimumRuleText(const MinimumRule& rule, double fixed);

// A rate as a percentage by the program's rate rule: 19.99 is "19.99 %", 0 is "0 %".
std::string PercentText(AnnualRate rate);

}  // namespace paylode
