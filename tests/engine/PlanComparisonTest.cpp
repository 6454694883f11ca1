/*
 * Tests BestPlan's choice among plan outcomes and ComparePlans, which runs each requested order
 * plus a Minimums baseline placed last and measures savings against it. The first part checks the
 * ranking rule on hand-built outcomes. The second runs real debt lists. The last test feeds one
 * reused PlanComparison a long, a short and again a long comparison and checks each against a
 * freshly built one, field by field.
 */
#include "engine/PlanComparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>

namespace paylode {
namespace {

// Builds an outcome with only order, interest and months set; a stopped one gets a default
// PlanStop.
PlanOutcome Outcome(PayoffOrder order, double interest, int months, bool stopped = false) {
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
    std::optional<PayoffOrder> best;
};

class BestPlanRule : public ::testing::TestWithParam<BestCase> {};

TEST_P(BestPlanRule, LeastInterestThenEarliestThenTheOrdersOwnRank) {
    EXPECT_EQ(BestPlan(GetParam().plans), GetParam().best);
}

using enum PayoffOrder;

// Interest ties when it rounds to the same cent: 900.004 and 899.996 both give 900.00, so the 50
// months beat 51, while 900.01 against 900.00 loses despite its earlier month. A full tie goes to
// HighestRate, then LowestBalance, then Entry; stopped plans and Minimums never win.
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
    const std::vector<PlanDebt> debts = {{"A", 300, 100, AnnualRate(12), Compounding::Monthly},
                                         {"B", 400, 50, AnnualRate(12), Compounding::Monthly}};
    const PlanComparison comparison =
        ComparePlans(PlanInputs{debts, 50, YearMonth{2026, 5}}, kPayoffOrders, false);

    // Three orders and the Minimums baseline, which comes last.
    ASSERT_EQ(comparison.plans.size(), 4u);
    EXPECT_EQ(comparison.plans.back().order, Minimums);
    // The budget is the minimums 100 and 50 plus the 50 extra.
    EXPECT_EQ(comparison.budget, 200);
    EXPECT_EQ(comparison.best, HighestRate);
    const PlanOutcome& entry = *comparison.Find(Entry);
    // Entry finishes in 4 months and the minimums alone in 9, saving 5.
    EXPECT_EQ(comparison.MonthsSaved(entry), 9 - 4);
    EXPECT_NEAR(comparison.InterestSaved(entry).value_or(0),
                comparison.Minimums().totalInterest - entry.totalInterest, 1e-12);
    // Month 1 is the start, May 2026, so month 4 falls in August.
    EXPECT_EQ(entry.CalendarMonth(entry.months), (YearMonth{2026, 8}));
    EXPECT_EQ(entry.schedule.Months(), 0);  // not asked for
    // Five remaining figures for this four-month plan.
    EXPECT_EQ(entry.remaining.size(), 5u);
}

TEST(PlanComparison, OneOrderRunsWithTheMinimums) {
    const std::vector<PlanDebt> debts = {{"A", 300, 100, AnnualRate(12), Compounding::Monthly}};
    const PayoffOrder orders[] = {LowestBalance};
    // One requested order still runs beside the Minimums baseline, and true keeps schedules.
    const PlanComparison comparison = ComparePlans(PlanInputs{debts, 0, YearMonth{2026, 5}}, orders, true);
    ASSERT_EQ(comparison.plans.size(), 2u);
    EXPECT_EQ(comparison.plans[0].order, LowestBalance);
    EXPECT_EQ(comparison.best, LowestBalance);
    // At 1 % a month 300 falls to 203, 105.03 and 6.08, and month 4 pays the rest.
    EXPECT_EQ(comparison.plans[0].schedule.Months(), 4);
}

TEST(PlanComparison, NoSavingsAgainstAStoppedBaseline) {
    // Big's 150 minimum is below its 200 of interest a month at 24 %, so the minimums alone never
    // pay it off.
    const std::vector<PlanDebt> debts = {{"Small", 500, 100, AnnualRate(12), Compounding::Monthly},
                                         {"Big", 10000, 150, AnnualRate(24), Compounding::Monthly}};
    const PlanComparison comparison =
        ComparePlans(PlanInputs{debts, 0, YearMonth{2026, 5}}, kPayoffOrders, false);
    ASSERT_TRUE(comparison.Minimums().Stopped());
    const PlanOutcome& highest = *comparison.Find(HighestRate);
    ASSERT_FALSE(highest.Stopped());
    // Savings against a baseline that stopped are absent, not computed from its figures.
    EXPECT_FALSE(comparison.InterestSaved(highest).has_value());
    EXPECT_FALSE(comparison.MonthsSaved(highest).has_value());
    EXPECT_EQ(comparison.best, HighestRate);
}

}  // namespace
}  // namespace paylode

