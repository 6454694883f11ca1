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

std::vector<std::string> CreditorsInRunOrder(const PayoffEngine::DebtSet& debts, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) {
        names.push_back(debts[i].Creditor);
    }
    return names;
}

struct OrderCase {
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    PayoffOption option;
    std::vector<std::string> order;
};

class OptionOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(OptionOrder, SortsTheDebtListAndRunsInThatOrder) {
    Calculation calc(MixedRows());
    calc.inputs.additional = "50";
    calc.Run(GetParam().option);
    ASSERT_FALSE(calc.engine.CalcStopped);
    const std::vector<std::string> table = {calc.debtList.TextMatrix(1, 1), calc.debtList.TextMatrix(2, 1),
                                            calc.debtList.TextMatrix(3, 1), calc.debtList.TextMatrix(4, 1)};
    EXPECT_EQ(table, GetParam().order);
    EXPECT_EQ(CreditorsInRunOrder(calc.engine.Debts, 4), GetParam().order);
    EXPECT_EQ(calc.engine.SelectedOption, GetParam().option);
}

INSTANTIATE_TEST_SUITE_P(
    Options, OptionOrder,
    ::testing::Values(
        OrderCase{"HighestRateFirst", kPayHighInterestFirst, {"Store", "Visa", "Auto", "Doctor"}},
        OrderCase{"LowestBalanceFirst", kPayLowestBalanceFirst, {"Store", "Doctor", "Visa", "Auto"}},
        OrderCase{"EntryOrder", kPayInEntryOrder, {"Auto", "Visa", "Store", "Doctor"}}),
    test::CaseName());

TEST(RunPayoffOption, EqualKeysKeepTheTablesOrder) {
    Calculation calc({{"A", "$500.00", "10.0000", "$50.00"},
                      {"B", "$100.00", "20.0000", "$50.00"},
                      {"C", "$300.00", "10.0000", "$50.00"},
                      {"D", "$100.00", "5.0000", "$50.00"}});
    calc.Run(kPayHighInterestFirst);
    EXPECT_EQ(CreditorsInRunOrder(calc.engine.Debts, 4), (std::vector<std::string>{"B", "A", "C", "D"}));
    calc.Run(kPayLowestBalanceFirst);
    EXPECT_EQ(CreditorsInRunOrder(calc.engine.Debts, 4), (std::vector<std::string>{"B", "D", "C", "A"}));
}

TEST(RunPayoffOption, AnOptionOutsideTheCodesDoesNothing) {
    Calculation calc(MixedRows());
    calc.Run(4);
    EXPECT_EQ(calc.engine.Debts[1], DebtEntry{});
    EXPECT_EQ(calc.results.Save(), GridTable().Save());
    EXPECT_EQ(calc.debtList.TextMatrix(1, 1), "Auto");
}

TEST(RunPayoffOption, FindBestKeepsEachRunAsASingleOptionWouldMakeIt) {
    Calculation best(MixedRows());
    best.inputs.additional = "50";
    best.Run(kFindBestOption);
    ASSERT_FALSE(best.engine.CalcStopped);

    const PayoffEngine::DebtSet* saved[3] = {&best.engine.SavedDebts1, &best.engine.SavedDebts2,
                                             &best.engine.SavedDebts3};
    const PaymentSchedule* schedules[3] = {&best.engine.SavedSchedule1, &best.engine.SavedSchedule2,
                                           &best.engine.SavedSchedule3};
    for (PayoffOption option = 0; option < 3; ++option) {
        SCOPED_TRACE(option);
        Calculation single(MixedRows());
        single.inputs.additional = "50";
        single.Run(option);
        EXPECT_EQ(*saved[option], single.engine.Debts);
        EXPECT_EQ(*schedules[option], single.engine.Schedule);
    }
    EXPECT_EQ(best.engine.Debts, best.engine.SavedDebts1);
    EXPECT_EQ(best.engine.Schedule, best.engine.SavedSchedule1);
    EXPECT_EQ(best.engine.SelectedOption, kFindBestOption);
    EXPECT_EQ(best.debtList.TextMatrix(1, 1), "Auto");
    EXPECT_EQ(best.debtList.TextMatrix(4, 1), "Doctor");
}

