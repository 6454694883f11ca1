// What holds for every plan of debts with lenders' terms, checked on seeded random lists: minimums
// by rules, rate steps and annual fees.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "PlanTestSupport.h"
#include "engine/DebtFreePlan.h"
#include "engine/PlanComparison.h"

namespace paylode {
namespace {

constexpr double kTolerance = 1e-7;
constexpr YearMonth kStart{2026, 2};

// Between 1 and 8 debts; about a third with a percent rule, a third with interest plus a percent,
// the others fixed; some with an annual fee. Every rule pays more than its debt's interest, so the
// minimums pay each debt off.
std::vector<PlanDebt> RandomDebts(std::mt19937& random) {
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<>(low, high)(random);
    };
    const auto whole = [&](int low, int high) { return std::uniform_int_distribution<>(low, high)(random); };
    std::vector<PlanDebt> debts;
    for (int i = whole(1, 8); i > 0; --i) {
        PlanDebt debt =
            test::Monthly("Debt " + std::to_string(debts.size() + 1), std::round(uniform(100, 15000)), 0,
                          std::round(uniform(3, 29.99) * 100) / 100);
        debt.compounding = whole(0, 1) == 0 ? Compounding::Daily : Compounding::Monthly;
        const double monthlyInterest = debt.principal * debt.rate.Fraction() / 12 * 1.02;
        debt.minPayment = std::ceil(std::max(monthlyInterest * uniform(1.1, 3), debt.principal / 400 + 1));
        switch (whole(0, 2)) {
            case 0:
                debt.terms.minimum =
                    MinimumRule{MinimumRule::Kind::PercentOfBalance,
                                std::ceil(debt.rate.Fraction() / 12 * 100 * 1.02 + uniform(0.5, 2)),
                                std::round(uniform(15, 40))};
                break;
            case 1:
                debt.terms.minimum = MinimumRule{MinimumRule::Kind::InterestPlusPercent,
                                                 std::round(uniform(1, 3)), std::round(uniform(15, 40))};
                break;
            default:
                break;
        }
        // A fee of at most half of what the fixed minimum pays off in a year beyond the interest.
        if (whole(0, 2) == 0) {
            const double room = 6 * (debt.minPayment - monthlyInterest);
            debt.terms.fee = AnnualFee{std::floor(std::min(uniform(10, 99), room) * 100) / 100, whole(1, 12)};
        }
        debts.push_back(std::move(debt));
    }
    return debts;
}

PlanOutcome Plan(const std::vector<PlanDebt>& debts, PayoffOrder order, double extra) {
    return SimulatePlan(PlanRequest{debts, extra, kStart, order, true});
}

std::vector<PayoffOrder> EveryOrder() {
    std::vector<PayoffOrder> orders(kNamedOrders.begin(), kNamedOrders.end());
    orders.push_back(PayoffOrder::Minimums);
    return orders;
}

class TermsInvariants : public ::testing::TestWithParam<unsigned> {
protected:
    void SetUp() override {
        std::mt19937 random(GetParam());
        debts = RandomDebts(random);
        extra = std::round(std::uniform_real_distribution<>(0, 300)(random));
        // Each debt's own rate until a month, then a step whose rate is drawn below it, then its own
        // again: the budget, set in the first month, is the same for all three. Some of the steps of
        // `deferring` defer their interest instead.
        const auto whole = [&](int low, int high) {
            return std::uniform_int_distribution<>(low, high)(random);
        };
        own = debts;
        lowered = debts;
        deferring = debts;
        for (std::size_t i = 0; i < debts.size(); ++i) {
            const YearMonth first = kStart.Plus(whole(0, 24));
            const YearMonth second = first.Plus(whole(1, 36));
            const AnnualRate rate(std::uniform_real_distribution<>(1.0001, debts[i].rate.Entered())(random));
            own[i].terms.steps = {RateStep{debts[i].rate, first}, RateStep{debts[i].rate, second}};
            lowered[i].terms.steps = {RateStep{debts[i].rate, first}, RateStep{rate, second}};
            deferring[i].terms.steps = {
                RateStep{debts[i].rate, first},
                whole(0, 1) == 0 ? RateStep{AnnualRate(0), second, true} : RateStep{rate, second}};
        }
    }

