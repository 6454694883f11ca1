/*
 * Checks that money written in the program's own form, such as "$1,234.56" and "$(1,234.50)", is
 * shown in a chosen locale's form and read back from it. NumberLocaleOf builds a NumberLocale from
 * a QLocale and, optionally, a currency sign. LocalNumbers turns program text into shown text, and
 * ProgramNumberText turns shown or typed text back into program text for NumericValue to parse.
 * ChosenNumbers sets the program-wide display numbers for the length of one test, which the
 * AmountEdit test needs.
 */
#include "platform/qt/QtNumberLocale.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <optional>
#include <ostream>
#include <string>

#include "platform/NumberFormat.h"
#include "platform/qt/AmountEdit.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

// Shows the program's texts in one locale for the length of a test.
class ChosenNumbers {
public:
    // SetDisplayNumbers changes the display for the whole program, so the destructor puts back the
    // default NumberLocale for later tests; copying is deleted so that reset happens only once.
    explicit ChosenNumbers(const NumberLocale& locale) { SetDisplayNumbers(locale); }
    ~ChosenNumbers() { SetDisplayNumbers(NumberLocale{}); }
    ChosenNumbers(const ChosenNumbers&) = delete;
    ChosenNumbers& operator=(const ChosenNumbers&) = delete;
};

struct QtLocaleCase {
    friend void PrintTo(const QtLocaleCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* locale;
    const char* currency;  // the Preferences' sign, or "" for the locale's own
    const char* money;     // "$1,234.56" as shown
    const char* totals;    // "$(1,234.50)" as shown
    const char* typed;     // the locale's form of 1234.56 typed in a box
};

class QtNumberLocaleTest : public testing::TestWithParam<QtLocaleCase> {};

TEST_P(QtNumberLocaleTest, WritesAndReadsMoneyAsTheLocaleDoes) {
    const QtLocaleCase& c = GetParam();
    const NumberLocale numbers =
        NumberLocaleOf(QLocale(QString::fromUtf8(c.locale)), QString::fromUtf8(c.currency));
    // The shown forms differ from locale to locale in their separators, the place of the sign and
    // the spaces around it.
    EXPECT_EQ(LocalNumbers("$1,234.56", numbers), c.money);
    EXPECT_EQ(LocalNumbers("$(1,234.50)", numbers), c.totals);
    // typed is what a person might type. In fr_FR it uses a plain space where the shown form has
    // U+202F, and both must read as 1234.56.
    const std::optional<double> read = NumericValue(ProgramNumberText(c.typed, numbers));
    ASSERT_TRUE(read.has_value());
    EXPECT_DOUBLE_EQ(*read, 1234.56);
    // Shown text read back gives the same value, so the two directions agree.
    const std::optional<double> shownReadBack = NumericValue(ProgramNumberText(c.money, numbers));
    ASSERT_TRUE(shownReadBack.has_value());
    EXPECT_DOUBLE_EQ(*shownReadBack, 1234.56);
}

// de_DE with "$" keeps the German separators and the sign after the amount, and only puts $ in
// place of €.
INSTANTIATE_TEST_SUITE_P(
    Locales, QtNumberLocaleTest,
    testing::Values(
        QtLocaleCase{"EnUs", "en_US", "", "$1,234.56", "$(1,234.50)", "1,234.56"},
        QtLocaleCase{"C", "C", "", "$1,234.56", "$(1,234.50)", "1,234.56"},
        QtLocaleCase{"DeDe", "de_DE", "", "1.234,56\u00A0€", "(1.234,50)\u00A0€", "1.234,56"},
        QtLocaleCase{"DeDeWithDollar", "de_DE", "$", "1.234,56\u00A0$", "(1.234,50)\u00A0$", "1.234,56 $"},
        QtLocaleCase{"FrFr", "fr_FR", "", "1\u202F234,56\u00A0€", "(1\u202F234,50)\u00A0€", "1 234,56 €"},
        QtLocaleCase{"DeCh", "de_CH", "", "1\u2019234.56\u00A0CHF", "(1\u2019234.50)\u00A0CHF", "1'234.56"},
        QtLocaleCase{"JaJp", "ja_JP", "", "￥1,234.56", "￥(1,234.50)", "￥1,234.56"},
        QtLocaleCase{"EnGb", "en_GB", "", "£1,234.56", "£(1,234.50)", "£1,234.56"}),
    test::CaseName());

TEST(QtNumberLocaleTest, AnAmountBoxShowsAndReadsTheChosenForm) {
    const ChosenNumbers german(NumberLocaleOf(QLocale(QStringLiteral("de_DE"))));
    AmountEdit box;
    box.setText(QStringLiteral("1.234,56"));
    // The box shows the chosen locale's form with the currency sign added.
    EXPECT_EQ(box.DisplayText(), QStringLiteral("1.234,56\u00A0€"));
    box.setText(QStringLiteral("-5"));
    // A negative amount is shown in parentheses with two decimals, while text() keeps the program
    // form "-5".
    EXPECT_EQ(box.DisplayText(), QStringLiteral("(5,00\u00A0€)"));
    EXPECT_EQ(box.text(), QStringLiteral("-5"));
}

}  // namespace
}  // namespace paylode
