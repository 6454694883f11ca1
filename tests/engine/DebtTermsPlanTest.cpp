// Plans of debts as lenders define them, worked by hand month by month: minimums that follow the
// balance, rate steps with deferred interest, annual fees, budget changes, yearly one-off payments
// and the orders only the plan knows.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PlanTestSupport.h"
#include "engine/DebtFreePlan.h"
#include "engine/PlanComparison.h"
#include "engine/PlanTarget.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

constexpr double kCent = 1e-9;  // hand figures are exact to far below a cent
constexpr YearMonth kStart{2026, 1};

using test::Monthly;
using test::MonthTotal;

PlanDebt WithRule(PlanDebt debt, MinimumRule::Kind kind, double percent, double floor) {
    debt.terms.minimum = MinimumRule{kind, percent, floor};
    return debt;
}

PlanDebt WithFee(PlanDebt debt, double amount, int month) {
    debt.terms.fee = AnnualFee{amount, month};
    return debt;
}

PlanDebt WithSteps(PlanDebt debt, std::vector<RateStep> steps) {
    debt.terms.steps = std::move(steps);
    return debt;
}

PlanRequest Request(std::vector<PlanDebt> debts, double extra, PayoffOrder order) {
    return PlanRequest{std::move(debts), extra, kStart, order, true};
}

// A card of 850 at 12 % whose minimum is the greater of $25 and 3 % of the balance after interest.
// Month 1: 8.50 of interest, 858.50 owed, 3 % is 25.755. Month 2: 8.32745, 841.07245, 3 % is
// 25.2321735. Month 3: 8.158402765, 823.998679265, 3 % is 24.72: the floor of 25 is paid.
TEST(MinimumRules, PercentOfBalanceFallsToItsFloor) {
    const PlanDebt card = WithRule(Monthly("Card", 850, 40, 12), MinimumRule::Kind::PercentOfBalance, 3, 25);
    const PlanOutcome baseline = SimulatePlan(Request({card}, 0, PayoffOrder::Minimums));

    ASSERT_FALSE(baseline.Stopped());
    const auto month = [&](int n) { return baseline.schedule.Month(n).front(); };
    EXPECT_NEAR(month(1).minimum, 25.755, kCent);
    EXPECT_NEAR(month(1).payment, 25.755, kCent);
    EXPECT_NEAR(month(1).balance, 832.745, kCent);
    EXPECT_NEAR(month(2).minimum, 25.2321735, kCent);
    EXPECT_NEAR(month(2).balance, 815.8402765, kCent);
    EXPECT_NEAR(month(3).interest, 8.158402765, kCent);
    EXPECT_EQ(month(3).minimum, 25);
    EXPECT_NEAR(month(3).balance, 798.998679265, kCent);
    // The fixed minimum of 40 plays no part: the last month pays what is left, below the floor.
    const PlanPayment last = month(baseline.months);
    EXPECT_EQ(last.minimum, 25);
    EXPECT_LT(last.payment, 25);
    EXPECT_EQ(last.balance, 0);

    // The budget is the first month's minimum: once the minimum falls, the rest goes to the card.
    const PlanOutcome ordered = SimulatePlan(Request({card}, 0, PayoffOrder::Entry));
    EXPECT_NEAR(PlanBudget({card}, 0, kStart), 25.755, kCent);
    for (int n = 1; n < ordered.months; ++n) {
        EXPECT_NEAR(MonthTotal(ordered, n), 25.755, 1e-9) << "month " << n;
    }
    EXPECT_EQ(ordered.schedule.Month(3).front().minimum, 25);
    EXPECT_LT(ordered.months, baseline.months);
}

