/*
 * Checks the results grid. SetupResultsGrid lays out 18 columns under two fixed header rows with
 * one empty row per debt. FillResultsRows writes one run's debts plus a yellow total row.
 * PresentResults fills the grid from a calculation's outcome, either for one payoff order or, with
 * kFindBestOption, for all three options stacked. Presented keeps a Calculation and its GridTable
 * together, so a test sets choices, runs, and reads the outcome and the cells. The tests show
 * Option 1 as highest rate first, Option 2 as lowest balance first, and Option 3 as entry order.
 */
#include "presenters/ResultsTable.h"

#include <gtest/gtest.h>

#include "../engine/EngineTestSupport.h"
#include "platform/NumberFormat.h"

namespace paylode::test {
namespace {

using Row = std::vector<std::string>;

// A calculation and the results table the results window shows for it.
struct Presented {
    // The calculation is built from the debt rows once. Its choices may be changed before any Run.
    explicit Presented(const std::vector<DebtRow>& rows) : calc(rows) {}

    // Runs the calculation for the option and presents the outcome into the same table each time,
    // so a later Run replaces what an earlier one wrote.
    const GridTable& Run(PayoffChoice option) {
        PresentResults(results, calc.Run(option));
        return results;
    }

    Calculation calc;
    GridTable results;
};

// Starting from a 7 × 3 grid with a stray text shows that the layout resizes to 2 + 3 rows and 18
// columns and clears old text: row 5 is gone and rows 2 to 4 are blank.
TEST(SetupResultsGrid, LaysOutTheTwoHeaderRowsAndOneEmptyRowPerDebt) {
    GridTable results;
    results.SetRows(7);
    results.SetCols(3);
    results.SetTextMatrix(5, 1, "left over");
    SetupResultsGrid(results, 3);

    ASSERT_EQ(results.Cols(), 18);
    EXPECT_EQ(results.Rows(), 5);
    EXPECT_EQ(results.FixedRows(), 2);
    EXPECT_EQ(results.FixedCols(), 1);
    // Row 0 holds the group headings, repeated across their columns. Row 1 holds each column's own
    // heading, some with leading spaces the test requires.
    EXPECT_EQ(RowTexts(results, 0),
              (Row{" ", " ", "Old", "Old", "Old", "Old", "Old", "Old", "Old", " Extra Amounts  ",
                   " Extra Amounts  ", "New", "New", "New", "New", "Savings", "Savings", "Savings"}));
    EXPECT_EQ(RowTexts(results, 1),
              (Row{" ", "#", "Creditor", "Principal Balance", "Interest Rate", "Minimum Payment",
                   " # Payments", " Total Interest", " Total Loan Amt", "Rollover Amt", "Additional Amt",
                   " Payment Amt During Rollover Period", " # Payments", " Total Interest", " Total Loan Amt",
                   "Interest", "Total Amt", "Reduced Payoff Time By"}));
    const std::vector<int> widths = {1400, 400,  2400, 1400, 800,  1400, 1800, 1400, 1400,
                                     1400, 1400, 1400, 1800, 1400, 1400, 1400, 1400, 1800};
    for (int col = 0; col < 18; ++col) {
        EXPECT_EQ(results.ColWidth(col), widths[col]) << col;
        EXPECT_EQ(results.Style(0, col).align, CellAlign::CenterCenter) << col;
    }
    // Only fixed cells merge, and row 0 merges, so each repeated group heading shows as one wide
    // cell above its columns.
    EXPECT_EQ(results.RowHeight(0), 600);
    EXPECT_EQ(results.RowHeight(1), 800);
    EXPECT_EQ(results.MergeCells(), MergeSetting::FixedOnly);
    EXPECT_TRUE(results.MergeRow(0));
    for (int row = 2; row < 5; ++row) {
        EXPECT_EQ(RowTexts(results, row), Row(18, ""));
    }
}

class WorkedExampleResults : public ::testing::Test {
protected:
    // The worked example with $50 extra, highest rate first. An assertion failure here stops
    // SetUp, and gtest then skips the test body.
    void SetUp() override {
        presented.calc.choices.AdditionalAmount = 50;
        presented.Run(PayoffOrder::HighestRate);
        ASSERT_FALSE(presented.calc.outcome.CalcStopped());
    }
    Presented presented{WorkedExampleRows()};
};

TEST_F(WorkedExampleResults, OneRowPerDebt) {
    const GridTable& results = presented.results;
    // Each new payment is the minimum plus the extra plus the rollover from debts paid before it:
    // Visa 100 + 50 = 150, Store Card 50 + 50 + 150 = 250, Car Loan 30 + 50 + 400 = 480, where 400
    // = 150 + 250. Old total is principal plus old interest, 300 + 6.14 = 306.14. Time saved is
    // old payments minus new: 4 − 3, 9 − 5, 23 − 10.
    EXPECT_EQ(RowTexts(results, 2),
              (Row{"Option 1", "1", "Visa", "$300.00", "12", "$100.00", "4 payments \n( 4 months)", "$6.14",
                   "$306.14", "$0.00", "$50.00", "$150.00", "3 payments \n( 3 months)", "$4.58", "$304.58",
                   "$1.57", "$1.57", "1 payments \n( 1 months)"}));
    EXPECT_EQ(RowTexts(results, 3),
              (Row{"Option 1", "2", "Store Card", "$400.00", "12", "$50.00", "9 payments \n( 9 months)",
                   "$19.05", "$419.05", "$150.00", "$50.00", "$250.00", "5 payments \n( 5 months)", "$15.35",
                   "$415.35", "$3.69", "$3.69", "4 payments \n( 4 months)"}));
    EXPECT_EQ(RowTexts(results, 4), (Row{"Option 1", "3", "Car Loan", "$600.00", "12", "$30.00",
                                         "23 payments \n( 1 year 11 months)", "$72.81", "$672.81", "$400.00",
                                         "$50.00", "$480.00", "10 payments \n( 10 months)", "$48.91",
                                         "$648.91", "$23.90", "$23.90", "13 payments \n( 1 year 1 month)"}));
    for (int row = 2; row <= 4; ++row) {
        EXPECT_EQ(results.RowHeight(row), 600);
    }
}

TEST_F(WorkedExampleResults, AYellowTotalsRowSumsTheMoneyColumns) {
    const GridTable& results = presented.results;
    // Three debt rows after the two header rows put the total in row 5.
    ASSERT_EQ(results.Rows(), 6);
    ASSERT_TRUE(results.IsTotalRow(5));
    EXPECT_EQ(results.TextMatrix(5, 0), "Totals for Option 1");
    // Positive totals read as money, not in accountants' parentheses.
    const std::vector<std::pair<int, std::string>> totals = {
        {7, "$98.00"},  {8, "$1,398.00"},  {9, "$550.00"}, {10, "$150.00"},
        {13, "$68.84"}, {14, "$1,368.84"}, {15, "$29.16"}, {16, "$29.16"}};
    for (const auto& [col, text] : totals) {
        EXPECT_EQ(results.TextMatrix(5, col), text) << col;
        EXPECT_EQ(results.ColFormat(col), kMoneyFormat) << col;
        EXPECT_EQ(results.Style(5, col).backColour, kYellow) << col;
    }
    // Columns that are not money sums stay blank in the total row, including balances, rates and
    // payment counts.
    for (const int col : {1, 2, 3, 4, 5, 6, 11, 12, 17}) {
        EXPECT_EQ(results.TextMatrix(5, col), "") << col;
    }
}

TEST(FillResultsRows, NoSavingsTextsAndNoTotalsForOneDebt) {
    // A single debt with rollover off gets no total row. Its rate text drops trailing zeros, and
    // its time saved reads " N/A" with a leading space.
    Presented presented({{"Visa", "$300.00", "18.9000", "$100.00"}});
    presented.calc.choices.RolloverChosen = false;
    const GridTable& results = presented.Run(PayoffOrder::Entry);
    EXPECT_EQ(results.Rows(), 3);
    EXPECT_FALSE(results.IsTotalRow(2));
    EXPECT_EQ(results.TextMatrix(2, 0), "Option 3");
    EXPECT_EQ(results.TextMatrix(2, 4), "18.9");
    EXPECT_EQ(results.TextMatrix(2, 17), " N/A");
}

TEST(FillResultsRows, LaterDebtsWithoutSavingsSayThePriorDebtTakesLonger) {
    Presented presented(WorkedExampleRows());
    presented.calc.choices.RolloverChosen = false;
    // Without rollover, only the first debt paid reads " N/A". Each later one has the prior-debt
    // text, and the total row leaves this column blank.
    const GridTable& results = presented.Run(PayoffOrder::LowestBalance);
    EXPECT_EQ(ColumnTexts(results, 17), (Row{"Savings", "Reduced Payoff Time By", " N/A",
                                             "no savings - payoff time of prior debt is longer",
                                             "no savings - payoff time of prior debt is longer", ""}));
    EXPECT_EQ(results.TextMatrix(5, 0), "Totals for Option 2");
}

TEST(FillResultsRows, ANegativeSavingHasALeadingMinusSign) {
    // Built from a default PayoffRun with only the saving fields set. Debt 1 sits at Debts[1], so
    // indexing starts at 1.
    GridTable results;
    SetupResultsGrid(results, 1);
    PayoffRun run;
    run.Debts[1].SavedTotal = -12.5;
    run.Debts[1].SavedPayments = -3;
    FillResultsRows(results, run, 1, std::string(kMoneyFormat));
    // A negative saving gets a leading minus, not parentheses. A negative payment saving reads "
    // N/A", and zero new payments give "0 payments " without the months part.
    EXPECT_EQ(results.TextMatrix(2, 16), "-$12.50");
    EXPECT_EQ(results.TextMatrix(2, 17), " N/A");
    EXPECT_EQ(results.TextMatrix(2, 12), "0 payments ");
}

TEST(FillResultsRows, NegativeAndZeroTotalsAreWrittenAsMoney) {
    GridTable results;
    SetupResultsGrid(results, 2);
    PayoffRun run;
    run.Debts[1].SavedTotal = -9000;
    run.Debts[2].SavedTotal = -104.94;
    FillResultsRows(results, run, 2, std::string(kMoneyFormat));
    ASSERT_TRUE(results.IsTotalRow(4));
    // -9000 + -104.94 totals -$9,104.94. A column whose debts are all zero still totals "$0.00"
    // rather than blank.
    EXPECT_EQ(results.TextMatrix(4, 16), "-$9,104.94");
    EXPECT_EQ(results.TextMatrix(4, 15), "$0.00");
}

TEST(FillResultsRows, WritesAmountsInTheMoneyFormatOfTheChoices) {
    Presented presented({{"Visa", "$1,300.00", "12.0000", "$100.00"}});
    // The choices' money format replaces the default for every amount: "#,##0.0" gives one decimal
    // and no dollar sign.
    presented.calc.choices.MoneyFormat = "#,##0.0";
    const GridTable& results = presented.Run(PayoffOrder::HighestRate);
    EXPECT_EQ(results.TextMatrix(2, 3), "1,300.0");
    EXPECT_EQ(results.TextMatrix(2, 5), "100.0");
}

TEST(PresentResults, AStoppedCalculationLeavesOnlyTheLayout) {
    // "Never" at 12 % owes 1 % of 1,000 = $10 of interest a month, the whole of its $10 minimum,
    // so the calculation stops. Both a single order and kFindBestOption then leave the headers and
    // two empty debt rows.
    Presented presented(
        {{"Good", "$100.00", "12.0000", "$50.00"}, {"Never", "$1,000.00", "12.0000", "$10.00"}});
    for (const PayoffChoice option : {PayoffChoice(PayoffOrder::Entry), kFindBestOption}) {
        const GridTable& results = presented.Run(option);
        ASSERT_TRUE(presented.calc.outcome.CalcStopped());
        EXPECT_EQ(results.Rows(), 4);
        for (int row = 2; row < 4; ++row) {
            EXPECT_EQ(RowTexts(results, row), Row(18, "")) << row;
        }
    }
}

TEST(CompareRows, OneDebtGetsATotalRowUnderEachOption) {
    Presented presented({{"Visa", "$300.00", "12.0000", "$100.00"}});
    presented.calc.choices.AdditionalAmount = 50;
    // Three options of one debt row plus a total each make 2 + 3 × 2 = 8 rows, with totals at rows
    // 3, 5 and 7. Every order pays a lone debt the same way, so each saves $1.57.
    const GridTable& results = presented.Run(kFindBestOption);
    ASSERT_EQ(results.Rows(), 8);
    EXPECT_EQ(ColumnTexts(results, 2), (Row{"Old", "Creditor", "Visa", "", "Visa", "", "Visa", ""}));
    for (const int row : {3, 5, 7}) {
        EXPECT_TRUE(results.IsTotalRow(row)) << row;
        EXPECT_EQ(results.TextMatrix(row, 16), "$1.57") << row;
    }
    EXPECT_EQ(results.TextMatrix(6, 0), "Option 3");
}

TEST(CompareRows, FillsAllThreeOptionsWithATotalRowEach) {
    Presented presented({{"Auto", "$5,000.00", "6.5000", "$150.00"},
                         {"Visa", "$2,000.00", "19.9000", "$60.00", "Daily"},
                         {"Store", "$400.00", "24.0000", "$25.00"},
                         {"Doctor", "$900.00", "0.0000", "$50.00"}});
    presented.calc.choices.AdditionalAmount = 50;
    // Four debts under three options make 2 + 3 × (4 + 1) = 17 rows, with totals at rows 6, 11 and
    // 16.
    const GridTable& results = presented.Run(kFindBestOption);
    const PayoffOutcome& outcome = presented.calc.outcome;
    ASSERT_FALSE(outcome.CalcStopped());
    ASSERT_EQ(results.Rows(), 17);
    // Debt numbers in payoff order. Option 1 by rate is 24 %, 19.9 %, 6.5 %, 0 %, giving 3, 2, 1,
    // 4. Option 2 by balance is 400, 900, 2,000, 5,000, giving 3, 4, 2, 1. Option 3 keeps 1 to 4.
    EXPECT_EQ(ColumnTexts(results, 1),
              (Row{" ", "#", "3", "2", "1", "4", "", "3", "4", "2", "1", "", "1", "2", "3", "4", ""}));
    for (int row = 2; row < 17; ++row) {
        SCOPED_TRACE(row);
        const bool total = row == 6 || row == 11 || row == 16;
        EXPECT_EQ(results.IsTotalRow(row), total);
        if (!total) {
            EXPECT_EQ(results.RowHeight(row), 400);
            EXPECT_EQ(results.TextMatrix(row, 0), "Option " + std::to_string(row < 6 ? 1 : row < 11 ? 2 : 3));
        } else {
            EXPECT_EQ(results.Style(row, 7).backColour, kYellow);
        }
    }

    // Option 2's first row is "Store", the same debt as Option 1's first row: plain numbers where
    // the single-option table shows period and money texts, the money ones to the cent they show.
    const DebtEntry& store = outcome.RunOf(PayoffOrder::LowestBalance)->Debts[1];
    EXPECT_EQ(results.TextMatrix(7, 2), "Store");
    // Payment counts and savings are plain numbers here, old money is rounded to cents before it
    // is written, new payments are plain integers, and new interest is already money text.
    EXPECT_EQ(results.TextMatrix(7, 6), PlainNumberText(store.OldPayments));
    EXPECT_EQ(results.TextMatrix(7, 7), PlainNumberText(RoundedToCents(store.OldInterest)));
    EXPECT_EQ(results.TextMatrix(7, 8), PlainNumberText(RoundedToCents(store.OldTotalPaid)));
    EXPECT_EQ(results.TextMatrix(7, 12), std::to_string(store.NewPayments));
    EXPECT_EQ(results.TextMatrix(7, 13), FormatNumber(store.NewInterest, kMoneyFormat));
    EXPECT_EQ(results.TextMatrix(7, 17), PlainNumberText(store.SavedPayments));

    // Summing each debt's interest rounded to cents makes the expected total agree with the cents
    // shown in the cells above it.
    double option3Interest = 0;
    for (int i = 1; i <= 4; ++i) {
        option3Interest += RoundedToCents(outcome.RunOf(PayoffOrder::Entry)->Debts[i].OldInterest);
    }
    // Totals, and the plain numbers of a column that totals, read as money: never in parentheses.
    EXPECT_EQ(results.TextMatrix(16, 7), FormatNumber(option3Interest, kMoneyFormat));
    // DisplayText passes a plain number through the column's money format, so the cell still shows
    // as money.
    EXPECT_EQ(results.DisplayText(7, 7), FormatNumber(store.OldInterest, kMoneyFormat));
    EXPECT_EQ(results.DisplayText(7, 8), FormatNumber(store.OldTotalPaid, kMoneyFormat));
    // No data or total cell shows parentheses, whatever its sign.
    for (int row = 2; row < results.Rows(); ++row) {
        for (int col = 0; col < results.Cols(); ++col) {
            EXPECT_EQ(results.DisplayText(row, col).find('('), std::string::npos) << row << ", " << col;
        }
    }
}

}  // namespace
}  // namespace paylode::test
