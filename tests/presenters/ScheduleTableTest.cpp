/*
 * Checks the payment schedule table. PresentSchedule writes a title row and a header row, then one
 * row per schedule entry with a creditor. Each row holds the payment number, the month counted
 * from the first month given, the creditor, and the balance, interest and payment amounts, plus a
 * yellow total when there are at least two debts. NoteStoppedCalculation adds one merged message
 * row in place of payments. ScheduleOf runs a calculation in entry order and presents its first
 * run's schedule from January 2027, and Payment builds bare entries for a hand-made schedule.
 */
#include "presenters/ScheduleTable.h"

#include <gtest/gtest.h>

#include "../engine/EngineTestSupport.h"
#include "platform/NumberFormat.h"

namespace paylode::test {
namespace {

using Texts = std::vector<std::string>;

// Returns column `col` from row `first` down; passing 2 skips the title and header rows.
std::vector<std::string> ColumnFrom(const GridTable& table, int col, int first) {
    const std::vector<std::string> all = ColumnTexts(table, col);
    return std::vector<std::string>(all.begin() + first, all.end());
}

// The month of payment 1: payment n falls n − 1 months later.
const YearMonth kJanuary{2027, 1};

// The schedule table of a single-order calculation of `rows`, in entry order.
GridTable ScheduleOf(const std::vector<DebtRow>& rows, bool rollover, double additional) {
    Calculation calc(rows);
    // Choices are set before Run so they shape the outcome. A stopped calculation is recorded as a
    // failure, but a table is still built and returned.
    calc.choices.RolloverChosen = rollover;
    calc.choices.AdditionalAmount = additional;
    const PayoffOutcome& outcome = calc.Run(PayoffOrder::Entry);
    EXPECT_FALSE(outcome.CalcStopped());
    GridTable table;
    PresentSchedule(table, "Home", &outcome.runs.front().Schedule, outcome.DebtCount,
                    std::string(kMoneyFormat), kJanuary);
    return table;
}

// One entry for `creditor` under payment number `number`, whose payment column shows `amount`.
ScheduleEntry Payment(std::int16_t number, const std::string& creditor, double amount) {
    return ScheduleEntry{number, creditor, amount, 0, amount, 0};
}

TEST(PresentSchedule, TitleAndHeaderRows) {
    GridTable table;
    // With no schedule and no debts, only the two fixed rows remain. The title fills all 7 cells
    // and merges across columns 0 to 6, so any cell of row 0 reports the whole span.
    PresentSchedule(table, "Home", nullptr, 0, std::string(kMoneyFormat), kJanuary);
    ASSERT_EQ(table.Cols(), 7);
    EXPECT_EQ(table.Rows(), 2);
    EXPECT_EQ(table.FixedRows(), 2);
    EXPECT_EQ(table.FixedCols(), 0);
    EXPECT_EQ(RowTexts(table, 0), Texts(7, " Payment Schedule for : Home"));
    EXPECT_EQ(table.MergedSpanAt(0, 3), (GridSpan{0, 0, 0, 6}));
    EXPECT_EQ(table.RowHeight(0), 640);
    EXPECT_EQ(table.Style(0, 6).fontSizeTenths, 120);
    EXPECT_TRUE(table.Style(0, 0).bold);
    EXPECT_EQ(table.Style(0, 2).align, CellAlign::CenterCenter);
    EXPECT_EQ(RowTexts(table, 1), (Texts{"Payment #", "Month", "Creditor ", " Beginning Balance ",
                                         "   Interest ", "  Payment Amount ", "  Ending Balance"}));
    EXPECT_EQ(table.ColWidth(2), 3600);
}

TEST(PresentSchedule, AnEmptyListNameLeavesOnlyTheTitleText) {
    GridTable table;
    // With an empty list name the title ends after the colon. Two debts with no schedule still add
    // no total row.
    PresentSchedule(table, "", nullptr, 2, std::string(kMoneyFormat), kJanuary);
    EXPECT_EQ(table.TextMatrix(0, 0), " Payment Schedule for : ");
    EXPECT_EQ(table.Rows(), 2);  // no total under no payment
}

TEST(NoteStoppedCalculation, OneRowAcrossTheColumnsInPlaceOfThePayments) {
    GridTable table;
    PresentSchedule(table, "Home", nullptr, 2, std::string(kMoneyFormat), kJanuary);
    // The message row goes below the headers as row 2, spans all 7 columns, and is not a total.
    NoteStoppedCalculation(table, " Number of payments exceeds 1000 (83 years).");
    ASSERT_EQ(table.Rows(), 3);
    EXPECT_EQ(RowTexts(table, 2),
              Texts(7,
                    " The calculation stopped, so there is no payment schedule. Number of payments exceeds "
                    "1000 (83 years)."));
    EXPECT_EQ(table.MergedSpanAt(2, 4), (GridSpan{2, 0, 2, 6}));
    EXPECT_FALSE(table.IsTotalRow(2));
}

TEST(PresentSchedule, OneDebtListsEveryPaymentWithoutTotal) {
    // 1,200 at 0 % paid $100 a month takes 12 payments, numbered 1 to 12. A single debt gets no
    // total row.
    const GridTable table = ScheduleOf({{"Visa", "$1,200.00", "0.0000", "$100.00"}}, true, 0);
    ASSERT_EQ(table.Rows(), 2 + 12);
    EXPECT_EQ(ColumnFrom(table, 0, 2),
              (Texts{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
    EXPECT_EQ(ColumnFrom(table, 5, 2), Texts(12, "$100.00"));
    EXPECT_FALSE(table.IsTotalRow(table.Rows() - 1));
}

TEST(PresentSchedule, PaymentsComeFirstDebtsSecondWithAYellowTotal) {
    const GridTable table =
        ScheduleOf({{"A", "$300.00", "0.0000", "$100.00"}, {"B", "$500.00", "0.0000", "$100.00"}}, false, 0);
    ASSERT_EQ(table.Rows(), 2 + 8 + 1);
    EXPECT_EQ(ColumnFrom(table, 0, 2), (Texts{"1", "1", "2", "2", "3", "3", "4", "5", "Total"}));
    EXPECT_EQ(ColumnFrom(table, 2, 2), (Texts{"A", "B", "A", "B", "A", "B", "B", "B", ""}));
    const int total = table.Rows() - 1;
    EXPECT_TRUE(table.IsTotalRow(total));
    EXPECT_EQ(table.TextMatrix(total, 5), "$800.00");
    EXPECT_EQ(table.Style(total, 5).backColour, kYellow);
    // Equal payment numbers, and their month, show as one tall cell.
    EXPECT_EQ(table.MergedSpanAt(3, 0), (GridSpan{2, 0, 3, 0}));
    EXPECT_EQ(table.MergedSpanAt(3, 1), (GridSpan{2, 1, 3, 1}));
    EXPECT_EQ(ColumnFrom(table, 1, 2), (Texts{"Jan 2027", "Jan 2027", "Feb 2027", "Feb 2027", "Mar 2027",
                                              "Mar 2027", "Apr 2027", "May 2027", ""}));
}

TEST(PresentSchedule, WorkedExampleEndsWithTheSmallerLastPaymentAndNoBalance) {
    // At 1 % a month with $150 a month, each ending balance is beginning plus interest minus
    // payment: 300 + 3.00 − 150 = 153.00, then 153 + 1.53 − 150 = 4.53, then 4.53 + 0.05 − 4.58 =
    // 0, so the last payment is only what is left.
    const GridTable table = ScheduleOf({{"Visa", "$300.00", "12.0000", "$100.00"}}, true, 50);
    ASSERT_EQ(table.Rows(), 2 + 3);
    EXPECT_EQ(RowTexts(table, 2), (Texts{"1", "Jan 2027", "Visa", "$300.00", "$3.00", "$150.00", "$153.00"}));
    EXPECT_EQ(RowTexts(table, 3), (Texts{"2", "Feb 2027", "Visa", "$153.00", "$1.53", "$150.00", "$4.53"}));
    EXPECT_EQ(RowTexts(table, 4), (Texts{"3", "Mar 2027", "Visa", "$4.53", "$0.05", "$4.58", "$0.00"}));
}

TEST(PresentSchedule, LargeAmountsAreGroupedByThousands) {
    // The first payment leaves 1,234,567.50 − 1,234,000 = 567.50, which the second pays in full.
    const GridTable table = ScheduleOf({{"Mortgage", "$1,234,567.50", "0.0000", "$1,234,000.00"}}, true, 0);
    ASSERT_EQ(table.Rows(), 2 + 2);
    EXPECT_EQ(RowTexts(table, 3),
              (Texts{"2", "Feb 2027", "Mortgage", "$567.50", "$0.00", "$567.50", "$0.00"}));
    EXPECT_EQ(table.TextMatrix(2, 3), "$1,234,567.50");
}

TEST(PresentSchedule, EntriesWithoutCreditorAreLeftOut) {
    PaymentSchedule schedule;
    ASSERT_TRUE(schedule.Append(1, Payment(1, "A", 10)));
    ASSERT_TRUE(schedule.Append(1, Payment(2, "", 20)));
    ASSERT_TRUE(schedule.Append(1, Payment(3, "A", 30)));
    GridTable table;
    // The entry with an empty creditor is skipped without renumbering, and payment 3 keeps March
    // because its month follows from its number, not from its row.
    PresentSchedule(table, "Home", &schedule, 1, std::string(kMoneyFormat), kJanuary);
    EXPECT_EQ(ColumnFrom(table, 0, 2), (Texts{"1", "3"}));
    // A payment keeps its month though the one before it is left out.
    EXPECT_EQ(ColumnFrom(table, 1, 2), (Texts{"Jan 2027", "Mar 2027"}));
    EXPECT_EQ(ColumnFrom(table, 5, 2), (Texts{"$10.00", "$30.00"}));
}

}  // namespace
}  // namespace paylode::test
