#pragma once

namespace paylode {

class GridTable;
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

// Everything a spreadsheet gets: the comparison, the plan's debts and its schedule, one below the
// other with an empty row between them.
void FillPlanExportTable(GridTable& table, const PlanComparison& comparison, const PlanOutcome& plan);

}  // namespace paylode
