#include "engine/AnnualRate.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

namespace paylode {
namespace {

struct RateCase {
    const char* name;
    double entered;
    double fraction;
    double percent;
};

class AnnualRateRule : public ::testing::TestWithParam<RateCase> {};

// Above 1 a percentage, 1 or less a fraction: 1 itself is 100 % a year, not 1 %.
TEST_P(AnnualRateRule, ReadsTheEnteredRateOnce) {
    const RateCase& c = GetParam();
    const AnnualRate rate(c.entered);
    EXPECT_EQ(rate.Entered(), c.entered);
    EXPECT_DOUBLE_EQ(rate.Fraction(), c.fraction);
    EXPECT_DOUBLE_EQ(rate.Percent(), c.percent);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnnualRateRule,
                         ::testing::Values(RateCase{"Percentage", 19.99, 0.1999, 19.99},
                                           RateCase{"Fraction", 0.5, 0.5, 50},
                                           RateCase{"OneIsAWholeYear", 1, 1, 100},
                                           RateCase{"JustAboveOneIsAPercentage", 1.5, 0.015, 1.5},
                                           RateCase{"Zero", 0, 0, 0}),
                         test::CaseName());

TEST(AnnualRate, APercentageShowsExactlyAsItWasTyped) {
    // 19.99 / 100 * 100 is not 19.99 in binary; the percentage must not go through the fraction.
    EXPECT_EQ(AnnualRate(19.99).Percent(), 19.99);
    EXPECT_EQ(AnnualRate(0.07).Percent(), 0.07 * 100);
}

TEST(AnnualRate, AStepIsADayOfTheYearOrAMonth) {
    const AnnualRate rate(18.25);
    EXPECT_EQ(rate.PerStep(Compounding::Daily), 0.1825 / 365);
    EXPECT_EQ(rate.PerStep(Compounding::Monthly), 0.1825 / 12);
}

TEST(AnnualRate, RatesAreEqualAsEntered) {
    EXPECT_EQ(AnnualRate(12), AnnualRate(12));
    // The same yearly fraction typed two ways is still two different entries.
    EXPECT_NE(AnnualRate(0.5), AnnualRate(50));
}

TEST(AnnualRate, APercentSignMakesAPercentageWhateverItsSize) {
    EXPECT_DOUBLE_EQ(AnnualRate::Percentage(0.9).Fraction(), 0.009);
    EXPECT_EQ(AnnualRate::Percentage(0.9).Percent(), 0.9);
    EXPECT_TRUE(AnnualRate::Percentage(1).NeedsPercentSign());
    EXPECT_NE(AnnualRate::Percentage(0.5), AnnualRate(0.5));
    // Where the rule reads the number the same way, the sign changes nothing.
    EXPECT_EQ(AnnualRate::Percentage(12), AnnualRate(12));
    EXPECT_EQ(AnnualRate::Percentage(0), AnnualRate(0));
    EXPECT_FALSE(AnnualRate::Percentage(12).NeedsPercentSign());
}

}  // namespace
}  // namespace paylode
