/*
 * Tests number text in both directions. FormatNumber writes a value through a picture pattern, and
 * LeadingNumber, NumericValue, CellAmount and CellNumber read text back with different strictness.
 * PlainNumberText writes a value with only the digits it needs, and PayoffPeriodText builds the
 * payments-and-span label. Most tests are gtest tables whose cases print by name through PrintTo
 * and test::CaseName. The locale test shows that these functions keep a point and comma whatever
 * LC_NUMERIC says, and the last test pins what non-finite values become.
 */
#include <ostream>
#include "platform/NumberFormat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include "support/CaseName.h"

namespace paylode {
namespace {

struct FormatCase {
    friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    double value;
    const char* pattern;
    const char* expected;
};

class FormatNumberTest : public testing::TestWithParam<FormatCase> {};

// In these patterns '0' forces a digit, '#' prints one only when needed, ',' groups in threes, and
// other characters such as "$" and "(" are copied. A section after ';' is used for negatives; with
// one section the minus goes before the whole text, as in -$(1,234.50).
TEST_P(FormatNumberTest, WritesThePattern) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected);
}

// Rounding can leave no minus sign: -0.004 rounds to zero cents and prints $0.00. Digits past the
// pattern's width are still written and grouped, as 1e20 shows, and "0.##" drops an unused
// optional decimal.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatNumberTest,
    testing::Values(FormatCase{"ListMoneyThousands", 1234.5, "$##,###,##0.00", "$1,234.50"},
                    FormatCase{"ListMoneyZero", 0.0, "$##,###,##0.00", "$0.00"},
                    FormatCase{"ListMoneyNegative", -12.5, "$##,###,##0.00", "-$12.50"},
                    FormatCase{"ListMoneyBelowOne", 0.25, "$##,###,##0.00", "$0.25"},
                    FormatCase{"MoneyThousands", 1234.5, "$###,###,##0.00", "$1,234.50"},
                    FormatCase{"MoneyZero", 0.0, "$###,###,##0.00", "$0.00"},
                    FormatCase{"MoneyNegative", -12.5, "$###,###,##0.00", "-$12.50"},
                    FormatCase{"MoneyMillions", 1234567.891, "$###,###,##0.00", "$1,234,567.89"},
                    FormatCase{"MoneyBeyondThePatternDigits", 12345678901.0, "$###,###,##0.00",
                               "$12,345,678,901.00"},
                    FormatCase{"MoneyRoundsHalfCentUp", 2.675000001, "$###,###,##0.00", "$2.68"},
                    // 2.675 is stored just below 2.675, so its correctly rounded cents are 67.
                    FormatCase{"MoneyRoundsTheStoredValue", 2.675, "$###,###,##0.00", "$2.67"},
                    FormatCase{"MoneyTinyNegativeShowsNoMinus", -0.004, "$###,###,##0.00", "$0.00"},
                    FormatCase{"AdviceBelowOne", 0.5, "$#,###,###.00", "$.50"},
                    FormatCase{"AdviceMillions", 1234567.891, "$#,###,###.00", "$1,234,567.89"},
                    FormatCase{"AdviceZero", 0.0, "$#,###,###.00", "$.00"},
                    FormatCase{"TotalsThousands", 1234.5, "$(#,###.00)", "$(1,234.50)"},
                    FormatCase{"TotalsBelowOne", 0.5, "$(#,###.00)", "$(.50)"},
                    FormatCase{"TotalsNegative", -1234.5, "$(#,###.00)", "-$(1,234.50)"},
                    FormatCase{"Rate", 14.1, "##0.0000", "14.1000"},
                    FormatCase{"RateBelowOne", 0.5, "##0.0000", "0.5000"},
                    FormatCase{"RateRounds", 18.99999, "##0.0000", "19.0000"},
                    FormatCase{"PlainMoneyNoSeparators", 1234.5, "########0.00", "1234.50"},
                    FormatCase{"PlainRateNoSeparators", 1234.5, "########0.0000", "1234.5000"},
                    FormatCase{"WholeNumber", 36.0, "##0", "36"},
                    FormatCase{"WholeNumberRounds", 35.6, "#0", "36"},
                    FormatCase{"WholeNumberZero", 0.0, "#0", "0"},
                    FormatCase{"AmountFieldPositive", 1234.5, "$#,##0.00;($#,##0.00)", "$1,234.50"},
                    FormatCase{"AmountFieldNegative", -12.5, "$#,##0.00;($#,##0.00)", "($12.50)"},
                    FormatCase{"AmountFieldZero", 0.0, "$#,##0.00;($#,##0.00)", "$0.00"},
                    FormatCase{"OptionalDecimalsTrimmed", 2.5, "0.##", "2.5"},
                    FormatCase{"Huge", 1e20, "$###,###,##0.00", "$100,000,000,000,000,000,000.00"}),
    test::CaseName());

