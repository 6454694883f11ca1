// Promotional rates and one-off payments worked by hand at 12 % a year compounded monthly (1 % a
// month), so every figure can be followed on paper.

#include <gtest/gtest.h>

#include <cmath>

#include "PlanTestSupport.h"
#include "engine/DebtFreePlan.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

constexpr double kCent = 1e-9;  // hand figures are exact to far below a cent
constexpr YearMonth kStart{2026, 1};

using test::Monthly;
using test::MonthTotal;

PlanDebt WithPromo(PlanDebt debt, double rate, YearMonth until) {
    debt.SetPromo(PromoPeriod{AnnualRate(rate), until});
    return debt;
}

PlanOutcome Plan(std::vector<PlanDebt> debts, double extra, PayoffOrder order,
                 std::vector<OneOffPayment> oneOffs = {}) {
    return SimulatePlan(PlanRequest{std::move(debts), extra, kStart, order, true, std::move(oneOffs)});
}

// A card of 1200 (minimum 100) at 0 % until March 2026, then its own 12 %: no interest in January,
// February and March, 1 % of the balance from April on.
TEST(PlanPromoRate, ZeroPercentCardChargesNothingUntilItsEndMonthInclusive) {
    const PlanOutcome plan =
        Plan({WithPromo(Monthly("Card", 1200, 100, 12), 0, YearMonth{2026, 3})}, 0, PayoffOrder::Minimums);

    const auto month = [&](int n) { return plan.schedule.Month(n).front(); };
    EXPECT_EQ(month(1), (PlanPayment{0, 100, 0, 1100, 0, 100}));
    EXPECT_EQ(month(2), (PlanPayment{0, 100, 0, 1000, 0, 100}));
    EXPECT_EQ(month(3), (PlanPayment{0, 100, 0, 900, 0, 100}));
    // April: 9 of interest on 900, then the payment of 100.
    EXPECT_NEAR(month(4).interest, 9, kCent);
    EXPECT_NEAR(month(4).balance, 809, kCent);
    EXPECT_NEAR(month(5).interest, 8.09, kCent);
    EXPECT_NEAR(month(5).balance, 717.09, kCent);
}

// The promotional rate keeps the debt's own compounding: 6 % daily is 30 days at 0.06 / 365.
TEST(PlanPromoRate, PromotionalRateCompoundsAsTheDebtDoes) {
    const PlanOutcome plan = Plan(
        {WithPromo(PlanDebt{"Visa", 1000, 100, AnnualRate(24), Compounding::Daily}, 6, YearMonth{2026, 1})},
        0, PayoffOrder::HighestRate);

    const double january = 1000 * (std::pow(1 + 0.06 / 365, 30) - 1);
    EXPECT_NEAR(plan.schedule.Month(1)[0].interest, january, 1e-9);
    const double owed = 1000 + january - 100;
    EXPECT_NEAR(plan.schedule.Month(2)[0].interest, owed * (std::pow(1 + 0.24 / 365, 30) - 1), 1e-9);
}

// The rate rule holds for the promotional rate too: above 1 a percentage, 1 or less a fraction.
TEST(PlanPromoRate, PromotionalRateIsReadByTheRateRule) {
    const auto firstInterest = [](double promo) {
        return Plan({WithPromo(Monthly("Loan", 1200, 600, 24), promo, kStart)}, 0, PayoffOrder::Minimums)
            .schedule.Month(1)[0]
            .interest;
    };
    EXPECT_NEAR(firstInterest(6), 6, 1e-9);
    EXPECT_NEAR(firstInterest(0.5), 50, 1e-9);
    EXPECT_NEAR(firstInterest(1), 100, 1e-9);
}

TEST(PlanPromoRate, PeriodThatEndedBeforeTheStartChangesNothing) {
    const std::vector<PlanDebt> own = {Monthly("A", 300, 100, 12), Monthly("B", 400, 50, 18)};
    std::vector<PlanDebt> ended = own;
    ended[1] = WithPromo(ended[1], 0, YearMonth{2025, 12});

    const PlanOutcome plain = Plan(own, 25, PayoffOrder::HighestRate);
    const PlanOutcome withEnded = Plan(ended, 25, PayoffOrder::HighestRate);
    EXPECT_EQ(withEnded.months, plain.months);
    EXPECT_EQ(withEnded.totalInterest, plain.totalInterest);
    EXPECT_EQ(withEnded.remaining, plain.remaining);
}