// A card of 1000 at 18 % (1.5 % a month) whose minimum is the month's interest and fees plus 1 % of
// the balance, at least 15, with a fee of 60 every February.
// Month 1: 15 of interest, 1015 owed; minimum 15 + 10.15 = 25.15.
// Month 2: the fee makes 1049.85, interest 15.74775, 1065.59775 owed; minimum 60 + 15.74775 +
// 10.6559775 = 86.4037275.
// Month 3: interest 14.6879103375 on 979.1940225; minimum 14.6879103375 + 9.938819328375.
TEST(MinimumRules, InterestPlusPercentTakesTheMonthsFeeToo) {
    const PlanDebt card = WithFee(
        WithRule(Monthly("Card", 1000, 40, 18), MinimumRule::Kind::InterestPlusPercent, 1, 15), 60, 2);
    const PlanOutcome baseline = SimulatePlan(Request({card}, 0, PayoffOrder::Minimums));

    const auto month = [&](int n) { return baseline.schedule.Month(n).front(); };
    EXPECT_NEAR(month(1).interest, 15, kCent);
    EXPECT_NEAR(month(1).minimum, 25.15, kCent);
    EXPECT_NEAR(month(1).balance, 989.85, kCent);
    EXPECT_EQ(month(1).fee, 0);
    EXPECT_EQ(month(2).fee, 60);
    EXPECT_NEAR(month(2).interest, 15.74775, kCent);
    EXPECT_NEAR(month(2).minimum, 86.4037275, kCent);
    EXPECT_NEAR(month(2).balance, 979.1940225, kCent);
    EXPECT_NEAR(month(3).minimum, 24.626729665875, kCent);
    EXPECT_NEAR(month(3).balance, 969.255203171625, kCent);
    // Fees are counted apart from interest, one for every February the card is open.
    ASSERT_FALSE(baseline.Stopped());
    int februaries = 0;
    for (int n = 1; n <= baseline.months; ++n) {
        februaries += baseline.CalendarMonth(n).month == 2 ? 1 : 0;
        EXPECT_EQ(baseline.schedule.Month(n).front().fee, baseline.CalendarMonth(n).month == 2 ? 60 : 0);
    }
    EXPECT_EQ(baseline.debts[0].fees, 60.0 * februaries);
    EXPECT_EQ(baseline.totalFees, 60.0 * februaries);
    EXPECT_NEAR(baseline.debts[0].paid, 1000 + baseline.debts[0].interest + baseline.debts[0].fees, 1e-6);
}

// February's minimum (86.40) is more than the budget (25.15): it is paid all the same, nothing of
// the budget is left for step 3, and a one-off payment still goes to the debt in full.
TEST(MinimumRules, MinimumsAboveTheBudgetArePaidAndTheOneOffOnTop) {
    const PlanDebt card = WithFee(
        WithRule(Monthly("Card", 1000, 40, 18), MinimumRule::Kind::InterestPlusPercent, 1, 15), 60, 2);
    PlanRequest request = Request({card}, 0, PayoffOrder::Entry);
    request.oneOffs = {OneOffPayment{{2026, 2}, 100, "bonus"}};
    const PlanOutcome plan = SimulatePlan(request);

    EXPECT_NEAR(MonthTotal(plan, 1), 25.15, kCent);
    EXPECT_NEAR(MonthTotal(plan, 2), 86.4037275 + 100, kCent);
    EXPECT_NEAR(plan.schedule.Month(2).front().balance, 1065.59775 - 186.4037275, kCent);
}

struct DeferredCase {
    const char* name;
    Compounding compounding;
    double extra;
    // What is expected: the deferred interest of January to March, charged in April unless the card
    // was paid off by March.
    double deferred;
    bool forgiven;
    int months;
};

class DeferredInterest : public ::testing::TestWithParam<DeferredCase> {};

// A store card of 1200 at 24 %, minimum 100, "no interest if paid in full" until March 2026. Its own
// rate would charge 2 % a month on the balance each month began with: 24 + 22 + 20 = 66 with the
// minimum alone; 24 + 16 + 8 = 48 paying 400 a month, when it is paid off in March; 24 + 17 + 10 = 51
// paying 350, when 150 is still owed in March.
TEST_P(DeferredInterest, IsChargedInTheMonthAfterTheStepUnlessPaidOffByThen) {
    const DeferredCase& c = GetParam();
    PlanDebt card =
        WithSteps(Monthly("Store card", 1200, 100, 24), {RateStep{AnnualRate(0), {2026, 3}, true}});
    card.compounding = c.compounding;
    const PlanOutcome plan = SimulatePlan(Request({card}, c.extra, PayoffOrder::Entry));

    ASSERT_FALSE(plan.Stopped());
    EXPECT_EQ(plan.months, c.months);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(plan.schedule.Month(n).front().interest, 0) << "month " << n;
    }
    ASSERT_EQ(plan.deferredCharges.size(), 1u);
    const DeferredCharge& charge = plan.deferredCharges.front();
    EXPECT_EQ(charge.debt, 0);
    EXPECT_EQ(charge.month, 4);
    EXPECT_NEAR(charge.amount, c.deferred, 1e-9);
    EXPECT_EQ(charge.forgiven, c.forgiven);
    EXPECT_NEAR(plan.debts[0].deferredCharged, c.forgiven ? 0 : c.deferred, 1e-9);
    if (!c.forgiven) {
        // Charged at the start of April, it earns April's interest with the rest of the balance.
        const PlanPayment april = plan.schedule.Month(4).front();
        const double owed = plan.schedule.Month(3).front().balance + c.deferred;
        const double rate = c.compounding == Compounding::Daily ? std::pow(1 + 0.24 / 365, 30) - 1 : 0.02;
        EXPECT_NEAR(april.interest, c.deferred + owed * rate, 1e-9);
        EXPECT_NEAR(plan.debts[0].interest, plan.debts[0].paid - 1200, 1e-9);
    } else {
        EXPECT_EQ(plan.totalInterest, 0);
    }
}

