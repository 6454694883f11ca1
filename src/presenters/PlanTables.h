#pragma once

#include <string>
#include <vector>

#include "engine/AnnualRate.h"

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

// The one-off payments the plans use (from the first month on), by month.
enum class OneOffColumn { Month, Amount, Note, Count };
void FillOneOffTable(GridTable& table, const PlanComparison& comparison);
// The same columns for the payments given, one row each in their order.
void FillOneOffList(GridTable& table, const std::vector<OneOffPayment>& payments);

// Whether the plans use any promotional rate or one-off payment.
bool UsesPromos(const PlanComparison& comparison);
bool UsesOneOffs(const PlanComparison& comparison);

// Everything a spreadsheet gets: the comparison, the what-ifs used (the lines about the month to be
// debt-free by, the promotional rates, the one-off payments), the plan's debts and its schedule, one
// below the other with an empty row between them.
void FillPlanExportTable(GridTable& table, const PlanComparison& comparison, const PlanOutcome& plan,
                         const std::vector<std::string>& targetLines = {});

// A rate as a percentage by the program's rate rule: 19.99 is "19.99 %", 0 is "0 %".
std::string PercentText(AnnualRate rate);

}  // namespace paylode
