/*
 * Tests the conversion between the program's own number text, with "$", comma groups and a decimal
 * point, and a user's number locale. LocalNumbers rewrites program text for display, and
 * ProgramNumberText turns what a user typed back into program text that NumericValue can read.
 * SetDisplayNumbers chooses a locale that a GridTable's DisplayText then applies, while the
 * table's cells keep program text.
 */
#include "platform/NumberLocale.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "platform/GridTable.h"
#include "platform/NumberFormat.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

// The locales as Qt describes them (the Qt layer's test checks that it does).
NumberLocale Locale(const char* decimal, const char* group, const char* currency, bool after) {
    // Builds a locale where a currency after the number is set off by a no-break space and a
    // currency before it by nothing; kPtBr then adds a no-break space after its leading "R$".
    NumberLocale locale;
    locale.decimal = decimal;
    locale.group = group;
    locale.currency = currency;
    locale.currencyAfter = after;
    locale.currencyGap = after ? "\u00A0" : "";
    return locale;
}

// A default NumberLocale leaves program text as it is, as the EnUs cases show, and is what the
// table test sets back.
const NumberLocale kEnUs = NumberLocale{};
const NumberLocale kDeDe = Locale(",", ".", "€", true);
const NumberLocale kFrFr = Locale(",", "\u202F", "€", true);
const NumberLocale kDeCh = Locale(".", "\u2019", "CHF", true);
const NumberLocale kJaJp = Locale(".", ",", "￥", false);
const NumberLocale kPtBr = [] {
    NumberLocale locale = Locale(",", ".", "R$", false);
    locale.currencyGap = "\u00A0";
    return locale;
}();

struct ShownCase {
    friend void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const NumberLocale* locale;
    const char* program;  // a cell or text as the program writes it
    const char* shown;
};

class LocalNumbersTest : public testing::TestWithParam<ShownCase> {};

TEST_P(LocalNumbersTest, ShowsTheProgramsTextInTheLocalesForm) {
    const ShownCase& c = GetParam();
    EXPECT_EQ(LocalNumbers(c.program, *c.locale), c.shown);
}

// In DeDeMoney, "$1,234.56" loses its "$", the comma group becomes ".", the point becomes ",", and
// "€" follows after a no-break space. The currency goes after the closing parenthesis of the
// totals form but inside the accounting one. Numbers without "$" only swap separators. Commas or
// points that are not part of a number are left alone, and so is a "$" with no digits after it.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocalNumbersTest,
    testing::Values(ShownCase{"EnUsMoneyUnchanged", &kEnUs, "$1,234.56", "$1,234.56"},
                    ShownCase{"EnUsTotalsUnchanged", &kEnUs, "$(1,234.50)", "$(1,234.50)"},
                    ShownCase{"EnUsSentenceUnchanged", &kEnUs, "Pay $50.00 more, 13 payments.",
                              "Pay $50.00 more, 13 payments."},
                    ShownCase{"DeDeMoney", &kDeDe, "$1,234.56", "1.234,56\u00A0€"},
                    ShownCase{"DeDeMillions", &kDeDe, "$1,234,567.89", "1.234.567,89\u00A0€"},
                    ShownCase{"DeDeNegativeSign", &kDeDe, "-$12.50", "-12,50\u00A0€"},
                    ShownCase{"DeDeSignAfterCurrency", &kDeDe, "$-12.50", "-12,50\u00A0€"},
                    ShownCase{"DeDeAccountingParentheses", &kDeDe, "($12.50)", "(12,50\u00A0€)"},
                    ShownCase{"DeDeTotalsParentheses", &kDeDe, "$(1,234.50)", "(1.234,50)\u00A0€"},
                    ShownCase{"DeDeAdviceBelowOne", &kDeDe, "$.50", ",50\u00A0€"},
                    ShownCase{"DeDeRate", &kDeDe, "19.9900", "19,9900"},
                    ShownCase{"DeDeRateWithPercent", &kDeDe, "19.99 %", "19,99 %"},
                    ShownCase{"DeDeSentence", &kDeDe, "Pay $1,050.00 more by March 2027.",
                              "Pay 1.050,00\u00A0€ more by March 2027."},
                    ShownCase{"DeDePeriodTextUnchanged", &kDeDe, "13 payments \n( 1 year 1 month)",
                              "13 payments \n( 1 year 1 month)"},
                    ShownCase{"DeDeCommaNotAGroupStays", &kDeDe, "1,5 and 2,50", "1,5 and 2,50"},
                    ShownCase{"DeDeNumberInAWordStays", &kDeDe, "Card A1.5 x", "Card A1.5 x"},
                    ShownCase{"DeDeLoneDollarStays", &kDeDe, "US$ and $ alone", "US$ and $ alone"},
                    ShownCase{"FrFrMoney", &kFrFr, "$1,234.56", "1\u202F234,56\u00A0€"},
                    ShownCase{"DeChMoney", &kDeCh, "$1,234.56", "1\u2019234.56\u00A0CHF"},
                    ShownCase{"JaJpMoney", &kJaJp, "$1,234.56", "￥1,234.56"},
                    ShownCase{"JaJpRateUnchanged", &kJaJp, "19.9900", "19.9900"},
                    ShownCase{"PtBrMoney", &kPtBr, "$1,234.56", "R$\u00A01.234,56"},
                    ShownCase{"PtBrTotals", &kPtBr, "$(1,234.50)", "R$\u00A0(1.234,50)"}),
    test::CaseName());

struct TypedCase {
    friend void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const NumberLocale* locale;
    const char* typed;
    std::optional<double> amount;  // as the entry form reads the result; nothing where it reads none
};

