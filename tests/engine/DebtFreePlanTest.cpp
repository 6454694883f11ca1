// Plans worked by hand: two or three debts at 12 % a month (p = 0.01 a month), so every figure can
// be followed on paper.

#include "engine/DebtFreePlan.h"

#include <gtest/gtest.h>

#include "PlanTestSupport.h"

#include <cmath>
#include <numeric>

namespace paylode {
namespace {

constexpr double kCent = 1e-9;  // hand figures are exact to far below a cent

using test::Monthly;
using test::MonthTotal;

PlanOutcome Plan(std::vector<PlanDebt> debts, double extra, PayoffOrder order) {
    return SimulatePlan(PlanRequest{std::move(debts), extra, YearMonth{2026, 1}, order, true});
}

// A (300, minimum 100) and B (400, minimum 50), 50 extra in order of entry: a budget of 200.
// Month 3: A's minimum pays its last 4.5753 and the whole rest of the budget goes to B.
TEST(DebtFreePlan, FreedMinimumFlowsToTheNextDebtInTheMonthItIsFreed) {
    const PlanOutcome plan =
        Plan({Monthly("A", 300, 100, 12), Monthly("B", 400, 50, 12)}, 50, PayoffOrder::Entry);

    ASSERT_FALSE(plan.Stopped());
    ASSERT_EQ(plan.schedule.Months(), 4);
    const auto month = [&](int n) { return plan.schedule.Month(n); };
    // Month 1: interest 3 and 4; minimums 100 and 50; the extra 50 to A.
    EXPECT_EQ(month(1)[0], (PlanPayment{0, 150, 3, 153, 0, 100}));
    EXPECT_EQ(month(1)[1], (PlanPayment{1, 50, 4, 354, 0, 50}));
    // Month 2: A 153 + 1.53 - 150 = 4.53; B 354 + 3.54 - 50 = 307.54.
    EXPECT_NEAR(month(2)[0].balance, 4.53, kCent);
    EXPECT_NEAR(month(2)[1].balance, 307.54, kCent);
    // Month 3: A pays 4.5753 and is paid off; B pays its 50 and the 145.4247 left.
    EXPECT_NEAR(month(3)[0].payment, 4.5753, kCent);
    EXPECT_EQ(month(3)[0].balance, 0);
    EXPECT_NEAR(month(3)[1].interest, 3.0754, kCent);
    EXPECT_NEAR(month(3)[1].payment, 195.4247, kCent);
    EXPECT_NEAR(month(3)[1].balance, 115.1907, kCent);
    // Month 4: only B is left; it owes 116.342607 after interest and pays just that.
    ASSERT_EQ(month(4).size(), 1u);
    EXPECT_NEAR(month(4)[0].payment, 116.342607, kCent);

    EXPECT_EQ(plan.months, 4);
    EXPECT_EQ(plan.debts[0].payoffMonth, 3);
    EXPECT_EQ(plan.debts[1].payoffMonth, 4);
    EXPECT_NEAR(plan.debts[0].interest, 4.5753, kCent);
    EXPECT_NEAR(plan.debts[0].paid, 304.5753, kCent);
    EXPECT_NEAR(plan.debts[1].interest, 11.767307, kCent);
    EXPECT_NEAR(plan.totalInterest, 16.342607, kCent);
    EXPECT_NEAR(plan.totalPaid, 716.342607, kCent);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_NEAR(MonthTotal(plan, n), 200, kCent) << "month " << n;
    }
    EXPECT_EQ(plan.payoffSequence, (std::vector<int>{0, 1}));
}

// D1 (100, minimum 10, 12 %), D2 (1000, 20, 12 %), D3 (50, 10, 24 %), 100 extra, highest rate
// first: D3, then D1 and D2 (equal rates keep the order of entry). Budget 140.
TEST(DebtFreePlan, ExtraPaysOffTheFirstTargetAndTheRestCascadesInTheSameMonth) {
    const PlanOutcome plan =
        Plan({Monthly("D1", 100, 10, 12), Monthly("D2", 1000, 20, 12), Monthly("D3", 50, 10, 24)}, 100,
             PayoffOrder::HighestRate);

    const auto month = [&](int n) { return plan.schedule.Month(n); };
    // Month 1: D3 owes 51 and takes 10 + 41 of the 100 left; the other 59 go on to D1.
    EXPECT_NEAR(month(1)[2].payment, 51, kCent);
    EXPECT_EQ(month(1)[2].balance, 0);
    EXPECT_NEAR(month(1)[0].payment, 69, kCent);
    EXPECT_NEAR(month(1)[0].balance, 32, kCent);
    EXPECT_NEAR(month(1)[1].payment, 20, kCent);
    // Month 2: D1 owes 32.32 and is paid off; 87.68 goes on to D2.
    ASSERT_EQ(month(2).size(), 2u);
    EXPECT_NEAR(month(2)[0].payment, 32.32, kCent);
    EXPECT_NEAR(month(2)[1].payment, 107.68, kCent);
    EXPECT_NEAR(month(2)[1].balance, 892.22, kCent);
    // Month 3: D2 takes the whole budget.
    EXPECT_NEAR(month(3)[0].interest, 8.9222, kCent);
    EXPECT_NEAR(month(3)[0].balance, 761.1422, kCent);

    EXPECT_EQ(plan.debts[2].payoffMonth, 1);
    EXPECT_EQ(plan.debts[0].payoffMonth, 2);
    EXPECT_EQ(plan.debts[1].payoffMonth, 9);
    EXPECT_EQ(plan.months, 9);
    EXPECT_EQ(plan.payoffSequence, (std::vector<int>{2, 0, 1}));
    EXPECT_NEAR(plan.debts[0].interest, 1.32, kCent);
    EXPECT_NEAR(plan.totalInterest, 56.68567435877646, 1e-8);
}

// A 0 % family loan (250, minimum 100) beside a card (1000, minimum 50, 12 %), no extra: the loan
// charges nothing, and once it is paid its minimum moves to the card.
TEST(DebtFreePlan, ZeroRateDebtChargesNoInterest) {
    const PlanOutcome plan =
        Plan({Monthly("Family", 250, 100, 0), Monthly("Card", 1000, 50, 12)}, 0, PayoffOrder::HighestRate);

    EXPECT_EQ(plan.debts[0].interest, 0);
    EXPECT_EQ(plan.debts[0].paid, 250);
    EXPECT_EQ(plan.debts[0].payoffMonth, 3);
    const auto month = [&](int n) { return plan.schedule.Month(n); };
    EXPECT_EQ(month(1)[0], (PlanPayment{0, 100, 0, 150, 0, 100}));
    EXPECT_NEAR(month(2)[1].balance, 919.6, kCent);
    // Month 3: the loan's last 50 leaves 50 of its minimum for the card.
    EXPECT_EQ(month(3)[0].payment, 50);
    EXPECT_NEAR(month(3)[1].payment, 100, kCent);
    EXPECT_NEAR(month(3)[1].balance, 828.796, kCent);
}

// A card at 18 % compounded daily: a month is 30 days at 0.18 / 365, each on the day before's
// balance, so the month's interest is 1000 x ((1 + 0.18/365)^30 - 1).
TEST(DebtFreePlan, DailyDebtCompoundsThirtyDaysAMonth) {
    const PlanOutcome plan =
        Plan({PlanDebt{"Visa", 1000, 100, AnnualRate(18), Compounding::Daily}}, 0, PayoffOrder::HighestRate);

    const double firstMonth = 1000 * (std::pow(1 + 0.18 / 365, 30) - 1);
    EXPECT_NEAR(plan.schedule.Month(1)[0].interest, firstMonth, 1e-9);
    EXPECT_NEAR(plan.schedule.Month(1)[0].balance, 1000 + firstMonth - 100, 1e-9);
    EXPECT_EQ(plan.months, 11);
}

// The rate rule: above 1 a percentage, 1 or less a fraction.
struct RateCase {
    friend void PrintTo(const RateCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    double rate;
    double firstMonthInterest;  // on 1200, monthly
};

class PlanRateRule : public ::testing::TestWithParam<RateCase> {};

TEST_P(PlanRateRule, ReadsTheRateAsTheProgramDoes) {
    const PlanOutcome plan = Plan({Monthly("Loan", 1200, 600, GetParam().rate)}, 0, PayoffOrder::Minimums);
    EXPECT_NEAR(plan.schedule.Month(1)[0].interest, GetParam().firstMonthInterest, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Rates, PlanRateRule,
                         ::testing::Values(RateCase{"TwelvePercent", 12, 12},
                                           RateCase{"OneIsAHundredPercent", 1, 100},
                                           RateCase{"HalfIsFiftyPercent", 0.5, 50},
                                           RateCase{"OnePointFiveIsAPercentage", 1.5, 1.5},
                                           RateCase{"Zero", 0, 0}));

// The minimums baseline pays each debt on its own: the worked example's Visa takes 4 payments,
// 6.141103 of interest and a last payment of 6.141103.
TEST(DebtFreePlan, MinimumsMoveNothingBetweenDebts) {
    const PlanOutcome plan =
        Plan({Monthly("Visa", 300, 100, 12), Monthly("Store Card", 400, 50, 12)}, 500, PayoffOrder::Minimums);

    EXPECT_EQ(plan.debts[0].payoffMonth, 4);
    EXPECT_NEAR(plan.debts[0].interest, 6.141103, kCent);
    EXPECT_NEAR(plan.debts[0].paid, 306.141103, kCent);
    EXPECT_EQ(plan.debts[1].payoffMonth, 9);
    EXPECT_NEAR(plan.schedule.Month(4)[0].payment, 6.141103, kCent);
    // The extra amount is not paid, and neither is the freed minimum of the Visa.
    EXPECT_NEAR(MonthTotal(plan, 5), 50, kCent);
}

TEST(DebtFreePlan, OrdersRankTheDebtsAndKeepEntryOrderOnTies) {
    const std::vector<PlanDebt> debts = {Monthly("A", 500, 10, 9), Monthly("B", 200, 10, 19.5),
                                         Monthly("C", 500, 10, 19.5), Monthly("D", 100, 10, 3)};
    EXPECT_EQ(RankDebts(debts, PayoffOrder::HighestRate), (std::vector<int>{1, 2, 0, 3}));
    EXPECT_EQ(RankDebts(debts, PayoffOrder::LowestBalance), (std::vector<int>{3, 1, 0, 2}));
    EXPECT_EQ(RankDebts(debts, PayoffOrder::Entry), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(RankDebts(debts, PayoffOrder::Minimums).empty());
}

// 10,000 at 24 % a month charges 200 a month: a budget of 150 + 50 extra never moves the balance;
// with 51 extra (201 a month) it is paid in 268 months.
TEST(DebtFreePlan, StoppedPlanNamesTheExtraThatFinishes) {
    const PlanOutcome plan = Plan({Monthly("Big", 10000, 150, 24)}, 0, PayoffOrder::HighestRate);

    ASSERT_TRUE(plan.Stopped());
    EXPECT_EQ(plan.stop->openDebts, (std::vector<int>{0}));
    EXPECT_EQ(plan.stop->extraNeeded, 51);
    EXPECT_EQ(plan.months, 0);
    EXPECT_EQ(plan.schedule.Months(), 0);
    EXPECT_TRUE(plan.remaining.empty());
    EXPECT_TRUE(Plan({Monthly("Big", 10000, 150, 24)}, 50, PayoffOrder::HighestRate).Stopped());
    EXPECT_EQ(Plan({Monthly("Big", 10000, 150, 24)}, 51, PayoffOrder::HighestRate).months, 268);
}

// The small debt is paid off in month 3 while the big one grows: only the big one is open, and
// only the small one has figures.
TEST(DebtFreePlan, StoppedPlanKeepsTheFiguresOfThePaidDebts) {
    const PlanOutcome plan =
        Plan({Monthly("Small", 100, 50, 12), Monthly("Big", 10000, 100, 24)}, 0, PayoffOrder::HighestRate);

    ASSERT_TRUE(plan.Stopped());
    EXPECT_EQ(plan.stop->openDebts, (std::vector<int>{1}));
    EXPECT_EQ(plan.debts[0].payoffMonth, 3);
    EXPECT_NEAR(plan.debts[0].paid, 101.5251, kCent);
    EXPECT_EQ(plan.debts[1].payoffMonth, 0);
    EXPECT_EQ(plan.debts[1].paid, 0);
    EXPECT_NEAR(plan.totalInterest, 1.5251, kCent);
    EXPECT_EQ(plan.payoffSequence, (std::vector<int>{0}));
}

// The baseline names the smallest minimum payment, to the cent, that pays the big debt within 1000
// months (200.01: 501 months); the small debt keeps its figures.
TEST(DebtFreePlan, StoppedMinimumsNameTheMinimumThatPaysTheDebt) {
    const PlanOutcome plan =
        Plan({Monthly("Small", 100, 50, 12), Monthly("Big", 10000, 150, 24)}, 0, PayoffOrder::Minimums);

    ASSERT_TRUE(plan.Stopped());
    EXPECT_EQ(plan.stop->openDebts, (std::vector<int>{1}));
    ASSERT_EQ(plan.stop->minimumsNeeded.size(), 1u);
    EXPECT_DOUBLE_EQ(plan.stop->minimumsNeeded[0].value_or(0), 200.01);
    EXPECT_EQ(plan.debts[0].payoffMonth, 3);
    EXPECT_NEAR(plan.debts[0].interest, 1.5251, kCent);
    EXPECT_NEAR(plan.totalInterest, 1.5251, kCent);

    const PlanOutcome enough =
        Plan({Monthly("Small", 100, 50, 12), Monthly("Big", 10000, 200.01, 24)}, 0, PayoffOrder::Minimums);
    EXPECT_FALSE(enough.Stopped());
    EXPECT_EQ(enough.debts[1].payoffMonth, 501);
}

// A debt that takes exactly 1000 months is finished; one that takes 1001 is not.
TEST(DebtFreePlan, ThousandMonthsIsTheLastMonthAPlanCanTake) {
    EXPECT_EQ(Plan({Monthly("Slow", 1000, 1, 0)}, 0, PayoffOrder::Entry).months, 1000);
    EXPECT_TRUE(Plan({Monthly("Slower", 1001, 1, 0)}, 0, PayoffOrder::Entry).Stopped());
}

TEST(DebtFreePlan, RemainingFollowsTheBalances) {
    const PlanOutcome plan =
        Plan({Monthly("A", 300, 100, 12), Monthly("B", 400, 50, 12)}, 50, PayoffOrder::Entry);
    ASSERT_EQ(plan.remaining.size(), 5u);
    EXPECT_EQ(plan.remaining[0], 700);
    EXPECT_NEAR(plan.remaining[1], 153 + 354, kCent);
    EXPECT_EQ(plan.remaining[4], 0);
}

TEST(DebtFreePlan, DebtsThatOweNothingAreNeverOpen) {
    const PlanOutcome plan =
        Plan({Monthly("Paid", 0, 25, 12), Monthly("Card", 100, 50, 12)}, 0, PayoffOrder::Entry);
    EXPECT_EQ(plan.debts[0].payoffMonth, 0);
    EXPECT_EQ(plan.schedule.Month(1).size(), 1u);
    // Its minimum is still part of the budget and goes to the card.
    EXPECT_NEAR(plan.schedule.Month(1)[0].payment, 75, kCent);
    EXPECT_TRUE(Plan({}, 0, PayoffOrder::Entry).remaining == std::vector<double>{0});
}

}  // namespace
}  // namespace paylode
