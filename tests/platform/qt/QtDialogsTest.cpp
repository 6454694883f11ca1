// The message boxes a person sees: what Escape and the close box answer.
#include "platform/qt/QtDialogs.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>

namespace paylode {
namespace {

// act is what the person does to the open box; answer is what Message must return afterwards.
struct DismissCase {
    friend void PrintTo(const DismissCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    MessageButtons buttons;
    std::function<void(QMessageBox&)> act;
    MessageAnswer answer;
};

class QtDialogsTest : public testing::TestWithParam<DismissCase> {};

TEST_P(QtDialogsTest, AnswersWhatThePersonDid) {
    const DismissCase& c = GetParam();
    bool acted = false;
    // The box runs its own event loop; act on it once it is up.
    QTimer::singleShot(0, [&] {
        // The box Message opened is the active modal widget. If it is missing, ASSERT_NE returns
        // from this lambda only, acted stays false, and the check after Message fails.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // The title is the same whatever the text or buttons.
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Paylode"));
        c.act(*box);
        acted = true;
    });
    QtDialogs dialogs;
    // Message blocks in the box's event loop until act has closed it, then returns the answer.
    EXPECT_EQ(dialogs.Message(nullptr, QStringLiteral("Data has changed"), MessageIcon::Question, c.buttons),
              c.answer);
    // Fails if Message returned without a box ever being shown to act on.
    EXPECT_TRUE(acted);
}

void Escape(QMessageBox& box) {
    // Escape answers with the box's escape button; the cases expect Cancel for YesNoCancel, No for
    // YesNo and Ok for Ok.
    QTest::keyClick(&box, Qt::Key_Escape);
}

void CloseBox(QMessageBox& box) {
    // close() does what the close box in the title bar does.
    box.close();
}

std::function<void(QMessageBox&)> Press(QMessageBox::StandardButton button) {
    // Clicks the box's own standard button, which must be among the buttons the case shows.
    return [button](QMessageBox& box) { box.button(button)->click(); };
}

// The answer has its letter for Alt, underlined on its button; then the button is pressed.
std::function<void(QMessageBox&)> AltKey(QMessageBox::StandardButton button, const QString& caption,
                                         Qt::Key key) {
    return [button, caption, key](QMessageBox& box) {
        QAbstractButton* pressed = box.button(button);
        // The & in the caption marks the letter that is underlined.
        EXPECT_EQ(pressed->text(), caption);
        // For "&Yes" the mnemonic is Alt+Y, so the key in the case must match the marked letter.
        EXPECT_EQ(QKeySequence::mnemonic(pressed->text()), QKeySequence(Qt::ALT | key));
        pressed->click();
    };
}

// For each button set: Escape, the close box, a click on each button, and each Alt key, with the
// answer each must give.
INSTANTIATE_TEST_SUITE_P(
    Cases, QtDialogsTest,
    testing::Values(DismissCase{"EscapeAtYesNoCancelIsCancel", MessageButtons::YesNoCancel, Escape,
                                MessageAnswer::Cancel},
                    DismissCase{"CloseBoxAtYesNoCancelIsCancel", MessageButtons::YesNoCancel, CloseBox,
                                MessageAnswer::Cancel},
                    DismissCase{"YesAtYesNoCancel", MessageButtons::YesNoCancel, Press(QMessageBox::Yes),
                                MessageAnswer::Yes},
                    DismissCase{"NoAtYesNoCancel", MessageButtons::YesNoCancel, Press(QMessageBox::No),
                                MessageAnswer::No},
                    DismissCase{"CancelAtYesNoCancel", MessageButtons::YesNoCancel,
                                Press(QMessageBox::Cancel), MessageAnswer::Cancel},
                    DismissCase{"AltYIsYes", MessageButtons::YesNoCancel,
                                AltKey(QMessageBox::Yes, QStringLiteral("&Yes"), Qt::Key_Y),
                                MessageAnswer::Yes},
                    DismissCase{"AltNIsNo", MessageButtons::YesNoCancel,
                                AltKey(QMessageBox::No, QStringLiteral("&No"), Qt::Key_N), MessageAnswer::No},
                    DismissCase{"AltCIsCancel", MessageButtons::YesNoCancel,
                                AltKey(QMessageBox::Cancel, QStringLiteral("&Cancel"), Qt::Key_C),
                                MessageAnswer::Cancel},
                    DismissCase{"AltNAtYesNoIsNo", MessageButtons::YesNo,
                                AltKey(QMessageBox::No, QStringLiteral("&No"), Qt::Key_N), MessageAnswer::No},
                    DismissCase{"EscapeAtYesNoIsNo", MessageButtons::YesNo, Escape, MessageAnswer::No},
                    DismissCase{"EscapeAtOkIsOk", MessageButtons::Ok, Escape, MessageAnswer::Ok}),
    test::CaseName());

}  // namespace
}  // namespace paylode