// Daily: each month of the step keeps 30 days of 24 % / 365 compounded on the month's balance.
const double kDailyMonth = std::pow(1 + 0.24 / 365, 30) - 1;

INSTANTIATE_TEST_SUITE_P(
    StoreCard, DeferredInterest,
    ::testing::Values(DeferredCase{"MinimumOnlyCharged", Compounding::Monthly, 0, 66, false, 14},
                      DeferredCase{"StillOwingInItsLastMonthCharged", Compounding::Monthly, 250, 51, false,
                                   4},
                      DeferredCase{"PaidOffInItsLastMonthForgiven", Compounding::Monthly, 300, 48, true, 3},
                      DeferredCase{"DailyCompoundingKeptTheSameWay", Compounding::Daily, 250,
                                   (1200 + 850 + 500) * kDailyMonth, false, 4}),
    test::CaseName());

// Two deferred steps one after the other: the first one's interest is charged when it ends, and the
// second starts again from nothing.
TEST(DeferredInterestSteps, ALaterDeferredStepStartsFromNothing) {
    const PlanDebt card =
        WithSteps(Monthly("Store card", 1000, 100, 12),
                  {RateStep{AnnualRate(0), {2026, 1}, true}, RateStep{AnnualRate(0), {2026, 2}, true}});
    const PlanOutcome plan = SimulatePlan(Request({card}, 0, PayoffOrder::Minimums));
    // January keeps 10 (1 % of 1000); February is charged it, and keeps 1 % of 910; March is
    // charged 9.10 and its own 1 % of 819.10.
    ASSERT_GE(plan.deferredCharges.size(), 2u);
    EXPECT_EQ(plan.deferredCharges[0].month, 2);
    EXPECT_NEAR(plan.deferredCharges[0].amount, 10, kCent);
    EXPECT_FALSE(plan.deferredCharges[0].forgiven);
    EXPECT_NEAR(plan.deferredCharges[1].amount, 9.1, kCent);
    EXPECT_EQ(plan.deferredCharges[1].month, 3);
    EXPECT_NEAR(plan.schedule.Month(2).front().interest, 10, kCent);
    EXPECT_NEAR(plan.schedule.Month(3).front().interest, 9.1 + 8.191, kCent);
}

// Deferred interest built up before a plan made again part way through: charged when its step ends.
TEST(DeferredInterestSteps, InterestCarriedIntoAPlanIsChargedWhenItsStepEnds) {
    PlanDebt card =
        WithSteps(Monthly("Store card", 900, 100, 24), {RateStep{AnnualRate(0), {2026, 2}, true}});
    card.deferredCarried = 66;
    const PlanOutcome plan = SimulatePlan(Request({card}, 0, PayoffOrder::Minimums));
    // January keeps 18 more, February 16: 100 in all charged in March.
    ASSERT_FALSE(plan.deferredCharges.empty());
    EXPECT_EQ(plan.deferredCharges.front().month, 3);
    EXPECT_NEAR(plan.deferredCharges.front().amount, 66 + 18 + 16, kCent);

    const PlanRequest request = Request({card}, 0, PayoffOrder::Minimums);
    EXPECT_NEAR(DeferredInterestAt(request, 1).front(), 84, kCent);
    EXPECT_NEAR(DeferredInterestAt(request, 2).front(), 100, kCent);
    EXPECT_EQ(DeferredInterestAt(request, 3).front(), 0);

    // The next plan, from March, carries February's 100 and charges it in its first month.
    PlanDebt carried = card;
    carried.principal = plan.schedule.Month(2).front().balance;
    carried.deferredCarried = 100;
    PlanRequest next = Request({carried}, 0, PayoffOrder::Minimums);
    next.start = {2026, 3};
    const PlanOutcome replanned = SimulatePlan(next);
    EXPECT_NEAR(replanned.schedule.Month(1).front().interest, plan.schedule.Month(3).front().interest, kCent);
    EXPECT_NEAR(replanned.schedule.Month(1).front().balance, plan.schedule.Month(3).front().balance, kCent);
}

