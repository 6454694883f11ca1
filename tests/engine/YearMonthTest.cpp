/*
 * Checks YearMonth month arithmetic across year boundaries and its three text forms. It also
 * checks that ParseIsoMonth accepts a four-digit year, a dash and a two-digit month from 01 to 12.
 */
#include "engine/YearMonth.h"

#include <gtest/gtest.h>

namespace paylode {
namespace {

TEST(YearMonth, PlusCrossesYearsBothWays) {
    EXPECT_EQ((YearMonth{2026, 11}.Plus(2)), (YearMonth{2027, 1}));
    EXPECT_EQ((YearMonth{2026, 1}.Plus(-1)), (YearMonth{2025, 12}));
    // 999 months is 83 years and 3 months, so March 2026 becomes June 2109; a negative count
    // borrows from the year.
    EXPECT_EQ((YearMonth{2026, 3}.Plus(999)), (YearMonth{2109, 6}));
    EXPECT_EQ((YearMonth{2026, 3}.Plus(0)), (YearMonth{2026, 3}));
}

TEST(YearMonth, Texts) {
    EXPECT_EQ(ShortMonthText({2031, 3}), "Mar 2031");
    EXPECT_EQ(LongMonthText({2031, 3}), "March 2031");
    EXPECT_EQ(LongMonthText({2030, 9}), "September 2030");
    EXPECT_EQ(IsoMonthText({2031, 3}), "2031-03");
}

struct IsoCase {
    friend void PrintTo(const IsoCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    std::string text;
    std::optional<YearMonth> month;
};

class IsoMonth : public ::testing::TestWithParam<IsoCase> {};

TEST_P(IsoMonth, ReadsOnlyYearDashMonth) {
    EXPECT_EQ(ParseIsoMonth(GetParam().text), GetParam().month);
}

// Any other shape gives no value rather than a partial read: a month out of range, a one-digit
// month, a trailing day, another separator or empty text.
INSTANTIATE_TEST_SUITE_P(Texts, IsoMonth,
                         ::testing::Values(IsoCase{"Plain", "2026-02", YearMonth{2026, 2}},
                                           IsoCase{"December", "2030-12", YearMonth{2030, 12}},
                                           IsoCase{"MonthZero", "2026-00", std::nullopt},
                                           IsoCase{"MonthThirteen", "2026-13", std::nullopt},
                                           IsoCase{"OneDigitMonth", "2026-2", std::nullopt},
                                           IsoCase{"WithDay", "2026-02-01", std::nullopt},
                                           IsoCase{"Slash", "2026/02", std::nullopt},
                                           IsoCase{"Letters", "20x6-02", std::nullopt},
                                           IsoCase{"Empty", "", std::nullopt}));

}  // namespace
}  // namespace paylode
