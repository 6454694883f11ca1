#include "engine/PlanComparison.h"

#include <gtest/gtest.h>

namespace paylode {
namespace {

PlanOutcome Outcome(PlanOrder order, double interest, int months, bool stopped = false) {
    PlanOutcome plan;
    plan.order = order;
    plan.totalInterest = interest;
    plan.months = months;
    if (stopped) {
        plan.stop = PlanStop{};
    }
    return plan;
}

struct BestCase {
    friend void PrintTo(const BestCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    std::vector<PlanOutcome> plans;
    std::optional<PlanOrder> best;
};

class BestPlanRule : public ::testing::TestWithParam<BestCase> {};

TEST_P(BestPlanRule, LeastInterestThenEarliestThenTheOrdersOwnRank) {
    EXPECT_EQ(BestPlan(GetParam().plans), GetParam().best);
}

using enum PlanOrder;

INSTANTIATE_TEST_SUITE_P(
    Rules, BestPlanRule,
    ::testing::Values(
        BestCase{"LeastInterest",
                 {Outcome(HighestRate, 900, 50), Outcome(LowestBalance, 850, 52), Outcome(Entry, 990, 48)},
                 LowestBalance},
        BestCase{"SameCentGoesToTheEarlierMonth",
                 {Outcome(HighestRate, 900.004, 51), Outcome(LowestBalance, 899.996, 50)},
                 LowestBalance},
        BestCase{"DifferentCentsAreNotATie",
                 {Outcome(HighestRate, 900.01, 49), Outcome(LowestBalance, 900.00, 50)},
                 LowestBalance},
        BestCase{"FullTieGoesToHighestRateThenLowestBalance",
                 {Outcome(Entry, 900, 50), Outcome(LowestBalance, 900, 50), Outcome(HighestRate, 900, 50)},
                 HighestRate},
        BestCase{"LowestBalanceBeforeEntry",
                 {Outcome(Entry, 900, 50), Outcome(LowestBalance, 900, 50)},
                 LowestBalance},
        BestCase{
            "StoppedPlansCannotWin", {Outcome(HighestRate, 10, 50, true), Outcome(Entry, 900, 50)}, Entry},
        BestCase{"TheBaselineIsNeverBest", {Outcome(Minimums, 100, 10), Outcome(Entry, 900, 50)}, Entry},
        BestCase{
            "AllStopped", {Outcome(HighestRate, 0, 0, true), Outcome(Minimums, 0, 0, true)}, std::nullopt}));

TEST(PlanComparison, SavingsAreMeasuredAgainstTheMinimums) {
    const std::vector<PlanDebt> debts = {{"A", 300, 100, 12, Compounding::Monthly},
                                         {"B", 400, 50, 12, Compounding::Monthly}};
    const PlanComparison comparison =
        ComparePlans(PlanInputs{debts, 50, YearMonth{2026, 5}}, kPayoffOrders, false);

    ASSERT_EQ(comparison.plans.size(), 4u);
    EXPECT_EQ(comparison.plans.back().order, Minimums);
    EXPECT_EQ(comparison.budget, 200);
    EXPECT_EQ(comparison.best, HighestRate);
    const PlanOutcome& entry = *comparison.Find(Entry);
    EXPECT_EQ(comparison.MonthsSaved(entry), 9 - 4);
    EXPECT_NEAR(comparison.InterestSaved(entry).value_or(0),
                comparison.Minimums().totalInterest - entry.totalInterest, 1e-12);
    EXPECT_EQ(entry.CalendarMonth(entry.months), (YearMonth{2026, 8}));
    EXPECT_EQ(entry.schedule.Months(), 0);  // not asked for
    EXPECT_EQ(entry.remaining.size(), 5u);
}

TEST(PlanComparison, OneOrderRunsWithTheMinimums) {
    const std::vector<PlanDebt> debts = {{"A", 300, 100, 12, Compounding::Monthly}};
    const PlanOrder orders[] = {LowestBalance};
    const PlanComparison comparison = ComparePlans(PlanInputs{debts, 0, YearMonth{2026, 5}}, orders, true);
    ASSERT_EQ(comparison.plans.size(), 2u);
    EXPECT_EQ(comparison.plans[0].order, LowestBalance);
    EXPECT_EQ(comparison.best, LowestBalance);
    EXPECT_EQ(comparison.plans[0].schedule.Months(), 4);
}

TEST(PlanComparison, NoSavingsAgainstAStoppedBaseline) {
    const std::vector<PlanDebt> debts = {{"Small", 500, 100, 12, Compounding::Monthly},
                                         {"Big", 10000, 150, 24, Compounding::Monthly}};
    const PlanComparison comparison =
        ComparePlans(PlanInputs{debts, 0, YearMonth{2026, 5}}, kPayoffOrders, false);
    ASSERT_TRUE(comparison.Minimums().Stopped());
    const PlanOutcome& highest = *comparison.Find(HighestRate);
    ASSERT_FALSE(highest.Stopped());
    EXPECT_FALSE(comparison.InterestSaved(highest).has_value());
    EXPECT_FALSE(comparison.MonthsSaved(highest).has_value());
    EXPECT_EQ(comparison.best, HighestRate);
}

}  // namespace
}  // namespace paylode