    std::vector<PlanDebt> debts, own, lowered, deferring;
    double extra = 0;
};

TEST_P(TermsInvariants, ALowerStepRateNeverMakesAPlanDearer) {
    for (const PayoffOrder order : EveryOrder()) {
        const PlanOutcome plain = Plan(own, order, extra);
        const PlanOutcome cheaper = Plan(lowered, order, extra);
        ASSERT_FALSE(plain.Stopped()) << OrderInfo(order).key;
        ASSERT_FALSE(cheaper.Stopped()) << OrderInfo(order).key;
        EXPECT_LE(cheaper.Cost(), plain.Cost() + kTolerance) << OrderInfo(order).key;
    }
}

// Steps that charge the debt's own rate are no steps at all.
TEST_P(TermsInvariants, StepsAtTheDebtsOwnRateChangeNothing) {
    for (const PayoffOrder order : EveryOrder()) {
        const PlanOutcome plain = Plan(debts, order, extra);
        const PlanOutcome stepped = Plan(own, order, extra);
        EXPECT_EQ(stepped.months, plain.months) << OrderInfo(order).key;
        EXPECT_EQ(stepped.totalInterest, plain.totalInterest) << OrderInfo(order).key;
        EXPECT_EQ(stepped.totalFees, plain.totalFees) << OrderInfo(order).key;
    }
}

// Each month of an order pays the budget, or the minimums when they come to more, and nothing
// else; each balance follows from the one before, the fee, the interest and the payment.
TEST_P(TermsInvariants, EveryMonthButTheLastPaysTheBudgetOrTheMinimumsIfMore) {
    const double budget = PlanBudget(deferring, extra, kStart);
    for (const PayoffOrder order : EveryOrder()) {
        const PlanOutcome plan = Plan(deferring, order, extra);
        std::vector<double> owed;
        for (const PlanDebt& debt : deferring) {
            owed.push_back(debt.principal);
        }
        for (int month = 1; month <= plan.months; ++month) {
            double minimums = 0;
            for (const PlanPayment& payment : plan.schedule.Month(month)) {
                double& balance = owed[static_cast<std::size_t>(payment.debt)];
                EXPECT_NEAR(balance + payment.fee + payment.interest - payment.payment, payment.balance,
                            kTolerance);
                balance = payment.balance;
                minimums += std::min(payment.minimum, payment.balance + payment.payment);
                EXPECT_GE(payment.payment + kTolerance,
                          std::min(payment.minimum, payment.balance + payment.payment));
            }
            const double paid = test::MonthTotal(plan, month);
            if (order == PayoffOrder::Minimums) {
                EXPECT_NEAR(paid, minimums, kTolerance) << "month " << month;
            } else if (month < plan.months) {
                EXPECT_NEAR(paid, std::max(budget, minimums), kTolerance)
                    << OrderInfo(order).key << " month " << month;
            }
        }
        for (std::size_t i = 0; i < deferring.size(); ++i) {
            EXPECT_NEAR(plan.debts[i].paid,
                        deferring[i].principal + plan.debts[i].interest + plan.debts[i].fees, 1e-6);
        }
    }
}

// A minimum that follows the balance falls as the balance falls: paying only the minimum never ends
// sooner than paying the first month's minimum every month.
TEST_P(TermsInvariants, APercentRuleBaselineNeverEndsSoonerThanItsFirstMinimumFixed) {
    std::vector<PlanDebt> byRule = debts;
    std::vector<PlanDebt> fixed = debts;
    for (std::size_t i = 0; i < debts.size(); ++i) {
        byRule[i].terms = DebtTerms{};
        byRule[i].terms.minimum =
            MinimumRule{MinimumRule::Kind::PercentOfBalance,
                        std::max(3.0, std::ceil(debts[i].rate.Fraction() / 12 * 100 * 1.5)),
                        std::min(25.0, debts[i].minPayment)};
        fixed[i].terms = DebtTerms{};
        fixed[i].minPayment = FirstMonthMinimum(byRule[i], kStart);
    }
    const PlanOutcome rule = Plan(byRule, PayoffOrder::Minimums, 0);
    const PlanOutcome first = Plan(fixed, PayoffOrder::Minimums, 0);
    ASSERT_FALSE(first.Stopped());
    ASSERT_FALSE(rule.Stopped());
    for (std::size_t i = 0; i < debts.size(); ++i) {
        EXPECT_GE(rule.debts[i].payoffMonth, first.debts[i].payoffMonth) << byRule[i].creditor;
        EXPECT_GE(rule.debts[i].interest + kTolerance, first.debts[i].interest) << byRule[i].creditor;
    }
}

INSTANTIATE_TEST_SUITE_P(SeededLists, TermsInvariants, ::testing::Range(1u, 41u));

}  // namespace
}  // namespace paylode