// Each text is read by three functions at once. LeadingNumber takes only a number at the start
// after blanks and stops at the first character that cannot continue it, giving 0 when none starts
// the text. NumericValue takes the whole text or nothing, allowing "$", grouping commas between
// digits and a sign on either side of "$". CellAmount falls back to the leading number and also
// reads parentheses.
struct ReadCase {
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* text;
    double leadingNumber;
    std::optional<double> numericValue;
    double cellAmount;
};

class NumberReadingTest : public testing::TestWithParam<ReadCase> {};

TEST_P(NumberReadingTest, ReadsTheText) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(LeadingNumber(c.text), c.leadingNumber);
    EXPECT_EQ(NumericValue(c.text), c.numericValue);
    EXPECT_EQ(CellAmount(c.text), c.cellAmount);
}

// Take "1,500": LeadingNumber stops at the comma and gives 1, while NumericValue and CellAmount
// accept a comma between digits and give 1500. Parentheses mean opposite things: "($12.50)" is
// -12.5, but the totals form "$(1,234.50)" stays positive. An exponent that overflows yields 0 or
// nothing, and one that underflows yields 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumberReadingTest,
    testing::Values(
        ReadCase{"Empty", "", 0.0, std::nullopt, 0.0}, ReadCase{"Blanks", "   ", 0.0, std::nullopt, 0.0},
        ReadCase{"Whole", "50", 50.0, 50.0, 50.0}, ReadCase{"BlanksAround", "  12.5  ", 12.5, 12.5, 12.5},
        ReadCase{"TrailingLetters", "50abc", 50.0, std::nullopt, 50.0},
        ReadCase{"Money", "$50", 0.0, 50.0, 50.0}, ReadCase{"Thousands", "1,500", 1.0, 1500.0, 1500.0},
        ReadCase{"MoneyThousands", "$1,234.50", 0.0, 1234.5, 1234.5},
        ReadCase{"NegativeMoney", "-$12.50", 0.0, -12.5, -12.5},
        ReadCase{"SignAfterCurrency", "$-12.50", 0.0, -12.5, -12.5},
        ReadCase{"AccountingNegative", "($12.50)", 0.0, std::nullopt, -12.5},
        ReadCase{"TotalsParenthesesArePositive", "$(1,234.50)", 0.0, std::nullopt, 1234.5},
        ReadCase{"Rate", "14.1000", 14.1, 14.1, 14.1}, ReadCase{"LeadingPoint", ".5", 0.5, 0.5, 0.5},
        ReadCase{"TrailingPoint", "5.", 5.0, 5.0, 5.0}, ReadCase{"PointAlone", ".", 0.0, std::nullopt, 0.0},
        ReadCase{"Sign", "-3", -3.0, -3.0, -3.0}, ReadCase{"PlusSign", "+3", 3.0, 3.0, 3.0},
        ReadCase{"Exponent", "1e3", 1000.0, 1000.0, 1000.0},
        ReadCase{"NegativeExponent", "25E-1", 2.5, 2.5, 2.5},
        ReadCase{"ExponentWithoutDigits", "5e", 5.0, std::nullopt, 5.0},
        ReadCase{"TwoPoints", "1.2.3", 1.2, std::nullopt, 1.2},
        ReadCase{"CommaNotBetweenDigits", "1,", 1.0, std::nullopt, 1.0},
        ReadCase{"SignThenBlank", "- 5", 0.0, std::nullopt, 0.0},
        ReadCase{"PeriodText", "13 payments \n( 1 year 1 month)", 13.0, std::nullopt, 13.0},
        ReadCase{"Word", "Daily", 0.0, std::nullopt, 0.0},
        ReadCase{"Overflow", "1e999", 0.0, std::nullopt, 0.0},
        ReadCase{"Underflow", "1e-999", 0.0, 0.0, 0.0}),
    test::CaseName());

// CellNumber reads accounting and totals parentheses, blanks around them and a minus before the
// totals form. It gives nothing, rather than a leading number, when the text is not wholly an
// amount, as with an unclosed parenthesis or trailing words.
TEST(CellNumberTest, TakesOnlyWholeAmounts) {
    EXPECT_EQ(CellNumber(" ($12.50) "), -12.5);
    EXPECT_EQ(CellNumber("-$(1,234.50)"), -1234.5);
    EXPECT_EQ(CellNumber("$(1,234.50"), std::nullopt);
    EXPECT_EQ(CellNumber("10 payments"), std::nullopt);
    EXPECT_EQ(CellNumber(""), std::nullopt);
}