// Rate steps: the first step that lasts until the month holds; after the last, the debt's own rate.
TEST(RateSteps, EachMonthTakesTheFirstStepStillRunning) {
    const PlanDebt loan = WithSteps(Monthly("Loan", 1000, 100, 12),
                                    {RateStep{AnnualRate(0), {2025, 12}}, RateStep{AnnualRate(6), {2026, 2}},
                                     RateStep{AnnualRate(24), {2026, 3}}});
    const PlanOutcome plan = SimulatePlan(Request({loan}, 0, PayoffOrder::Minimums));
    const auto interest = [&](int n) { return plan.schedule.Month(n).front().interest; };
    EXPECT_NEAR(interest(1), 5, kCent);                // 0.5 % of 1000
    EXPECT_NEAR(interest(2), 0.005 * 905, kCent);      // still 6 % in February
    EXPECT_NEAR(interest(3), 0.02 * 809.525, kCent);   // 24 % in March
    EXPECT_NEAR(interest(4), 0.01 * 725.7155, kCent);  // its own 12 % from April
}

// A baseline that never ends says, for each debt, the smallest fixed minimum that would end it: with
// the debt's rate steps counted from the plan's own first month, and for a debt whose rule's minimum
// never catches up with its interest too.
TEST(StoppedBaseline, TheMinimumNeededKeepsThePlansMonthsAndTerms) {
    const PlanDebt promoted =
        WithSteps(Monthly("Promoted", 10000, 150, 24), {RateStep{AnnualRate(0), {2026, 3}}});
    const PlanDebt byRule =
        WithRule(Monthly("By rule", 5000, 30, 24), MinimumRule::Kind::PercentOfBalance, 1, 25);
    const PlanOutcome baseline = SimulatePlan(Request({promoted, byRule}, 0, PayoffOrder::Minimums));

    ASSERT_TRUE(baseline.Stopped());
    ASSERT_EQ(baseline.stop->minimumsNeeded.size(), 2u);
    const std::vector<PlanDebt> debts = {promoted, byRule};
    for (std::size_t i = 0; i < debts.size(); ++i) {
        ASSERT_TRUE(baseline.stop->minimumsNeeded[i].has_value()) << debts[i].creditor;
        const double needed = *baseline.stop->minimumsNeeded[i];
        const auto paysOff = [&](double payment) {
            PlanDebt fixed = debts[i];
            fixed.terms.minimum = MinimumRule{};
            fixed.minPayment = payment;
            return DebtFreeBy(PlanRequest{{fixed}, 0, kStart, PayoffOrder::Minimums, false}, kMaxPlanMonths);
        };
        EXPECT_TRUE(paysOff(needed)) << debts[i].creditor;
        EXPECT_FALSE(paysOff(needed - 0.01)) << debts[i].creditor;
    }
}

// A yearly one-off is paid in its month and every 12 months after, also when its first month lies
// before the plan; a one-off that is not yearly comes once.
TEST(YearlyOneOffs, ArePaidEveryTwelveMonthsFromTheirMonth) {
    PlanRequest request = Request({Monthly("Loan", 5000, 100, 0)}, 0, PayoffOrder::Entry);
    request.oneOffs = {OneOffPayment{{2026, 3}, 500, "bonus", true},
                       OneOffPayment{{2025, 11}, 200, "gift", true}, OneOffPayment{{2026, 4}, 50, "once"}};
    const PlanOutcome plan = SimulatePlan(request);

    EXPECT_EQ(MonthTotal(plan, 1), 100);
    EXPECT_EQ(MonthTotal(plan, 3), 600);   // March 2026
    EXPECT_EQ(MonthTotal(plan, 4), 150);   // April 2026, once
    EXPECT_EQ(MonthTotal(plan, 11), 300);  // November 2026
    EXPECT_EQ(MonthTotal(plan, 15), 600);  // March 2027
    EXPECT_EQ(MonthTotal(plan, 16), 100);  // April 2027: the once is not paid again
    EXPECT_EQ(MonthTotal(plan, 23), 300);  // November 2027
    // By June 2028 (month 30) 30 x 100 + 3 x 500 + 2 x 200 + 50 = 4950 are paid: July pays the last 50.
    EXPECT_EQ(plan.months, 31);
    EXPECT_EQ(MonthTotal(plan, 31), 50);
}