class ProgramNumberTextTest : public testing::TestWithParam<TypedCase> {};

// ProgramNumberText's result is judged by what NumericValue makes of it, so each case fixes the
// amount and not the exact text; the converted text is printed when a check fails.
TEST_P(ProgramNumberTextTest, ReadsTheLocalesFormAndTodays) {
    const TypedCase& c = GetParam();
    const std::optional<double> read = NumericValue(ProgramNumberText(c.typed, *c.locale));
    if (!c.amount) {
        EXPECT_FALSE(read.has_value()) << ProgramNumberText(c.typed, *c.locale);
    } else {
        ASSERT_TRUE(read.has_value()) << ProgramNumberText(c.typed, *c.locale);
        EXPECT_DOUBLE_EQ(*read, *c.amount);
    }
}

// For de-DE, "1,234" reads 1.234, while "$1,234" reads 1234 because the "$" marks the program's
// form. "19.99" reads 19.99 because a point before two digits cannot start a group of three, and
// "1.23,5" is no amount because its group has only two digits. fr-FR accepts a plain space as well
// as the narrow one, and de-CH a plain apostrophe as well as the typographic one.
INSTANTIATE_TEST_SUITE_P(Locales, ProgramNumberTextTest,
                         testing::Values(
                             // The program's own form, read as it always was.
                             TypedCase{"EnUsThousands", &kEnUs, "1,234", 1234},
                             TypedCase{"EnUsMoney", &kEnUs, "$1,234.56", 1234.56},
                             TypedCase{"EnUsGermanFormIsNoAmount", &kEnUs, "1.234,56", std::nullopt},
                             // Texts that read one way only.
                             TypedCase{"DeDeLocaleForm", &kDeDe, "1.234,56", 1234.56},
                             TypedCase{"DeDeLocaleFormWithCurrency", &kDeDe, "1.234,56 €", 1234.56},
                             TypedCase{"DeDeLocaleFormNoBreakSpace", &kDeDe, "1.234,56\u00A0€", 1234.56},
                             TypedCase{"DeDeNegativeLocaleForm", &kDeDe, "-1.234,56 €", -1234.56},
                             TypedCase{"DeDeDecimalComma", &kDeDe, "1234,5", 1234.5},
                             TypedCase{"DeDeProgramForm", &kDeDe, "1,234.56", 1234.56},
                             TypedCase{"DeDeProgramFormWithDollar", &kDeDe, "$1,234.56", 1234.56},
                             TypedCase{"DeDePointWithTwoDecimals", &kDeDe, "19.99", 19.99},
                             TypedCase{"DeDeRateWithComma", &kDeDe, "19,9900", 19.99},
                             // Texts that read both ways with different amounts: the locale's form, unless
                             // "$" says the program's.
                             TypedCase{"DeDeAmbiguousComma", &kDeDe, "1,234", 1.234},
                             TypedCase{"DeDeAmbiguousPoint", &kDeDe, "1.234", 1234},
                             TypedCase{"DeDeAmbiguousMillions", &kDeDe, "1.234.567", 1234567},
                             TypedCase{"DeDeAmbiguousWithDollar", &kDeDe, "$1,234", 1234},
                             TypedCase{"DeDeAmbiguousWithEuro", &kDeDe, "1,234 €", 1.234},
                             TypedCase{"DeDeSameEitherWay", &kDeDe, "1234", 1234},
                             TypedCase{"DeDeGarbageStaysGarbage", &kDeDe, "12,34,5", std::nullopt},
                             TypedCase{"DeDeGroupOfTwoIsNoAmount", &kDeDe, "1.23,5", std::nullopt},
                             TypedCase{"FrFrSpaceGroup", &kFrFr, "1 234,56", 1234.56},
                             TypedCase{"FrFrNarrowSpaceGroup", &kFrFr, "1\u202F234,56 €", 1234.56},
                             TypedCase{"FrFrAmbiguousComma", &kFrFr, "2,500", 2.5},
                             TypedCase{"DeChApostropheGroup", &kDeCh, "1'234.56", 1234.56},
                             TypedCase{"DeChTypographicGroup", &kDeCh, "1\u2019234.56 CHF", 1234.56},
                             TypedCase{"DeChProgramThousands", &kDeCh, "1,234.56", 1234.56},
                             TypedCase{"JaJpYenSign", &kJaJp, "￥1,234", 1234},
                             TypedCase{"JaJpProgramForm", &kJaJp, "1,234.5", 1234.5}),
                         test::CaseName());

// The tables show the chosen form while their cells, which the list file stores, keep the
// program's.
TEST(DisplayNumbersTest, TablesShowTheChosenFormAndKeepTheirCells) {
    // SetDisplayNumbers is not given the table, so the chosen form is state the table reads from
    // elsewhere. It is set back to the default before any check, so later tests see program text,
    // which the last check confirms.
    GridTable table;
    table.SetRows(2);
    table.SetCols(2);
    table.SetFixedRows(1);
    table.SetFixedCols(0);
    table.SetTextMatrix(1, 0, "$1,234.56");
    table.SetTextMatrix(1, 1, "19.9900");
    SetDisplayNumbers(kDeDe);
    const std::string money = table.DisplayText(1, 0);
    const std::string rate = table.DisplayText(1, 1);
    SetDisplayNumbers(NumberLocale{});
    EXPECT_EQ(money, "1.234,56\u00A0€");
    EXPECT_EQ(rate, "19,9900");
    EXPECT_EQ(table.TextMatrix(1, 0), "$1,234.56");
    EXPECT_EQ(table.DisplayText(1, 0), "$1,234.56");
}

}  // namespace
}  // namespace paylode