struct PlainCase {
    friend void PrintTo(const PlainCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    double value;
    const char* expected;
};

class PlainNumberTextTest : public testing::TestWithParam<PlainCase> {};

// PlainNumberText uses no pattern. It writes at most fifteen significant digits, so
// 123456789.123456789 becomes 123456789.123457 and 0.1 + 0.2 becomes 0.3. It uses no exponent even
// for 1e20, drops trailing zeros and writes -0.0 as "0".
TEST_P(PlainNumberTextTest, WritesOnlyTheDigitsNeeded) {
    EXPECT_EQ(PlainNumberText(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, PlainNumberTextTest,
                         testing::Values(PlainCase{"Zero", 0.0, "0"}, PlainCase{"NegativeZero", -0.0, "0"},
                                         PlainCase{"Half", 0.5, "0.5"}, PlainCase{"Negative", -3.0, "-3"},
                                         PlainCase{"Rate", 86.4192, "86.4192"},
                                         PlainCase{"Whole", 250.0, "250"},
                                         PlainCase{"Large", 1e20, "100000000000000000000"},
                                         PlainCase{"BinaryNoise", 0.1 + 0.2, "0.3"},
                                         PlainCase{"Small", 0.000125, "0.000125"},
                                         PlainCase{"FifteenDigits", 123456789.123456789, "123456789.123457"},
                                         PlainCase{"NegativeFraction", -1234.5, "-1234.5"},
                                         PlainCase{"RoundsUpAcrossDigits", 9.9999999999999999, "10"}),
                         test::CaseName());

struct PeriodCase {
    friend void PrintTo(const PeriodCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    long long payments;
    long long years;
    long long months;
    const char* expected;
};

class PayoffPeriodTextTest : public testing::TestWithParam<PeriodCase> {};

// The label is the payment count and a space, then a line break and a parenthesised span when
// years or months are given. "year" is singular for one, but "month" is singular only after a year
// count: 0 years 1 month gives "1 months". Zero or negative spans write the count alone.
TEST_P(PayoffPeriodTextTest, BuildsTheText) {
    const PeriodCase& c = GetParam();
    EXPECT_EQ(PayoffPeriodText(c.payments, c.years, c.months), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PayoffPeriodTextTest,
    testing::Values(PeriodCase{"OneYearOneMonth", 13, 1, 1, "13 payments \n( 1 year 1 month)"},
                    PeriodCase{"OneYearMonths", 14, 1, 2, "14 payments \n( 1 year 2 months)"},
                    PeriodCase{"OneYear", 12, 1, 0, "12 payments \n( 1 year)"},
                    PeriodCase{"YearsOneMonth", 25, 2, 1, "25 payments \n( 2 years 1 month)"},
                    PeriodCase{"YearsMonths", 26, 2, 2, "26 payments \n( 2 years 2 months)"},
                    PeriodCase{"Years", 36, 3, 0, "36 payments \n( 3 years)"},
                    PeriodCase{"Months", 5, 0, 5, "5 payments \n( 5 months)"},
                    PeriodCase{"OneMonthStaysPlural", 1, 0, 1, "1 payments \n( 1 months)"},
                    PeriodCase{"Nothing", 0, 0, 0, "0 payments "},
                    PeriodCase{"NegativeSaving", -13, -1, -1, "-13 payments "}),
    test::CaseName());

// A program with a German number locale must still write and read points and commas the same.
TEST(NumberFormatLocaleTest, IgnoresTheNumericLocale) {
    // The name setlocale returns may be overwritten by the next call, so it is copied into a
    // string before the locale changes.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    const char* german = nullptr;
    // Locale names differ between systems, so the first German name the C library accepts is used.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            german = name;
            break;
        }
    }
    if (german == nullptr) {
        GTEST_SKIP() << "no German locale on this machine";
    }
    // All four calls run while the German locale, whose decimal mark is a comma, is set. The saved
    // locale is put back before any check, so no later test runs under it.
    const std::string money = FormatNumber(1234.5, kMoneyFormat);
    const std::string plain = PlainNumberText(86.4192);
    const double read = CellAmount("$1,234.50");
    const double leading = LeadingNumber("14.1000");
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(money, "$1,234.50");
    EXPECT_EQ(plain, "86.4192");
    EXPECT_EQ(read, 1234.5);
    EXPECT_EQ(leading, 14.1);
}

TEST(NumberFormatTest, NonFiniteValuesDoNotBreakFormatting) {
    // Non-finite values skip the pattern and come out as the bare words inf, -inf and nan.
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), kMoneyFormat), "inf");
    EXPECT_EQ(PlainNumberText(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(FormatNumber(std::nan(""), kMoneyFormat), "nan");
}

}  // namespace
}  // namespace paylode
