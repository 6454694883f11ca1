// What holds for every plan, checked on seeded random debt lists laid out as the main window's
// debt list table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <random>
#include <ranges>

#include "EngineTestSupport.h"
#include "PlanTestSupport.h"
#include "engine/DebtFreePlan.h"
#include "engine/DebtRowText.h"
#include "engine/PlanComparison.h"
#include "engine/PlanDebtList.h"
#include "engine/PlanTarget.h"

namespace paylode {
namespace {

// Amounts of a few thousand summed over a few hundred months: rounding stays far below this.
constexpr double kTolerance = 1e-7;

// Formats with two decimals, as a typed amount would reach the entry form: 1234.5 becomes
// "1234.50". Generated amounts are at most 25000.00, far inside the 32-character buffer.
std::string Amount(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Between 1 and 12 debts as the entry form admits them; every minimum pays its debt within about
// 600 months, so the results table's base pass never stops.
GridTable RandomDebtList(unsigned seed) {
    std::mt19937 random(seed);
    // Every draw comes from the one engine, so a seed always yields the same list.
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<>(low, high)(random);
    };
    GridTable list = test::MakeDebtList({});
    const int count = std::uniform_int_distribution<>(1, 12)(random);
    for (int i = 0; i < count; ++i) {
        // The principal is rounded to cents and the rate to four decimals, the precision of the
        // table's rate cells such as 14.1000.
        const double principal = std::round(uniform(50, 25000) * 100) / 100;
        const double rate = std::round(uniform(1.5, 29.99) * 10000) / 10000;
        // A month's interest with 2 % to spare, since daily compounding charges slightly more than
        // monthly compounding at the same rate.
        const double monthlyInterest = principal * rate / 100 / 12 * 1.02;
        // The payment is a whole amount, at least 1.1 times that interest and never below
        // principal / 500 + 1. Example: 10000 at 20 % gives 10000 × 20 / 100 / 12 × 1.02 = 170 of
        // interest; a factor of 1.1 makes 187, which beats 10000 / 500 + 1 = 21, so the payment is
        // 187.
        const double payment = std::ceil(std::max(monthlyInterest * uniform(1.1, 4), principal / 500 + 1));
        DebtFields fields;
        fields.creditor = "Debt " + std::to_string(i + 1);
        fields.principal = Amount(principal);
        fields.payment = Amount(payment);
        // std::to_string writes six decimals, such as "14.123400".
        fields.rate = std::to_string(rate);
        fields.compounding = random() % 2 == 0 ? "Daily" : "Monthly";
        const ResultOf<DebtRowTexts, DebtFieldError> check = MakeDebtRowTexts(fields);
        // The entry form must accept every generated row, so the list is one the form itself could
        // have built.
        EXPECT_TRUE(check.IsOk());
        AppendDebtRow(list, check.Value());
    }
    return list;
}

class PlanInvariants : public ::testing::TestWithParam<unsigned> {
protected:
    void SetUp() override {
        list = RandomDebtList(GetParam());
        // Reads the table back as the engine does, so every test compares plans built from the
        // cells' text and not from the generator's doubles.
        const ResultOf<PlanDebts> read = ReadPlanDebts(list);
        ASSERT_TRUE(read.IsOk()) << read.Description();
        debts = read.Value().debts;
        // A separate engine, so the extra amount depends only on the seed and not on how many
        // draws the list used.
        std::mt19937 random(GetParam() * 7919u);
        const double extra = std::round(std::uniform_real_distribution<>(0, 400)(random));
        comparison = ComparePlans(PlanInputs{debts, extra, YearMonth{2026, 2}}, kPayoffOrders, true);
    }