TEST(RunPayoffOption, FindBestLeavesNoPaymentOfAnEarlierCalculation) {
    Calculation calc(MixedRows());
    calc.inputs.additional = "50";
    calc.Run(kFindBestOption);
    calc.debtList.SetRows(3);  // two debts left
    calc.Run(kFindBestOption);
    for (const PaymentSchedule* schedule : {&calc.engine.Schedule, &calc.engine.SavedSchedule1,
                                            &calc.engine.SavedSchedule2, &calc.engine.SavedSchedule3}) {
        EXPECT_EQ(schedule->PaymentCount(3), 0);
        EXPECT_EQ(schedule->PaymentCount(4), 0);
        EXPECT_GT(schedule->PaymentCount(2), 0);
    }
}

TEST(RunPayoffOption, AStopInFindBestIsReportedByEachRunAndSkipsTheComparison) {
    Calculation calc({{"Early Never", "$1,000.00", "12.0000", "$10.00"},
                      {"Good", "$100.00", "12.0000", "$50.00"},
                      {"Late Never", "$50.00", "30.0000", "$1.00"}});
    calc.engine.BestOption = 2;
    calc.advice = {true, " an earlier advice"};
    calc.Run(kFindBestOption);
    EXPECT_TRUE(calc.engine.CalcStopped);
    ASSERT_EQ(calc.reporter.messages.size(), 3u);
    // Highest rate first meets "Late Never" first; lowest balance too; entry order "Early Never".
    EXPECT_NE(calc.reporter.messages[0].find("Late Never"), std::string::npos);
    EXPECT_NE(calc.reporter.messages[1].find("Late Never"), std::string::npos);
    EXPECT_NE(calc.reporter.messages[2].find("Early Never"), std::string::npos);
    EXPECT_EQ(calc.engine.BestOption, 2);
    EXPECT_FALSE(calc.advice.visible);
    EXPECT_EQ(calc.results.Rows(), 5);
    for (int row = 2; row < 5; ++row) {
        EXPECT_EQ(calc.results.TextMatrix(row, 0), "");
    }
}

TEST(RunPayoffOption, AStoppedSingleOptionLeavesTheTableEmpty) {
    Calculation calc({{"Good", "$100.00", "12.0000", "$50.00"}, {"Never", "$1,000.00", "12.0000", "$10.00"}});
    calc.advice = {true, " an earlier advice"};
    calc.Run(kPayInEntryOrder);
    EXPECT_TRUE(calc.engine.CalcStopped);
    EXPECT_EQ(calc.reporter.messages.size(), 1u);
    EXPECT_EQ(calc.results.Rows(), 4);
    EXPECT_EQ(calc.results.TextMatrix(2, 2), "");
    EXPECT_FALSE(calc.advice.visible);
}

TEST(RunPayoffOption, AListOfMoreThanAHundredDebtsIsRefusedBeforeAnyRun) {
    std::vector<DebtRow> rows;
    for (int i = 0; i < 101; ++i) {
        rows.push_back(
            {"Card " + std::to_string(i), "$" + std::to_string(1000 - i) + ".00", "12.0000", "$50.00"});
    }
    Calculation calc(rows);
    calc.Run(kPayLowestBalanceFirst);
    EXPECT_TRUE(calc.engine.CalcStopped);
    ASSERT_EQ(calc.reporter.messages.size(), 1u);
    EXPECT_NE(calc.reporter.messages[0].find("100"), std::string::npos);
    EXPECT_EQ(calc.engine.Debts[1], DebtEntry{});
    EXPECT_EQ(calc.debtList.TextMatrix(1, 1), "Card 0");  // not sorted
}

TEST(RunPayoffOption, AnEmptyListStillComparesForFindBest) {
    Calculation calc({});
    calc.Run(kFindBestOption);
    EXPECT_FALSE(calc.engine.CalcStopped);
    EXPECT_EQ(calc.engine.DebtCount, 0);
    EXPECT_FALSE(calc.engine.BestOption.has_value());
    EXPECT_TRUE(calc.advice.visible);
    EXPECT_EQ(calc.results.Rows(), 2);
}

}  // namespace
}  // namespace paylode::test
