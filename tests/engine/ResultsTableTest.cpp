/*
 * Tests how PayoffEngine builds and fills the results grid and picks a best option.
 * SetupResultsGrid sizes the grid and writes two header rows. FillResultsRows writes one row per
 * debt and, for more than one debt, a yellow totals row. CompareOptions reads the savings kept for
 * each of the three options and sets the advice caption. Most tests run a whole calculation
 * through Calculation and then read calc.results, calc.advice and calc.engine. A few set debt
 * fields on a bare engine and call the grid methods directly.
 */
#include <gtest/gtest.h>
#include <ostream>

#include "EngineTestSupport.h"
#include "platform/NumberFormat.h"
#include "support/CaseName.h"

namespace paylode::test {
namespace {

using Row = std::vector<std::string>;

// The grid starts at 7 rows by 3 columns with a stray text at (5, 1). Setup must resize it to 18
// columns and 2 header rows plus one row per debt: 2 + 3 = 5. It must also blank the debt rows, so
// nothing from an earlier run survives.
TEST(SetupResultsGrid, LaysOutTheTwoHeaderRowsAndOneEmptyRowPerDebt) {
    PayoffEngine engine;
    GridTable results;
    results.SetRows(7);
    results.SetCols(3);
    results.SetTextMatrix(5, 1, "left over");
    engine.SetupResultsGrid(results, MakeDebtList(WorkedExampleRows()));

    ASSERT_EQ(results.Cols(), 18);
    EXPECT_EQ(results.Rows(), 5);
    EXPECT_EQ(results.FixedRows(), 2);
    EXPECT_EQ(results.FixedCols(), 1);
    // Each group caption is repeated in every column of its group. The test also checks that
    // merging is set for fixed cells and for row 0.
    EXPECT_EQ(RowTexts(results, 0),
              (Row{" ", " ", "Old", "Old", "Old", "Old", "Old", "Old", "Old", " Extra Amounts  ",
                   " Extra Amounts  ", "New", "New", "New", "New", "Savings", "Savings", "Savings"}));
    EXPECT_EQ(RowTexts(results, 1),
              (Row{" ", "#", "Creditor", "Principal Balance", "Interest Rate", "Minimum Payment",
                   " # Payments", " Total Interest", " Total Loan Amt", "Rollover Amt", "Additional Amt",
                   " Payment Amt During Rollover Period", " # Payments", " Total Interest", " Total Loan Amt",
                   "Interest", "Total Amt", "Reduced Payoff Time By"}));
    // One width per column, 18 entries in all, matching Cols().
    const std::vector<int> widths = {1400, 400,  2400, 1400, 800,  1400, 1800, 1400, 1400,
                                     1400, 1400, 1400, 1800, 1400, 1400, 1400, 1400, 1800};
    for (int col = 0; col < 18; ++col) {
        EXPECT_EQ(results.ColWidth(col), widths[col]) << col;
        EXPECT_EQ(results.Style(0, col).align, CellAlign::CenterCenter) << col;
    }
    EXPECT_EQ(results.RowHeight(0), 600);
    EXPECT_EQ(results.RowHeight(1), 800);
    EXPECT_EQ(results.MergeCells(), MergeSetting::FixedOnly);
    EXPECT_TRUE(results.MergeRow(0));
    for (int row = 2; row < 5; ++row) {
        EXPECT_EQ(RowTexts(results, row), Row(18, ""));
    }
}

// Runs the worked example with an extra 50 under highest-interest-first. The advice label is made
// visible beforehand, so the tests can show that running a single option hides it. The ASSERT in
// SetUp ends the test if the plan stopped.
class WorkedExampleResults : public ::testing::Test {
protected:
    void SetUp() override {
        calc.inputs.additional = "50";
        calc.advice = {true, " an earlier advice"};
        calc.Run(kPayHighInterestFirst);
        ASSERT_FALSE(calc.engine.CalcStopped);
    }
    Calculation calc{WorkedExampleRows()};
};

// Payment Amt is minimum + rollover + additional: 100 + 0 + 50 = 150, 50 + 150 + 50 = 250 and 30 +
// 400 + 50 = 480. Reduced payoff time is old minus new payments: 4 − 3 = 1, 9 − 5 = 4 and 23 − 10
// = 13. The rounded columns need not subtract to the cent: 6.14 − 4.58 would be 1.56, yet the
// saving shows $1.57.
TEST_F(WorkedExampleResults, OneRowPerDebt) {
    const GridTable& results = calc.results;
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
    // A single-option run hides whatever advice was showing before.
    EXPECT_FALSE(calc.advice.visible);
    EXPECT_EQ(calc.engine.MoneyFormat, "$###,###,##0.00");
}

TEST_F(WorkedExampleResults, AYellowTotalsRowSumsTheMoneyColumns) {
    const GridTable& results = calc.results;
    ASSERT_EQ(results.Rows(), 6);
    ASSERT_TRUE(results.IsTotalRow(5));
    EXPECT_EQ(results.TextMatrix(5, 0), "Totals for Option 1");
    const std::vector<std::pair<int, std::string>> totals = {
        {7, "$(98.00)"},  {8, "$(1,398.00)"},  {9, "$(550.00)"}, {10, "$(150.00)"},
        {13, "$(68.84)"}, {14, "$(1,368.84)"}, {15, "$(29.16)"}, {16, "$(29.16)"}};
    for (const auto& [col, text] : totals) {
        EXPECT_EQ(results.TextMatrix(5, col), text) << col;
        EXPECT_EQ(results.ColFormat(col), "$(#,###.00)") << col;
        EXPECT_EQ(results.Style(5, col).backColour, kYellow) << col;
    }
    // Identity columns, the rate, the minimum, the rollover payment and the period columns get no
    // total.
    for (const int col : {1, 2, 3, 4, 5, 6, 11, 12, 17}) {
        EXPECT_EQ(results.TextMatrix(5, col), "") << col;
    }
}

// A single debt gets no totals row, so the grid has only 3 rows. "18.9000" is shown as "18.9".
// Entry order is labelled Option 3, and without rollover the period saving reads " N/A".
TEST(FillResultsRows, NoSavingsTextsAndNoTotalsForOneDebt) {
    Calculation calc({{"Visa", "$300.00", "18.9000", "$100.00"}});
    calc.inputs.rollover = false;
    calc.Run(kPayInEntryOrder);
    EXPECT_EQ(calc.results.Rows(), 3);
    EXPECT_FALSE(calc.results.IsTotalRow(2));
    EXPECT_EQ(calc.results.TextMatrix(2, 0), "Option 3");
    EXPECT_EQ(calc.results.TextMatrix(2, 4), "18.9");
    EXPECT_EQ(calc.results.TextMatrix(2, 17), " N/A");
    EXPECT_EQ(calc.engine.SelectedOption, kPayInEntryOrder);
}

// Without rollover, the first debt shows " N/A" and each later debt explains that the prior debt
// takes longer. The totals row leaves this column blank.
TEST(FillResultsRows, LaterDebtsWithoutSavingsSayThePriorDebtTakesLonger) {
    Calculation calc(WorkedExampleRows());
    calc.inputs.rollover = false;
    calc.Run(kPayLowestBalanceFirst);
    EXPECT_EQ(ColumnTexts(calc.results, 17), (Row{"Savings", "Reduced Payoff Time By", " N/A",
                                                  "no savings - payoff time of prior debt is longer",
                                                  "no savings - payoff time of prior debt is longer", ""}));
    EXPECT_EQ(calc.results.TextMatrix(5, 0), "Totals for Option 2");
}

// Debt fields are set by hand to reach a negative saving. Money then gets a leading minus rather
// than parentheses. A negative payment saving shows " N/A", and zero new payments shows "0
// payments " with no period part.
TEST(FillResultsRows, ANegativeSavingHasALeadingMinusSign) {
    PayoffEngine engine;
    GridTable results;
    engine.SetupResultsGrid(results, MakeDebtList({{"Visa", "$1.00", "12.0000", "$1.00"}}));
    engine.DebtCount = 1;
    engine.Debts[1].SavedTotal = -12.5;
    engine.Debts[1].SavedPayments = -3;
    AdviceLabel advice{true, " advice"};
    engine.FillResultsRows(results, 1, kPayHighInterestFirst, advice);
    EXPECT_EQ(results.TextMatrix(2, 16), "-$12.50");
    EXPECT_EQ(results.TextMatrix(2, 17), " N/A");
    EXPECT_EQ(results.TextMatrix(2, 12), "0 payments ");
    EXPECT_FALSE(advice.visible);
}

// Compared verbatim, spelling included, so the caption text must not be altered.
const std::string kNoBest =
    " All options are the same (no best option) - try adding and additonal amount to each payment or make "
    "sure you have selected the 'Rollover Method'";

// Index k of savings and monthsSaved stands for option k + 1, read from Debts, SavedDebts2 and
// SavedDebts3 in that order.
struct AdviceCase {
    friend void PrintTo(const AdviceCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    double savings[3];
    double monthsSaved[3];
    std::optional<int> best;
    std::string caption;
};

class Advice : public ::testing::TestWithParam<AdviceCase> {};

TEST_P(Advice, NamesTheBestOptionWithWhatItSaves) {
    const AdviceCase& c = GetParam();
    PayoffEngine engine;
    // The preset 2 shows that CompareOptions overwrites BestOption, setting it to nullopt when no
    // option saves anything.
    engine.BestOption = 2;  // from an earlier comparison
    PayoffEngine::DebtSet* sets[3] = {&engine.Debts, &engine.SavedDebts2, &engine.SavedDebts3};
    for (int k = 0; k < 3; ++k) {
        (*sets[k])[1].SavedTotal = c.savings[k];
        (*sets[k])[1].SavedPayments = c.monthsSaved[k];
    }
    const GridTable debtList = MakeDebtList({{"Visa", "$1.00", "12.0000", "$1.00"}});
    GridTable results;
    engine.SetupResultsGrid(results, debtList);
    AdviceLabel advice;
    engine.CompareOptions(results, debtList, advice);
    EXPECT_EQ(engine.BestOption, c.best);
    EXPECT_TRUE(advice.visible);
    EXPECT_EQ(advice.caption, c.caption);
}

INSTANTIATE_TEST_SUITE_P(
    Totals, Advice,
    ::testing::Values(
        AdviceCase{"NothingSaved", {0, 0, 0}, {0, 0, 0}, std::nullopt, kNoBest},
        AdviceCase{"AllNegative", {-10, -5, 0}, {1, 2, 0}, std::nullopt, kNoBest},
        AdviceCase{
            "TieGoesToTheLowerNumber",
            {150, 150, 100},
            {12, 3, 3},
            1,
            " * Based on your input, the best option is : Option 1 - Pay off balances with highest interest "
            "rate first.  You will save $150.00 and reduce payoff period by 12 payments \n( 1 year)"},
        AdviceCase{
            "OptionTwoWithTwoYearsTwoMonths",
            {10, 1234567.891, 50},
            {0, 26, 0},
            2,
            " * Based on your input, the best option is : Option 2 - Pay off lowest balances first.  You "
            "will save $1,234,567.89 and reduce payoff period by 26 payments \n( 2 years 2 months)"},
        AdviceCase{
            "OptionThreeHasOneBlankBeforeItsSaveText",
            {0, 80, 120},
            {0, 4, 5},
            3,
            " * Based on your input, the best option is : Option 3 - Pay pay off balances in order that you "
            "entered. You will save $120.00 and reduce payoff period by 5 payments \n( 5 months)"},
        AdviceCase{
            "HalfADollar",
            {0.5, 0, 0},
            {1, 0, 0},
            1,
            " * Based on your input, the best option is : Option 1 - Pay off balances with highest interest "
            "rate first.  You will save $.50 and reduce payoff period by 1 payments \n( 1 months)"}),
    test::CaseName());

// Savings add across debts (10 + 20 = 30), but the payments saved are the last debt's 7, not 3 +
// 7.
TEST(CompareOptions, MonthsSavedComeFromTheLastDebtOfTheOrderAlone) {
    PayoffEngine engine;
    engine.Debts[1].SavedTotal = 10;
    engine.Debts[1].SavedPayments = 3;
    engine.Debts[2].SavedTotal = 20;
    engine.Debts[2].SavedPayments = 7;
    const GridTable debtList =
        MakeDebtList({{"Visa", "$1.00", "12.0000", "$1.00"}, {"Amex", "$1.00", "12.0000", "$1.00"}});
    GridTable results;
    engine.SetupResultsGrid(results, debtList);
    AdviceLabel advice;
    engine.CompareOptions(results, debtList, advice);
    EXPECT_EQ(
        advice.caption,
        " * Based on your input, the best option is : Option 1 - Pay off balances with highest interest "
        "rate first.  You will save $30.00 and reduce payoff period by 7 payments \n( 7 months)");
}

// Finding the best option writes three blocks, each holding one debt row and one totals row: 2 + 3
// × 2 = 8 rows. A single debt gets a totals row here, unlike a single-option run.
TEST(CompareOptions, OneDebtGetsATotalRowUnderEachOption) {
    Calculation calc({{"Visa", "$300.00", "12.0000", "$100.00"}});
    calc.inputs.additional = "50";
    calc.Run(kFindBestOption);
    ASSERT_EQ(calc.results.Rows(), 8);
    EXPECT_EQ(ColumnTexts(calc.results, 2), (Row{"Old", "Creditor", "Visa", "", "Visa", "", "Visa", ""}));
    for (const int row : {3, 5, 7}) {
        EXPECT_TRUE(calc.results.IsTotalRow(row)) << row;
        EXPECT_EQ(calc.results.TextMatrix(row, 16), "$(1.57)") << row;
    }
    EXPECT_EQ(calc.results.TextMatrix(6, 0), "Option 3");
}

// Four debts give 2 + 3 × (4 + 1) = 17 rows. Column 1 shows each option's order by entry number.
// Highest rate first is 3 (24 %), 2, 1, 4 (0 %). Lowest balance first is 3 (400), 4 (900), 2, 1.
// Entry order is 1 to 4.
TEST(CompareOptions, FillsAllThreeOptionsWithATotalRowEach) {
    Calculation calc({{"Auto", "$5,000.00", "6.5000", "$150.00"},
                      {"Visa", "$2,000.00", "19.9000", "$60.00", "Daily"},
                      {"Store", "$400.00", "24.0000", "$25.00"},
                      {"Doctor", "$900.00", "0.0000", "$50.00"}});
    calc.inputs.additional = "50";
    calc.Run(kFindBestOption);
    ASSERT_FALSE(calc.engine.CalcStopped);
    const GridTable& results = calc.results;
    ASSERT_EQ(results.Rows(), 17);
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
    // the single-option table shows period and money texts.
    const DebtEntry& store = calc.engine.SavedDebts2[1];
    EXPECT_EQ(results.TextMatrix(7, 2), "Store");
    EXPECT_EQ(results.TextMatrix(7, 6), PlainNumberText(store.OldPayments));
    EXPECT_EQ(results.TextMatrix(7, 7), PlainNumberText(store.OldInterest));
    EXPECT_EQ(results.TextMatrix(7, 8), PlainNumberText(store.OldTotalPaid));
    EXPECT_EQ(results.TextMatrix(7, 12), std::to_string(store.NewPayments));
    EXPECT_EQ(results.TextMatrix(7, 13), FormatNumber(store.NewInterest, kMoneyFormat));
    EXPECT_EQ(results.TextMatrix(7, 17), PlainNumberText(store.SavedPayments));

    // Option 3's interest total is summed from SavedDebts3 and formatted with the totals format,
    // so it must match the grid's yellow row.
    double option3Interest = 0;
    for (int i = 1; i <= 4; ++i) {
        option3Interest += calc.engine.SavedDebts3[i].OldInterest;
    }
    EXPECT_EQ(results.TextMatrix(16, 7), FormatNumber(option3Interest, kTotalsFormat));
    EXPECT_TRUE(calc.advice.visible);
    EXPECT_EQ(calc.engine.MoneyFormat, "$###,###,##0.00");
}

}  // namespace
}  // namespace paylode::test