    // The table text is kept because the results-table comparison simulates from it directly.
    GridTable list;
    std::vector<PlanDebt> debts;
    PlanComparison comparison;
};

TEST_P(PlanInvariants, EveryMonthButTheLastPaysTheWholeBudget) {
    for (const PlanOutcome& plan : comparison.plans) {
        // The minimums baseline moves neither the extra nor a freed minimum, so it pays less than
        // the budget once any debt is gone.
        if (plan.order == PayoffOrder::Minimums) {
            continue;
        }
        ASSERT_FALSE(plan.Stopped());
        for (int month = 1; month <= plan.schedule.Months(); ++month) {
            const double paid = test::MonthTotal(plan, month);
            // No month pays more than the budget; only the last may pay less, since it pays just
            // what is still owed.
            EXPECT_LE(paid, comparison.budget + kTolerance);
            if (month < plan.schedule.Months()) {
                EXPECT_NEAR(paid, comparison.budget, kTolerance)
                    << OrderInfo(plan.order).key << " month " << month;
            }
        }
    }
}

TEST_P(PlanInvariants, BalancesNeverFallBelowZeroAndFollowInterestAndPayments) {
    for (const PlanOutcome& plan : comparison.plans) {
        std::vector<double> balance;
        for (const PlanDebt& debt : debts) {
            balance.push_back(debt.principal);
        }
        for (int month = 1; month <= plan.schedule.Months(); ++month) {
            for (const PlanPayment& payment : plan.schedule.Month(month)) {
                EXPECT_GE(payment.balance, 0);
                EXPECT_GE(payment.payment, 0);
                // payment.debt indexes the debts in entry order, the same order as `debts`.
                auto& owed = balance[static_cast<std::size_t>(payment.debt)];
                // Each row must equal the tracked balance plus interest minus payment; carrying
                // the row's balance forward checks the chain from month to month, not only each
                // row alone.
                EXPECT_NEAR(owed + payment.interest - payment.payment, payment.balance, kTolerance);
                owed = payment.balance;
            }
        }
        for (const double owed : balance) {
            // Compared exactly: a paid-off debt must reach 0, not a tiny remainder. A debt with no
            // row in later months keeps its last balance here, which must then be 0.
            EXPECT_EQ(owed, 0);
        }
    }
}

TEST_P(PlanInvariants, EachDebtPaysItsPrincipalAndItsInterest) {
    for (const PlanOutcome& plan : comparison.plans) {
        double interest = 0;
        for (std::size_t i = 0; i < debts.size(); ++i) {
            const PlanDebtOutcome& debt = plan.debts[i];
            // A debt pays back its principal plus exactly the interest charged on it: 300 with
            // 4.5753 of interest pays 304.5753.
            EXPECT_NEAR(debt.paid, debts[i].principal + debt.interest, kTolerance);
            interest += debt.interest;
        }
        EXPECT_NEAR(plan.totalInterest, interest, kTolerance);
        // The plan's total paid is checked against the principals plus total interest, apart from
        // the per-debt sums.
        EXPECT_NEAR(plan.totalPaid,
                    plan.totalInterest + std::accumulate(debts.begin(), debts.end(), 0.0,
                                                         [](double sum, const PlanDebt& debt) {
                                                             return sum + debt.principal;
                                                         }),
                    kTolerance);
    }
}

// The results table's "Old" columns come from the payoff engine's base pass: the same debts with
// their minimum payments alone.
TEST_P(PlanInvariants, MinimumsEqualTheResultsTablesOldFigures) {
    // Runs the payoff engine's own simulation from the same table text with RolloverChosen off, so
    // each debt keeps only its minimum.
    test::Calculation reference({});
    reference.debtList = list;
    reference.choices.RolloverChosen = false;
    const PayoffRun run = reference.Simulate();
    ASSERT_FALSE(run.stopMessage.has_value());

    const PlanOutcome& minimums = comparison.Minimums();
    ASSERT_FALSE(minimums.Stopped());
    for (std::size_t i = 0; i < debts.size(); ++i) {
        // The run's debts are counted from 1, so plan debt i is run entry i + 1.
        const DebtEntry& old = run.Debts[i + 1];
        // Payoff month and interest are compared exactly, so the plan must reach the very same
        // doubles as the base pass; only the total paid allows a tolerance.
        EXPECT_EQ(minimums.debts[i].payoffMonth, old.OldPayments) << "debt " << i + 1;
        EXPECT_EQ(minimums.debts[i].interest, old.OldInterest) << "debt " << i + 1;
        EXPECT_NEAR(minimums.debts[i].paid, old.OldTotalPaid, kTolerance) << "debt " << i + 1;
    }
}

TEST_P(PlanInvariants, EveryOrderIsDebtFreeNoLaterAndNoDearerThanTheMinimums) {
    const PlanOutcome& minimums = comparison.Minimums();
    for (const PlanOutcome& plan : comparison.plans) {
        // The minimums plan is among the orders and is compared with itself, which these checks
        // allow.
        EXPECT_LE(plan.months, minimums.months) << OrderInfo(plan.order).key;
        EXPECT_LE(plan.totalInterest, minimums.totalInterest + kTolerance) << OrderInfo(plan.order).key;
        int lastPayoff = 0;
        for (const PlanDebtOutcome& debt : plan.debts) {
            lastPayoff = std::max(lastPayoff, debt.payoffMonth);
        }
        // A plan's months are the month its last debt is paid off.
        EXPECT_EQ(plan.months, lastPayoff);
    }
    ASSERT_TRUE(comparison.best.has_value());
}

// Seeds 1 through 40; the range's end is excluded.
INSTANTIATE_TEST_SUITE_P(SeededLists, PlanInvariants, ::testing::Range(1u, 41u));

// Promotional rates below the debts' own, one-off payments and a month to be debt-free by, drawn
// for the same lists.
class WhatIfInvariants : public PlanInvariants {
protected:
    void SetUp() override {
        PlanInvariants::SetUp();
        // A third engine, so the what-if draws depend only on the seed.
        std::mt19937 random(GetParam() * 104729u);
        const auto uniform = [&](double low, double high) {
            return std::uniform_real_distribution<>(low, high)(random);
        };
        const auto whole = [&](int low, int high) {
            return std::uniform_int_distribution<>(low, high)(random);
        };
        promoted = debts;
        for (PlanDebt& debt : promoted) {
            // About half of the debts get a promotion.
            if (whole(0, 1) == 0) {
                // Half of them at 0 %, the others at a rate between 1 % and the debt's own.
                const double rate = whole(0, 1) == 0 ? 0 : uniform(1.0001, debt.rate.Entered());
                // The promotion's month lies between 3 months before the start and 60 after, so
                // some fall before the plan begins.
                debt.SetPromo(PromoPeriod{AnnualRate(rate), kStart.Plus(whole(-3, 60))});
            }
        }
        // One to four one-off payments of 1 to 5000 in cents, dated from 2 months before the start
        // to 120 after, so some can fall outside the plan's months.
        for (int i = whole(1, 4); i > 0; --i) {
            oneOffs.push_back(OneOffPayment{kStart.Plus(whole(-2, 120)),
                                            std::round(uniform(1, 5000) * 100) / 100, "one-off"});
        }
    }