// A (300, minimum 100) and B (400, minimum 50) in order of entry, no extra: a budget of 150, and
// 300 paid once in February.
//   January:  A 303 - 100 = 203; B 404 - 50 = 354.
//   February: A 205.03 - 100 = 105.03; B 357.54 - 50 = 307.54; the 300 pays A's 105.03 and the
//             other 194.97 go on to B, which owes 112.57.
//   March:    B owes 113.6957 after interest and pays it all: the last month.
TEST(PlanOneOff, PaysOffTheTargetAndTheRestCascadesToTheNextDebtInTheSameMonth) {
    const PlanOutcome plan = Plan({Monthly("A", 300, 100, 12), Monthly("B", 400, 50, 12)}, 0,
                                  PayoffOrder::Entry, {OneOffPayment{YearMonth{2026, 2}, 300, "tax refund"}});

    ASSERT_FALSE(plan.Stopped());
    const auto month = [&](int n) { return plan.schedule.Month(n); };
    EXPECT_NEAR(month(1)[0].balance, 203, kCent);
    EXPECT_NEAR(month(1)[1].balance, 354, kCent);
    EXPECT_NEAR(month(2)[0].payment, 205.03, kCent);
    EXPECT_EQ(month(2)[0].balance, 0);
    EXPECT_NEAR(month(2)[1].payment, 50 + 194.97, kCent);
    EXPECT_NEAR(month(2)[1].balance, 112.57, kCent);
    EXPECT_NEAR(MonthTotal(plan, 2), 150 + 300, kCent);
    ASSERT_EQ(month(3).size(), 1u);
    EXPECT_NEAR(month(3)[0].payment, 113.6957, kCent);
    EXPECT_EQ(plan.months, 3);
    EXPECT_EQ(plan.debts[0].payoffMonth, 2);
    EXPECT_EQ(plan.debts[1].payoffMonth, 3);
    EXPECT_NEAR(plan.totalPaid, 700 + plan.totalInterest, kCent);
}

TEST(PlanOneOff, MinimumsBaselineTakesNone) {
    const std::vector<PlanDebt> debts = {Monthly("A", 300, 100, 12), Monthly("B", 400, 50, 12)};
    const PlanOutcome plain = Plan(debts, 0, PayoffOrder::Minimums);
    const PlanOutcome withOneOff =
        Plan(debts, 0, PayoffOrder::Minimums, {OneOffPayment{YearMonth{2026, 2}, 300, "bonus"}});
    EXPECT_EQ(withOneOff.remaining, plain.remaining);
    EXPECT_NEAR(MonthTotal(withOneOff, 2), 150, kCent);
}

// Payments in months the plan does not reach, before its start or after its end, change nothing;
// two in one month add up.
struct OneOffMonthCase {
    friend void PrintTo(const OneOffMonthCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    std::vector<OneOffPayment> oneOffs;
    double februaryTotal;  // paid in all in February
};

class PlanOneOffMonths : public ::testing::TestWithParam<OneOffMonthCase> {};

TEST_P(PlanOneOffMonths, GoIntoTheirOwnMonthOnly) {
    const std::vector<PlanDebt> debts = {Monthly("A", 3000, 100, 12), Monthly("B", 4000, 50, 12)};
    const PlanOutcome plan = Plan(debts, 0, PayoffOrder::Entry, GetParam().oneOffs);
    EXPECT_NEAR(MonthTotal(plan, 2), GetParam().februaryTotal, kCent);
    if (GetParam().februaryTotal == 150) {
        EXPECT_EQ(plan.remaining, Plan(debts, 0, PayoffOrder::Entry).remaining);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Months, PlanOneOffMonths,
    ::testing::Values(OneOffMonthCase{"BeforeTheStart", {OneOffPayment{YearMonth{2025, 12}, 500, ""}}, 150},
                      OneOffMonthCase{"AfterThePlanEnds", {OneOffPayment{YearMonth{2099, 1}, 500, ""}}, 150},
                      OneOffMonthCase{"TwoInOneMonth",
                                      {OneOffPayment{YearMonth{2026, 2}, 200, "refund"},
                                       OneOffPayment{YearMonth{2026, 3}, 1, ""},
                                       OneOffPayment{YearMonth{2026, 2}, 50.5, "gift"}},
                                      400.5}),
    test::CaseName());

// A one-off payment can finish a plan that the budget alone never would: 10,000 at 24 % charges 200
// a month against a budget of 150, unless 9,000 is paid at once in the first month.
TEST(PlanOneOff, CanFinishAPlanThatTheBudgetAloneDoesNot) {
    const std::vector<PlanDebt> debts = {Monthly("Big", 10000, 150, 24)};
    EXPECT_TRUE(Plan(debts, 0, PayoffOrder::HighestRate).Stopped());
    const PlanOutcome plan =
        Plan(debts, 0, PayoffOrder::HighestRate, {OneOffPayment{kStart, 9000, "inheritance"}});
    ASSERT_FALSE(plan.Stopped());
    EXPECT_NEAR(plan.schedule.Month(1)[0].balance, 10200 - 150 - 9000, kCent);
}

}  // namespace
}  // namespace paylode
