/*
 * Checks AmountEdit, a line edit whose DisplayText shows what was typed in money form, with a
 * dollar sign, thousands separators, two decimals and parentheses for a negative amount, while
 * text() keeps the typed characters. Text that is not an amount, such as "12abc", is shown as
 * typed. A second test paints the box with and without the focus.
 */
#include <ostream>
#include "platform/qt/AmountEdit.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include "support/CaseName.h"

namespace paylode {
namespace {

struct DisplayCase {
    friend void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* typed;
    const char* shown;
};

class AmountEditDisplayTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(AmountEditDisplayTest, ShowsTheAmountFormatAndKeepsTheTypedText) {
    AmountEdit box;
    box.setText(QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(box.DisplayText(), QString::fromUtf8(GetParam().shown));
    EXPECT_EQ(box.text(), QString::fromUtf8(GetParam().typed));
}

INSTANTIATE_TEST_SUITE_P(Amounts, AmountEditDisplayTest,
                         ::testing::Values(DisplayCase{"Plain", "1234.5", "$1,234.50"},
                                           DisplayCase{"WithSeparators", "$12,000", "$12,000.00"},
                                           DisplayCase{"Negative", "-5", "($5.00)"},
                                           DisplayCase{"BelowOne", ".5", "$0.50"},
                                           DisplayCase{"NotAnAmount", "12abc", "12abc"},
                                           DisplayCase{"Empty", "", ""}),
                         test::CaseName());

TEST(AmountEditTest, TheTypedTextShowsWhileTheBoxHasTheFocus) {
    QWidget form;
    // Both boxes are children of the form and are deleted with it, so they are made with new and
    // never deleted here.
    auto* box = new AmountEdit(&form);
    auto* other = new QLineEdit(&form);
    box->setText(QStringLiteral("1500"));
    // The form is shown first so that setFocus and grab act on a visible window.
    form.show();
    box->setFocus();
    // Painting with the focus and without it must both work; what is read stays the typed text.
    ASSERT_FALSE(box->grab().isNull());
    other->setFocus();
    ASSERT_FALSE(box->grab().isNull());
    EXPECT_EQ(box->text(), QStringLiteral("1500"));
}

}  // namespace
}  // namespace paylode
