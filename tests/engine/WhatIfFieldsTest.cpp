/*
 * Checks ReadPlanExtra, which turns the extra-amount text into an amount of zero or more. It
 * accepts dollar signs, thousands separators and surrounding spaces, and it reads blank text as 0.
 * Negative, non-numeric or out-of-range text gives no value.
 */
#include "engine/WhatIfFields.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/CaseName.h"

namespace paylode {
namespace {

struct ExtraCase {
    const char* name;
    const char* text;
    std::optional<double> extra;
};

class PlanExtraReading : public ::testing::TestWithParam<ExtraCase> {};

// The plan window's box and the calculator's --extra read the same texts to the same amounts.
TEST_P(PlanExtraReading, ReadsAnAmountOfZeroOrMore) {
    EXPECT_EQ(ReadPlanExtra(GetParam().text), GetParam().extra);
}

// 1e400 is beyond the range of a double, so it is refused as not finite.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanExtraReading,
    ::testing::Values(ExtraCase{"Plain", "100", 100.0}, ExtraCase{"Money", "$1,250.50", 1250.5},
                      ExtraCase{"Zero", "0", 0.0}, ExtraCase{"BlankIsNone", "", 0.0},
                      ExtraCase{"SpacesAreNone", "  \t", 0.0}, ExtraCase{"SpacesAround", " 75 ", 75.0},
                      ExtraCase{"Negative", "-5", std::nullopt}, ExtraCase{"Letters", "abc", std::nullopt},
                      ExtraCase{"NotFinite", "1e400", std::nullopt}),
    test::CaseName());

}  // namespace
}  // namespace paylode