namespace paylode {
namespace {

// Compares every figure of two outcomes, and their schedules month by month, labelling each
// failure with the order's key.
void ExpectSamePlan(const PlanOutcome& reused, const PlanOutcome& fresh) {
    const std::string order(OrderInfo(fresh.order).key);
    EXPECT_EQ(reused.order, fresh.order) << order;
    EXPECT_EQ(reused.months, fresh.months) << order;
    EXPECT_EQ(reused.totalInterest, fresh.totalInterest) << order;
    EXPECT_EQ(reused.totalPaid, fresh.totalPaid) << order;
    ASSERT_EQ(reused.debts.size(), fresh.debts.size()) << order;
    for (std::size_t i = 0; i < fresh.debts.size(); ++i) {
        EXPECT_EQ(reused.debts[i].payoffMonth, fresh.debts[i].payoffMonth) << order << " debt " << i;
        EXPECT_EQ(reused.debts[i].interest, fresh.debts[i].interest) << order << " debt " << i;
        EXPECT_EQ(reused.debts[i].paid, fresh.debts[i].paid) << order << " debt " << i;
    }
    EXPECT_EQ(reused.payoffSequence, fresh.payoffSequence) << order;
    EXPECT_EQ(reused.remaining, fresh.remaining) << order;
    EXPECT_EQ(reused.Stopped(), fresh.Stopped()) << order;
    ASSERT_EQ(reused.schedule.Months(), fresh.schedule.Months()) << order;
    EXPECT_EQ(reused.schedule.PaymentCount(), fresh.schedule.PaymentCount()) << order;
    for (int month = 1; month <= fresh.schedule.Months(); ++month) {
        const std::span<const PlanPayment> a = reused.schedule.Month(month);
        const std::span<const PlanPayment> b = fresh.schedule.Month(month);
        ASSERT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << order << " month " << month;
    }
}

// A live update writes each comparison over the last one: nothing of a longer, larger or stopped
// comparison may show through in the next.
TEST(PlanComparison, AComparisonWrittenOverTheLastIsTheSameAsAFreshOne) {
    std::vector<PlanDebt> many;
    // Twenty debts of growing balance, with rates cycling from 18 to 24 % and alternating
    // compounding, give a long comparison.
    for (int i = 0; i < 20; ++i) {
        many.push_back(PlanDebt{"Debt " + std::to_string(i), 2000.0 + 37 * i, 70, AnnualRate(18 + i % 7),
                                i % 2 == 0 ? Compounding::Daily : Compounding::Monthly});
    }
    // The minimums of the last debt never pay it: the baseline stops with its figures cleared.
    many.back().minPayment = 1;
    // A one-off payment of 900 in May adds to the large inputs what the small ones lack.
    const PlanInputs large{many, 40, YearMonth{2026, 1}, {OneOffPayment{YearMonth{2026, 5}, 900, "bonus"}}};
    const PlanInputs small{{{"A", 300, 100, AnnualRate(12), Compounding::Monthly},
                            {"B", 400, 50, AnnualRate(0.2), Compounding::Daily}},
                           25,
                           YearMonth{2027, 3}};
    // The small step compares only LowestBalance, so it writes fewer plans over the large step's.
    const std::vector<PayoffOrder> one = {PayoffOrder::LowestBalance};

    // Holds a reference to the inputs so that the step can be told apart by address at the end.
    struct Step {
        const PlanInputs& inputs;
        std::span<const PayoffOrder> orders;
    };
    PlanComparison reused;
    for (const Step& step : {Step{large, kPayoffOrders}, Step{small, one}, Step{large, kPayoffOrders}}) {
        // This overload writes the comparison into reused; the one below builds a new one.
        ComparePlans(step.inputs, step.orders, true, reused);
        const PlanComparison fresh = ComparePlans(step.inputs, step.orders, true);
        EXPECT_EQ(reused.best, fresh.best);
        EXPECT_EQ(reused.budget, fresh.budget);
        EXPECT_EQ(reused.debts, fresh.debts);
        ASSERT_EQ(reused.plans.size(), fresh.plans.size());
        for (std::size_t i = 0; i < fresh.plans.size(); ++i) {
            ExpectSamePlan(reused.plans[i], fresh.plans[i]);
        }
        // Only the large inputs, with their last debt's minimum of 1, stop the baseline.
        EXPECT_EQ(reused.Minimums().Stopped(), &step.inputs == &large);
    }
}

}  // namespace
}  // namespace paylode
