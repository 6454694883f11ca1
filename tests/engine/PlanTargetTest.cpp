// The extra amount that makes a plan debt-free by a month, worked by hand.

#include "engine/PlanTarget.h"

#include <gtest/gtest.h>

#include <cmath>

#include "PlanTestSupport.h"
#include "engine/DebtFreePlan.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

constexpr YearMonth kStart{2026, 1};

using test::Monthly;

int DebtFreeMonth(const PlanInputs& inputs, PayoffOrder order, double extra) {
    const PlanOutcome plan =
        SimulatePlan(PlanRequest{inputs.debts, extra, inputs.start, order, false, inputs.oneOffs});
    return plan.Stopped() ? kMaxPlanMonths + 1 : plan.months;
}

struct TargetCase {
    friend void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    PlanInputs inputs;
    YearMonth target;
    std::optional<double> extra;
};

class PlanTargetByHand : public ::testing::TestWithParam<TargetCase> {};

// The extra found is the one worked out by hand; it is debt-free by the target month, and one cent
// less is not.
TEST_P(PlanTargetByHand, NeedsExactlyTheExtraWorkedOut) {
    const TargetCase& c = GetParam();
    const std::optional<double> extra = TargetExtra(c.inputs, PayoffOrder::HighestRate, c.target);
    ASSERT_EQ(extra.has_value(), c.extra.has_value());
    if (!extra) {
        return;
    }
    EXPECT_DOUBLE_EQ(*extra, *c.extra);
    const int months = c.inputs.start.MonthsUntil(c.target) + 1;
    EXPECT_LE(DebtFreeMonth(c.inputs, PayoffOrder::HighestRate, *extra), months);
    if (*extra > 0) {
        EXPECT_GT(DebtFreeMonth(c.inputs, PayoffOrder::HighestRate, *extra - 0.01), months);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlanTargetByHand,
    ::testing::Values(
        // 1000 at 0 % with a minimum of 100, debt-free in April: 4 × (100 + x) ≥ 1000, so x = 150.
        TargetCase{"ZeroRateInFourMonths", PlanInputs{{Monthly("Loan", 1000, 100, 0)}, 0, kStart},
                   YearMonth{2026, 4}, 150},
        // 1000 at 1 % a month with a minimum of 100, debt-free in February: after January it owes
        // 1010 - 100 - x, and February's 1.01 × (910 - x) ≤ 100 + x gives x ≥ 819.1 / 2.01 =
        // 407.5124..., so 407.52 (407.51 leaves 0.01 × 2.01 short).
        TargetCase{"TwelvePercentInTwoMonths", PlanInputs{{Monthly("Card", 1000, 100, 12)}, 0, kStart},
                   YearMonth{2026, 2}, 407.52},
        // A bonus of 700 in February pays most of it: 4 × 100 + 4x + 700 ≥ 1000 needs nothing more.
        TargetCase{
            "OneOffMakesItNeedless",
            PlanInputs{{Monthly("Loan", 1000, 100, 0)}, 0, kStart, {OneOffPayment{{2026, 2}, 700, "bonus"}}},
            YearMonth{2026, 4}, 0},
        // With a one-off of 400 in March: 4 × (100 + x) + 400 ≥ 1200 needs x = 100.
        TargetCase{
            "OneOffCounted",
            PlanInputs{{Monthly("Loan", 1200, 100, 0)}, 0, kStart, {OneOffPayment{{2026, 3}, 400, ""}}},
            YearMonth{2026, 4}, 100},
        // The minimums pay it off in 10 months: no extra is needed for a later month.
        TargetCase{"MinimumsAreEnough", PlanInputs{{Monthly("Loan", 1000, 100, 0)}, 0, kStart},
                   YearMonth{2027, 6}, 0},
        // 1000 in one month: the whole debt as the extra, less the minimum.
        TargetCase{"TheStartMonthItself", PlanInputs{{Monthly("Loan", 1000, 100, 0)}, 0, kStart}, kStart,
                   900},
        TargetCase{"BeforeTheStartIsImpossible", PlanInputs{{Monthly("Loan", 1000, 100, 0)}, 0, kStart},
                   YearMonth{2025, 12}, std::nullopt}),
    test::CaseName());

// A 0 % car loan and a 24 % store card, debt-free by May: each order's extra is found to the cent,
// its plan debt-free by May and one cent less not.
TEST(PlanTarget, EachOrderGetsItsOwnExtraToTheCent) {
    const PlanInputs inputs{{Monthly("Car", 2000, 200, 0), Monthly("Store", 300, 30, 24)}, 0, kStart};
    const YearMonth may{2026, 5};
    for (const PayoffOrder order : kPayoffOrders) {
        const std::optional<double> extra = TargetExtra(inputs, order, may);
        ASSERT_TRUE(extra.has_value()) << OrderInfo(order).key;
        EXPECT_EQ(std::round(*extra * 100) / 100, *extra) << "whole cents";
        EXPECT_LE(DebtFreeMonth(inputs, order, *extra), 5) << OrderInfo(order).key;
        EXPECT_GT(DebtFreeMonth(inputs, order, *extra - 0.01), 5) << OrderInfo(order).key;
    }
    // Paying the 0 % car first leaves the 24 % card to grow: that order needs more.
    EXPECT_GT(*TargetExtra(inputs, PayoffOrder::Entry, may),
              *TargetExtra(inputs, PayoffOrder::HighestRate, may));
}

TEST(PlanTarget, TheMinimumsBaselineHasNone) {
    const PlanInputs inputs{{Monthly("Loan", 1000, 100, 0)}, 0, kStart};
    EXPECT_FALSE(TargetExtra(inputs, PayoffOrder::Minimums, YearMonth{2030, 1}).has_value());
}

// A month further off than the plan can run is as good as the 1000th month.
TEST(PlanTarget, MonthsBeyondTheLimitCountAsTheLimit) {
    const PlanInputs inputs{{Monthly("Slower", 1001, 1, 0)}, 0, kStart};
    const std::optional<double> extra = TargetExtra(inputs, PayoffOrder::Entry, kStart.Plus(5000));
    ASSERT_TRUE(extra.has_value());
    EXPECT_DOUBLE_EQ(*extra, 0.01);
}

}  // namespace
}  // namespace paylode