// From a budget change's month on, the extra is its amount; changes come in any order, and one
// dated before the plan holds from its first month.
TEST(BudgetChanges, TheExtraIsTheLatestChangesFromItsMonthOn) {
    PlanRequest request = Request({Monthly("Loan", 4000, 100, 0)}, 50, PayoffOrder::Entry);
    request.budgetChanges = {BudgetChange{{2026, 6}, 0}, BudgetChange{{2026, 4}, 200}};
    const PlanOutcome plan = SimulatePlan(request);
    const std::vector<double> expected = {150, 150, 150, 300, 300, 100, 100};
    for (std::size_t n = 0; n < expected.size(); ++n) {
        EXPECT_EQ(MonthTotal(plan, static_cast<int>(n) + 1), expected[n]) << "month " << n + 1;
    }

    request.budgetChanges.push_back(BudgetChange{{2025, 6}, 400});
    EXPECT_EQ(MonthTotal(SimulatePlan(request), 1), 500);
    // The baseline pays the minimums alone, whatever the extra.
    request.order = PayoffOrder::Minimums;
    EXPECT_EQ(MonthTotal(SimulatePlan(request), 4), 100);
}

// The custom order sends the budget left after the minimums to the debts in the person's order.
TEST(CustomOrder, PaysTheDebtsInThePersonsOrder) {
    PlanRequest request =
        Request({Monthly("A", 300, 10, 0), Monthly("B", 200, 10, 0), Monthly("C", 100, 10, 0)}, 90,
                PayoffOrder::Custom);
    request.customOrder = {1, 2, 0};
    const PlanOutcome plan = SimulatePlan(request);
    // The budget is 120: month 1 pays A 10, B 10 + 90, C 10.
    EXPECT_EQ(plan.schedule.Month(1)[1].payment, 100);
    EXPECT_EQ(plan.payoffSequence, (std::vector<int>{1, 2, 0}));

    // An order that does not name every debt once is the order of entry.
    request.customOrder = {1, 1, 0};
    EXPECT_EQ(SimulatePlan(request).schedule.Month(1)[0].payment, 100);
}

struct RankCase {
    const char* name;
    PayoffOrder order;
    std::vector<int> expected;
};

class NewOrdersRank : public ::testing::TestWithParam<RankCase> {};

