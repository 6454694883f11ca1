/*
 * Checks the tables filled from a PlanComparison: the comparison of payoff orders, one plan's
 * payoff table, its month-by-month schedule rows, the promotional-rate and one-off payment tables,
 * and the export table that stacks them one below the other. Each test builds a comparison with
 * ComparePlans from debts made by Monthly, an extra amount and a start month, fills a GridTable or
 * a PlanScheduleRows from it, and compares whole rows or columns of text. TwoDebts and WithWhatIfs
 * build the two shared inputs, and the expected amounts and months are worked for them.
 */
#include "presenters/PlanTables.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/PlanTestSupport.h"

#include "engine/EngineTestSupport.h"
#include "engine/PlanComparison.h"
#include "platform/GridTable.h"
#include "presenters/PlanScheduleRows.h"

namespace paylode {
namespace {

using test::ColumnTexts;
using test::RowTexts;
using Texts = std::vector<std::string>;

using test::Monthly;

// A (300, minimum 100) and B (400, minimum 50) at 12 % with 50 extra: every order pays A off in
// month 3 and B in month 4 (July and August 2026); the minimums take 4 and 9 months (January 2027).
PlanComparison TwoDebts() {
    // The debts, 50 extra a month and a May 2026 start, compared for every order in kPayoffOrders.
    return ComparePlans(
        PlanInputs{{Monthly("A", 300, 100, 12), Monthly("B", 400, 50, 12)}, 50, YearMonth{2026, 5}},
        kPayoffOrders, true);
}

TEST(ComparisonTable, OneRowPerPlanWithTheBestMarked) {
    const PlanComparison comparison = TwoDebts();
    GridTable table;
    FillComparisonTable(table, comparison);

    // A header row plus one row for each of the three orders and one for minimum payments only.
    ASSERT_EQ(table.Rows(), 5);
    EXPECT_EQ(table.FixedRows(), 1);
    EXPECT_EQ(RowTexts(table, 0), (Texts{" ", "Plan", "Debt-free", "Months", "Total interest", "Total paid",
                                         "Interest saved", "Months saved"}));
    EXPECT_EQ(ColumnTexts(table, 1), (Texts{"Plan", "Highest rate first", "Lowest balance first",
                                            "Order of entry", "Minimum payments only"}));
    // All three orders cost the same here: the tie goes to highest rate first.
    EXPECT_EQ(ColumnTexts(table, 0), (Texts{" ", "Best", "", "", ""}));
    // The best plan's row is drawn bold; the others are not.
    EXPECT_TRUE(table.Style(1, 3).bold);
    EXPECT_FALSE(table.Style(2, 3).bold);
    // Total paid is the 700 owed plus 16.34 of interest; 8.85 of interest and 9 − 4 = 5 months are
    // saved against minimum payments only.
    EXPECT_EQ(RowTexts(table, 1),
              (Texts{"Best", "Highest rate first", "Aug 2026", "4", "$16.34", "$716.34", "$8.85", "5"}));
    // The baseline has nothing saved against itself.
    EXPECT_EQ(RowTexts(table, 4)[6], "");
    EXPECT_EQ(RowTexts(table, 4)[7], "");
    // Minimum payments alone take 9 months from May 2026, ending in January 2027.
    EXPECT_EQ(RowTexts(table, 4)[2], "Jan 2027");
}

TEST(ComparisonTable, StoppedPlansSayNotWithinTheLimit) {
    // 24 % a year on 10,000 is 200 of interest a month, more than the 150 minimum, so no order
    // ever pays it off.
    const PlanComparison comparison = ComparePlans(
        PlanInputs{{Monthly("Big", 10000, 150, 24)}, 0, YearMonth{2026, 5}}, kPayoffOrders, false);
    GridTable table;
    FillComparisonTable(table, comparison);
    EXPECT_EQ(RowTexts(table, 1),
              (Texts{"", "Highest rate first", "Not within 1000 months", "", "", "", "", ""}));
    // No plan finishes, so none is marked best.
    EXPECT_EQ(ColumnTexts(table, 0), (Texts{" ", "", "", "", ""}));
}

TEST(PayoffTable, DebtsInTheOrderTheyArePaidOffAndATotal) {
    // D3, at 24 %, comes first when the highest rate goes first; D1 and D2 share 12 %.
    const PlanComparison comparison = ComparePlans(
        PlanInputs{{Monthly("D1", 100, 10, 12), Monthly("D2", 1000, 20, 12), Monthly("D3", 50, 10, 24)},
                   100,
                   YearMonth{2026, 1}},
        kPayoffOrders, false);
    GridTable table;
    FillPayoffTable(table, comparison, *comparison.Find(PayoffOrder::HighestRate));

    // Rows follow the order in which the debts are paid off, not the order of entry.
    EXPECT_EQ(ColumnTexts(table, 0), (Texts{"Creditor", "D3", "D1", "D2", "Total"}));
    // 50 at 2 % a month is 1.00 of interest, and D3 is paid off in the first month.
    EXPECT_EQ(RowTexts(table, 1), (Texts{"D3", "Jan 2026", "1", "$1.00", "$51.00"}));
    EXPECT_EQ(RowTexts(table, 2), (Texts{"D1", "Feb 2026", "2", "$1.32", "$101.32"}));
    // The total row: 1,150 owed plus 56.69 of interest, with the last debt paid off in month 9,
    // September 2026.
    EXPECT_EQ(RowTexts(table, 4), (Texts{"Total", "Sep 2026", "9", "$56.69", "$1,206.69"}));
    EXPECT_TRUE(table.Style(4, 0).bold);
}

TEST(PayoffTable, OpenDebtsOfAStoppedPlanComeLast) {
    const PlanComparison comparison = ComparePlans(
        PlanInputs{{Monthly("Small", 100, 50, 12), Monthly("Big", 10000, 100, 24)}, 0, YearMonth{2026, 1}},
        kPayoffOrders, false);
    GridTable table;
    FillPayoffTable(table, comparison, *comparison.Find(PayoffOrder::Entry));
    EXPECT_EQ(ColumnTexts(table, 0), (Texts{"Creditor", "Small", "Big", "Total"}));
    // The debt that is never paid off has no date or figures, only the limit reached.
    EXPECT_EQ(RowTexts(table, 2), (Texts{"Big", "Not within 1000 months", "", "", ""}));
    // With the plan unfinished, the total has no date or month count; its figures are 100 owed
    // plus 1.53 of interest.
    EXPECT_EQ(RowTexts(table, 3), (Texts{"Total", "", "", "$1.53", "$101.53"}));
}

TEST(PlanScheduleRows, EachMonthsPaymentsThenItsTotal) {
    const PlanComparison comparison = TwoDebts();
    const PlanScheduleRows rows(comparison, *comparison.Find(PayoffOrder::Entry));

    // Months 1 to 3 have both debts, month 4 only B: 3 x 3 + 2 rows.
    ASSERT_EQ(rows.Rows(), 11);
    // Collects the texts of every column of one schedule row.
    const auto row = [&](int r) {
        Texts texts;
        for (int col = 0; col < PlanScheduleRows::ColumnCount; ++col) {
            texts.push_back(rows.Text(r, col));
        }
        return texts;
    };
    // Month 1: A pays its 100 minimum plus the 50 extra, 300 at 1 % is 3.00 of interest, and 300 +
    // 3 − 150 leaves 153. B pays its 50 minimum on 4.00 of interest, leaving 354. The total's
    // balance is 153 + 354 = 507.
    EXPECT_EQ(row(0), (Texts{"1", "May 2026", "A", "$150.00", "$3.00", "$153.00"}));
    EXPECT_EQ(row(1), (Texts{"1", "May 2026", "B", "$50.00", "$4.00", "$354.00"}));
    EXPECT_EQ(row(2), (Texts{"1", "May 2026", "Total", "$200.00", "$7.00", "$507.00"}));
    EXPECT_TRUE(rows.IsTotal(2));
    EXPECT_FALSE(rows.IsTotal(3));
    // Month 4 holds only B's last payment of 116.34, including 1.15 of interest, leaving nothing
    // owed.
    EXPECT_EQ(row(9), (Texts{"4", "Aug 2026", "B", "$116.34", "$1.15", "$0.00"}));
    EXPECT_EQ(row(10), (Texts{"4", "Aug 2026", "Total", "$116.34", "$1.15", "$0.00"}));
    // A row past the end gives empty text and is not a total.
    EXPECT_EQ(rows.Text(11, 0), "");
    EXPECT_FALSE(rows.IsTotal(11));
}

TEST(PlanExportTable, ComparisonDebtsAndScheduleOneBelowTheOther) {
    const PlanComparison comparison = TwoDebts();
    GridTable table;
    FillPlanExportTable(table, comparison, *comparison.Find(PayoffOrder::Entry));

    // 5 comparison rows, a gap, 4 debt rows, a gap, a header and 11 schedule rows.
    ASSERT_EQ(table.Rows(), 5 + 1 + 4 + 1 + 1 + 11);
    EXPECT_EQ(table.TextMatrix(0, 1), "Plan");
    // The gap row has eight empty cells, as wide as the comparison.
    EXPECT_EQ(RowTexts(table, 5), Texts(8, ""));
    EXPECT_EQ(table.TextMatrix(6, 0), "Creditor");
    EXPECT_EQ(RowTexts(table, 10), Texts(8, ""));
    EXPECT_EQ(RowTexts(table, 11),
              (Texts{"#", "Month", "Creditor", "Payment", "Interest", "End balance", "", ""}));
    // Row 22 is the last one, the final month's Total.
    EXPECT_EQ(table.TextMatrix(22, 2), "Total");
}

// A (300, minimum 100) at 0 % until June 2026 instead of 12 %, B (400, minimum 50) at 18 % with
// a promotion that ended before the plan starts; 500 paid once in July, 20 in April 2026 (before
// the start), 75 in June.
PlanComparison WithWhatIfs() {
    // A's promotion runs into the plan; B's ended before the May start. Of the one-off payments,
    // the April one falls before the start.
    std::vector<PlanDebt> debts = {Monthly("A", 300, 100, 12), Monthly("B", 400, 50, 18)};
    debts[0].SetPromo(PromoPeriod{AnnualRate(0), YearMonth{2026, 6}});
    debts[1].SetPromo(PromoPeriod{AnnualRate(2.5), YearMonth{2026, 4}});
    return ComparePlans(
        PlanInputs{debts,
                   50,
                   YearMonth{2026, 5},
                   {OneOffPayment{{2026, 7}, 500, "tax refund"}, OneOffPayment{{2026, 4}, 20, "too early"},
                    OneOffPayment{{2026, 6}, 75, ""}}},
        kPayoffOrders, true);
}

TEST(WhatIfTables, ListThePromotionalRatesAndOneOffPaymentsThePlansUse) {
    const PlanComparison comparison = WithWhatIfs();
    GridTable promos;
    FillPromoTable(promos, comparison);
    // Only A is listed: B's promotion ended before the plan starts.
    EXPECT_EQ(promos.Rows(), 2);
    EXPECT_EQ(RowTexts(promos, 0), (Texts{"Creditor", "Rate", "Promotional rate", "Until"}));
    EXPECT_EQ(RowTexts(promos, 1), (Texts{"A", "12 %", "0 %", "Jun 2026"}));

    GridTable oneOffs;
    FillOneOffTable(oneOffs, comparison);
    // The April payment before the start is left out; June comes before July although July was
    // entered first.
    EXPECT_EQ(ColumnTexts(oneOffs, 0), (Texts{"Month", "Jun 2026", "Jul 2026"}));
    EXPECT_EQ(RowTexts(oneOffs, 2), (Texts{"Jul 2026", "$500.00", "tax refund"}));
}

TEST(WhatIfTables, PercentFollowsTheRateRule) {
    // A value of 1 or less is shown as a fraction of one (0.5 as 50 %, 1 as 100 %), a larger one
    // as the percentage it is; 0 is 0 %.
    EXPECT_EQ(PercentText(AnnualRate(19.99)), "19.99 %");
    EXPECT_EQ(PercentText(AnnualRate(0)), "0 %");
    EXPECT_EQ(PercentText(AnnualRate(0.5)), "50 %");
    EXPECT_EQ(PercentText(AnnualRate(1)), "100 %");
}

TEST(PlanExportTable, HoldsTheTargetThePromotionalRatesAndTheOneOffPayments) {
    const PlanComparison comparison = WithWhatIfs();
    GridTable table;
    FillPlanExportTable(table, comparison, *comparison.Find(PayoffOrder::HighestRate),
                        {"Pay $1.00 extra a month to be debt-free by June 2026."});
    const Texts first = ColumnTexts(table, 0);
    // The row whose first cell holds text, or one past the last row when no row does.
    const auto at = [&](const std::string& text) {
        return std::find(first.begin(), first.end(), text) - first.begin();
    };
    // Row 6: after the 5 comparison rows and the empty row.
    EXPECT_EQ(at("Pay $1.00 extra a month to be debt-free by June 2026."), 6);
    // The first row headed A carries the 0 % promotional rate in its third cell.
    EXPECT_EQ(RowTexts(table, at("A"))[2], "0 %");
    EXPECT_LT(at("Creditor"), at("Month"));
    EXPECT_EQ(RowTexts(table, at("Jul 2026"))[1], "$500.00");
    // The one-off payments come before the schedule's header row.
    EXPECT_LT(at("Jul 2026"), at("#"));  // before the schedule
}

TEST(PlanExportTable, WithoutWhatIfsHasNoneOfTheirRows) {
    const PlanComparison comparison = TwoDebts();
    GridTable table;
    FillPlanExportTable(table, comparison, *comparison.Find(PayoffOrder::HighestRate));
    // With no target line and no what-ifs, the debts' header follows directly at row 6.
    EXPECT_EQ(table.TextMatrix(6, 0), "Creditor");  // the comparison, an empty row, the debts
    EXPECT_EQ(table.TextMatrix(6, 1), "Paid off");
}

}  // namespace
}  // namespace paylode
