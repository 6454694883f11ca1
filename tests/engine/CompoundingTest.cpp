/*
 * Tests the compounding texts and step counts. CompoundingFromText accepts only the exact texts
 * CompoundingText writes, with case and spacing as they are. Each compounding maps to its steps
 * per payment, its periods per year and the other compounding.
 */
#include "engine/Compounding.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/CaseName.h"

namespace paylode {
namespace {

struct TextCase {
    const char* name;
    const char* text;
    // nullopt where the text must be refused.
    std::optional<Compounding> read;
};

class CompoundingTexts : public ::testing::TestWithParam<TextCase> {};

// A different case, a trailing space, an empty text or an unknown word is refused.
TEST_P(CompoundingTexts, OnlyTheListsOwnTextsAreRead) {
    EXPECT_EQ(CompoundingFromText(GetParam().text), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Cases, CompoundingTexts,
                         ::testing::Values(TextCase{"Daily", "Daily", Compounding::Daily},
                                           TextCase{"Monthly", "Monthly", Compounding::Monthly},
                                           TextCase{"LowerCase", "daily", std::nullopt},
                                           TextCase{"Padded", "Monthly ", std::nullopt},
                                           TextCase{"Empty", "", std::nullopt},
                                           TextCase{"Weekly", "Weekly", std::nullopt}),
                         test::CaseName());

TEST(Compounding, TextsReadBackAsTheirCompounding) {
    // Each compounding's text reads back as that same compounding.
    for (const Compounding compounding : {Compounding::Daily, Compounding::Monthly}) {
        EXPECT_EQ(CompoundingFromText(CompoundingText(compounding)), compounding);
    }
    EXPECT_EQ(CompoundingText(Compounding::Daily), "Daily");
    EXPECT_EQ(CompoundingText(Compounding::Monthly), "Monthly");
}

TEST(Compounding, AMonthIsThirtyDailyStepsOrOneMonthlyStep) {
    // A daily payment covers 30 steps, although a daily year has 365 periods.
    EXPECT_EQ(StepsPerPayment(Compounding::Daily), 30);
    EXPECT_EQ(PeriodsPerYear(Compounding::Daily), 365);
    EXPECT_EQ(StepsPerPayment(Compounding::Monthly), 1);
    EXPECT_EQ(PeriodsPerYear(Compounding::Monthly), 12);
    EXPECT_EQ(OtherCompounding(Compounding::Daily), Compounding::Monthly);
    EXPECT_EQ(OtherCompounding(Compounding::Monthly), Compounding::Daily);
}

}  // namespace
}  // namespace paylode