// A: 1000 at 0.5 (read as 50 %), B: 4000 at 20 %, C: 2000 at 20 %, D: 1000 at 10 % whose minimum is
// 3 % of the balance, at least 25 (month 1: 3 % of 1008.33 = 30.25), E: 250 at 20 %, minimum 10.
// Interest a year: A 500, B 800, C 400, D 100, E 50. Balance over first minimum: A 20, B 40, C 40,
// D 33.06, E 25.
TEST_P(NewOrdersRank, RankOnceOnTheStartBalancesTiesInEntryOrder) {
    const std::vector<PlanDebt> debts = {
        Monthly("A", 1000, 50, 0.5), Monthly("B", 4000, 100, 20), Monthly("C", 2000, 50, 20),
        WithRule(Monthly("D", 1000, 10, 10), MinimumRule::Kind::PercentOfBalance, 3, 25),
        Monthly("E", 250, 10, 20)};
    EXPECT_EQ(RankDebts(debts, GetParam().order, kStart), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, NewOrdersRank,
    ::testing::Values(RankCase{"HighestRateAfterTheRateRule", PayoffOrder::HighestRate, {0, 1, 2, 4, 3}},
                      RankCase{"HighestInterest", PayoffOrder::HighestInterest, {1, 0, 2, 3, 4}},
                      RankCase{"CashFlowByTheFirstMonthsMinimum", PayoffOrder::CashFlow, {0, 4, 3, 1, 2}},
                      RankCase{"CustomWithoutAnOrderIsEntry", PayoffOrder::Custom, {0, 1, 2, 3, 4}}),
    test::CaseName());

// A 0 % loan A (1000) and a 0 % card B (400) with a fee of 100 every February, minimums 50, extra
// 400: every order costs no interest and takes 3 months, but only the orders that pay B off in
// January save the fee. The least interest and fees wins, not the first order of the table.
TEST(ComparingTerms, FeesCountWithInterestForTheBestPlan) {
    PlanInputs inputs{{Monthly("A", 1000, 50, 0), WithFee(Monthly("B", 400, 50, 0), 100, 2)}, 400, kStart};
    EXPECT_EQ(OrdersToCompare(inputs), std::vector<PayoffOrder>(kNamedOrders.begin(), kNamedOrders.end()));
    PlanComparison comparison = ComparePlans(inputs, OrdersToCompare(inputs), false);
    EXPECT_EQ(comparison.Find(PayoffOrder::HighestRate)->totalFees, 100);
    EXPECT_EQ(comparison.Find(PayoffOrder::LowestBalance)->totalFees, 0);
    EXPECT_EQ(comparison.best, PayoffOrder::LowestBalance);

    // The person's own order is compared too once there is one, after the named orders.
    inputs.customOrder = {1, 0};
    const std::vector<PayoffOrder> orders = OrdersToCompare(inputs);
    ASSERT_EQ(orders.size(), 6u);
    EXPECT_EQ(orders.back(), PayoffOrder::Custom);
    comparison = ComparePlans(inputs, orders, false);
    EXPECT_EQ(comparison.Find(PayoffOrder::Custom)->totalFees, 0);
    EXPECT_EQ(comparison.best, PayoffOrder::LowestBalance);
}

// The extra for a target month, for an order only the plan knows and with a fee that only a plan
// finished before February avoids.
TEST(TargetUnderTerms, FindsTheExtraForTheNewOrders) {
    const PlanInputs inputs{
        {Monthly("A", 1000, 50, 0), WithFee(Monthly("B", 400, 50, 0), 100, 2)}, 0, kStart};
    // Debt-free by February: 1400 + the fee of 100 over two months of 100 and the extra: 650.
    EXPECT_EQ(TargetExtra(inputs, PayoffOrder::HighestInterest, {2026, 2}), 650.0);
    // By January: 1300 of extra, and no fee.
    EXPECT_EQ(TargetExtra(inputs, PayoffOrder::CashFlow, {2026, 1}), 1300.0);
}

// Terms that cannot be planned are refused where they are read.
struct RefusedCase {
    const char* name;
    DebtTerms terms;
};

class RefusedTerms : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedTerms, SayWhyAndForWhichDebt) {
    const Result checked = CheckDebtTerms(GetParam().terms, "Store card");
    ASSERT_TRUE(checked.Failed());
    EXPECT_NE(checked.Error().find("Store card"), std::string::npos) << checked.Error();
}

INSTANTIATE_TEST_SUITE_P(
    Terms, RefusedTerms,
    ::testing::Values(
        RefusedCase{"DeferredStepAtARate", DebtTerms{{}, {RateStep{AnnualRate(5), {2026, 6}, true}}}},
        RefusedCase{"StepsOutOfOrder",
                    DebtTerms{{}, {RateStep{AnnualRate(0), {2026, 6}}, RateStep{AnnualRate(3), {2026, 6}}}}},
        RefusedCase{"PercentAboveAHundred", DebtTerms{{MinimumRule::Kind::PercentOfBalance, 101, 25}}},
        RefusedCase{"NegativeFloor", DebtTerms{{MinimumRule::Kind::InterestPlusPercent, 1, -5}}},
        RefusedCase{"NothingToPay", DebtTerms{{MinimumRule::Kind::PercentOfBalance, 0, 0}}},
        RefusedCase{"FeeMonthThirteen", DebtTerms{{}, {}, AnnualFee{50, 13}}}),
    test::CaseName());

TEST(RefusedTerms, ADeferredStepAtNothingIsPlanned) {
    EXPECT_TRUE(
        CheckDebtTerms(DebtTerms{{}, {RateStep{AnnualRate(0), {2026, 6}, true}}}, "Store card").IsOk());
}

}  // namespace
}  // namespace paylode