    PlanOutcome Plan(const std::vector<PlanDebt>& planned, PayoffOrder order, double extra,
                     const std::vector<OneOffPayment>& paidOnce = {}) const {
        return SimulatePlan(PlanRequest{planned, extra, kStart, order, true, paidOnce});
    }

    static constexpr YearMonth kStart{2026, 2};
    std::vector<PlanDebt> promoted;
    std::vector<OneOffPayment> oneOffs;
};

TEST_P(WhatIfInvariants, PromotionalRatesBelowTheDebtsOwnNeverMakeAPlanLaterOrDearer) {
    // Takes the order field of each kOrders entry.
    for (const PayoffOrder order : kOrders | std::views::transform(&PayoffOrderInfo::order)) {
        // Same order and extra, once at the debts' own rates and once with the promotions.
        const PlanOutcome own = Plan(debts, order, comparison.extra);
        const PlanOutcome withPromos = Plan(promoted, order, comparison.extra);
        ASSERT_FALSE(withPromos.Stopped()) << OrderInfo(order).key;
        EXPECT_LE(withPromos.months, own.months) << OrderInfo(order).key;
        EXPECT_LE(withPromos.totalInterest, own.totalInterest + kTolerance) << OrderInfo(order).key;
        EXPECT_LE(withPromos.totalPaid, own.totalPaid + kTolerance) << OrderInfo(order).key;
    }
}

TEST_P(WhatIfInvariants, OneOffPaymentsNeverMakeAPlanLaterAndAreAllPaidOnTopOfTheBudget) {
    for (const PayoffOrder order : kPayoffOrders) {
        // The baseline already carries the promotions, so only the one-off payments differ.
        const PlanOutcome plain = Plan(promoted, order, comparison.extra);
        const PlanOutcome plan = Plan(promoted, order, comparison.extra, oneOffs);
        ASSERT_FALSE(plan.Stopped());
        EXPECT_LE(plan.months, plain.months) << OrderInfo(order).key;
        for (int month = 1; month < plan.months; ++month) {
            double once = 0;
            for (const OneOffPayment& payment : oneOffs) {
                // A one-off counts in the plan month whose calendar month equals its own; one
                // dated outside the plan adds nothing. Example: 100 and 250 dated the same
                // calendar month make that month pay the budget plus 350.
                once += payment.month == plan.CalendarMonth(month) ? payment.amount : 0;
            }
            EXPECT_NEAR(test::MonthTotal(plan, month), comparison.budget + once, kTolerance)
                << OrderInfo(order).key << " month " << month;
        }
    }
}

TEST_P(WhatIfInvariants, TargetExtraIsDebtFreeInTimeAndOneCentLessIsNot) {
    // The inputs carry the promotions and one-offs with no extra; TargetExtra works out the extra
    // itself.
    const PlanInputs inputs{promoted, 0, kStart, oneOffs};
    const int minimumsMonths = Plan(promoted, PayoffOrder::Minimums, 0).months;
    std::mt19937 random(GetParam());
    // The latest possible target is the month the minimums alone finish.
    const int months = std::uniform_int_distribution<>(1, minimumsMonths)(random);
    // Month 1 of a plan is the start month itself: months = 12 gives kStart.Plus(11).
    const YearMonth target = kStart.Plus(months - 1);
    for (const PayoffOrder order : kPayoffOrders) {
        const std::optional<double> extra = TargetExtra(inputs, order, target);
        ASSERT_TRUE(extra.has_value()) << OrderInfo(order).key;
        const PlanOutcome plan = Plan(promoted, order, *extra, oneOffs);
        EXPECT_FALSE(plan.Stopped());
        EXPECT_LE(plan.months, months) << OrderInfo(order).key << " extra " << *extra;
        if (*extra > 0) {
            // One cent less must stop or end after the target, so the extra found is the least to
            // the cent; skipped at zero, where no smaller extra exists.
            const PlanOutcome oneCentLess = Plan(promoted, order, *extra - 0.01, oneOffs);
            EXPECT_TRUE(oneCentLess.Stopped() || oneCentLess.months > months)
                << OrderInfo(order).key << " extra " << *extra << " target month " << months;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SeededLists, WhatIfInvariants, ::testing::Range(1u, 41u));

}  // namespace
}  // namespace paylode
