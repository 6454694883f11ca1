/*
 * Checks that running a payoff calculation orders the debts by the chosen option, both in the
 * visible debt list and in each run's records, and what the outcome holds afterwards. A
 * Calculation is built from text rows like those typed into the debt list and given choices. It is
 * then Run with one order, or with kFindBestOption, which runs every order from PayoffOrders() and
 * compares them. Stops, from debts that never pay off or from too many debts, are checked for
 * their messages and for what the outcome keeps or leaves empty.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "EngineTestSupport.h"
#include "support/CaseName.h"

namespace paylode::test {
namespace {

// Entry order, rates and balances chosen so that every option gives a different order.
std::vector<DebtRow> MixedRows() {
    return {{"Auto", "$5,000.00", "6.5000", "$150.00"},
            {"Visa", "$2,000.00", "19.9000", "$60.00", "Daily"},
            {"Store", "$400.00", "24.0000", "$25.00"},
            {"Doctor", "$900.00", "0.0000", "$50.00"}};
}

// Reads records 1 through count, because the run's debt records are numbered from 1 and the record
// at 0 stays empty.
std::vector<std::string> CreditorsInRunOrder(const DebtSet& debts, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) {
        names.push_back(debts[i].Creditor);
    }
    return names;
}

std::vector<std::string> CreditorsInTable(const GridTable& debtList) {
    std::vector<std::string> names;
    // Starts at row 1 because row 0 of the grid is its header; a header-only table gives an empty
    // list.
    for (int row = 1; row < debtList.Rows(); ++row) {
        names.push_back(debtList.TextMatrix(row, DebtListColumns::Creditor));
    }
    return names;
}

struct OrderCase {
    // Lets gtest print a failing case by its name instead of its bytes.
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    PayoffOrder order;
    std::vector<std::string> creditors;
};

class OptionOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(OptionOrder, SortsTheDebtListAndRunsInThatOrder) {
    Calculation calc(MixedRows());
    calc.choices.AdditionalAmount = 50;
    const PayoffOutcome& outcome = calc.Run(GetParam().order);
    ASSERT_FALSE(outcome.CalcStopped());
    ASSERT_EQ(outcome.runs.size(), 1u);
    EXPECT_EQ(CreditorsInTable(calc.debtList), GetParam().creditors);
    // Four is the number of rows in MixedRows; the run's records must follow the same order as the
    // sorted table.
    EXPECT_EQ(CreditorsInRunOrder(outcome.runs.front().Debts, 4), GetParam().creditors);
    EXPECT_EQ(outcome.runs.front().order, GetParam().order);
    EXPECT_EQ(outcome.SelectedOption, PayoffChoice(GetParam().order));
    EXPECT_FALSE(outcome.advice.has_value());
}

// Traced from MixedRows: by rate, Store 24 > Visa 19.9 > Auto 6.5 > Doctor 0; by balance, Store
// $400 < Doctor $900 < Visa $2,000 < Auto $5,000; Entry keeps the rows as typed.
INSTANTIATE_TEST_SUITE_P(
    Options, OptionOrder,
    ::testing::Values(
        OrderCase{"HighestRateFirst", PayoffOrder::HighestRate, {"Store", "Visa", "Auto", "Doctor"}},
        OrderCase{"LowestBalanceFirst", PayoffOrder::LowestBalance, {"Store", "Doctor", "Visa", "Auto"}},
        OrderCase{"EntryOrder", PayoffOrder::Entry, {"Auto", "Visa", "Store", "Doctor"}}),
    test::CaseName());

// Ties keep their relative order in the table, so the sort is stable. By rate, A and C both hold
// 10 and A stays ahead of C. By balance, B and D both hold $100 and B stays ahead of D. The second
// Run starts from the table the first one sorted (B, A, C, D), and that table also puts B before
// D.
TEST(RunPayoffOption, EqualKeysKeepTheTablesOrder) {
    Calculation calc({{"A", "$500.00", "10.0000", "$50.00"},
                      {"B", "$100.00", "20.0000", "$50.00"},
                      {"C", "$300.00", "10.0000", "$50.00"},
                      {"D", "$100.00", "5.0000", "$50.00"}});
    EXPECT_EQ(CreditorsInRunOrder(calc.Run(PayoffOrder::HighestRate).runs.front().Debts, 4),
              (std::vector<std::string>{"B", "A", "C", "D"}));
    EXPECT_EQ(CreditorsInRunOrder(calc.Run(PayoffOrder::LowestBalance).runs.front().Debts, 4),
              (std::vector<std::string>{"B", "D", "C", "A"}));
}

TEST(RunPayoffOption, FindBestRunsEveryOrderAsASingleOptionWouldAndPutsTheListBack) {
    Calculation best(MixedRows());
    best.choices.AdditionalAmount = 50;
    const PayoffOutcome& outcome = best.Run(kFindBestOption);
    ASSERT_FALSE(outcome.CalcStopped());
    ASSERT_EQ(outcome.runs.size(), PayoffOrders().size());

    // Each stored run must equal a fresh single-option run of the same order, so no run in
    // FindBest is affected by the runs before it; RunOf must point into runs itself, not at a
    // copy.
    for (std::size_t k = 0; k < PayoffOrders().size(); ++k) {
        const PayoffOrder order = PayoffOrders()[k].order;
        SCOPED_TRACE(OptionLabel(order));
        Calculation single(MixedRows());
        single.choices.AdditionalAmount = 50;
        EXPECT_EQ(outcome.runs[k], single.Run(order).runs.front());
        EXPECT_EQ(outcome.RunOf(order), &outcome.runs[k]);
    }
    EXPECT_EQ(outcome.SelectedOption, kFindBestOption);
    // Once the comparison is done, the table is back in entry order.
    EXPECT_EQ(CreditorsInTable(best.debtList), (std::vector<std::string>{"Auto", "Visa", "Store", "Doctor"}));
    EXPECT_TRUE(outcome.advice.has_value());
}

TEST(RunPayoffOption, AStopInFindBestIsReportedByEachRunAndSkipsTheComparison) {
    // Early Never owes $10 of interest a month on $1,000 at 12% and pays $10; Late Never owes
    // $1.25 a month on $50 at 30% and pays $1. Neither balance falls, so each run stops at the
    // first of them in its own order, which gives one message per run.
    Calculation calc({{"Early Never", "$1,000.00", "12.0000", "$10.00"},
                      {"Good", "$100.00", "12.0000", "$50.00"},
                      {"Late Never", "$50.00", "30.0000", "$1.00"}});
    const PayoffOutcome& outcome = calc.Run(kFindBestOption);
    EXPECT_TRUE(outcome.CalcStopped());
    const std::vector<std::string> messages = outcome.StopMessages();
    ASSERT_EQ(messages.size(), 3u);
    // Highest rate first meets "Late Never" first; lowest balance too; entry order "Early Never".
    EXPECT_NE(messages[0].find("Late Never"), std::string::npos);
    EXPECT_NE(messages[1].find("Late Never"), std::string::npos);
    EXPECT_NE(messages[2].find("Early Never"), std::string::npos);
    // With a run stopped, no best option is picked and no advice is given.
    EXPECT_FALSE(outcome.BestOption.has_value());
    EXPECT_FALSE(outcome.advice.has_value());
}

TEST(RunPayoffOption, AStoppedSingleOptionKeepsTheDebtsDoneBeforeTheStop) {
    // In entry order Good is paid off first and then Never stops the run; Good's results stay, and
    // Never's record has its creditor but no base payments.
    Calculation calc({{"Good", "$100.00", "12.0000", "$50.00"}, {"Never", "$1,000.00", "12.0000", "$10.00"}});
    const PayoffOutcome& outcome = calc.Run(PayoffOrder::Entry);
    EXPECT_TRUE(outcome.CalcStopped());
    EXPECT_EQ(outcome.StopMessages().size(), 1u);
    EXPECT_GT(outcome.runs.front().Debts[1].NewPayments, 0);
    EXPECT_EQ(outcome.runs.front().Debts[2].Creditor, "Never");
    EXPECT_EQ(outcome.runs.front().Debts[2].OldPayments, 0);
}

TEST(RunPayoffOption, AListOfMoreThanAHundredDebtsIsRefusedBeforeAnyRun) {
    std::vector<DebtRow> rows;
    // The loop runs from 0 to MaxDebts inclusive, which makes 101 rows. Balances fall from $1,000,
    // so a lowest-balance sort would move Card 100 ($900) to the top; Card 0 still sitting in row
    // 1 shows that the list is refused before any sort.
    for (int i = 0; i <= MaxDebts; ++i) {
        rows.push_back(
            {"Card " + std::to_string(i), "$" + std::to_string(1000 - i) + ".00", "12.0000", "$50.00"});
    }
    Calculation calc(rows);
    const PayoffOutcome& outcome = calc.Run(PayoffOrder::LowestBalance);
    EXPECT_TRUE(outcome.CalcStopped());
    EXPECT_EQ(outcome.StopMessages(),
              (std::vector<std::string>{" The debt list holds 101 debts. A calculation takes at most 100; "
                                        "remove debts and calculate again."}));
    EXPECT_TRUE(outcome.runs.empty());
    EXPECT_EQ(outcome.DebtCount, 101);
    EXPECT_EQ(calc.debtList.TextMatrix(1, DebtListColumns::Creditor), "Card 0");  // not sorted
}

TEST(RunPayoffOption, AnEmptyListStillComparesForFindBest) {
    // With no debts, FindBest still makes one empty run per order and gives advice, but it picks
    // no best option.
    Calculation calc({});
    const PayoffOutcome& outcome = calc.Run(kFindBestOption);
    EXPECT_FALSE(outcome.CalcStopped());
    EXPECT_EQ(outcome.DebtCount, 0);
    EXPECT_EQ(outcome.runs.size(), PayoffOrders().size());
    EXPECT_FALSE(outcome.BestOption.has_value());
    EXPECT_TRUE(outcome.advice.has_value());
}

}  // namespace
}  // namespace paylode::test
