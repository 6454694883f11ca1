// The keyboard reaches every command: mnemonics on menus and buttons, the desktop's standard
// shortcuts, and the keys of the debt table.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <memory>
#include <ostream>
#include <string>

#include "MainWindowFixture.h"
#include "windows/frmDebtCalc.h"

namespace paylode {
namespace {

// The letter after the mnemonic's mark, or nothing.
QChar Mnemonic(const QString& caption) {
    // Only the first '&' counts, and the letter is uppercased so that "&File" and "&find" collide.
    // "E&xit" gives 'X'; a caption ending in '&' gives a null QChar.
    const qsizetype mark = caption.indexOf(u'&');
    return mark >= 0 && mark + 1 < caption.size() ? caption[mark + 1].toUpper() : QChar();
}

// Every caption has a mnemonic, and no two share a letter.
void ExpectDistinctMnemonics(const QStringList& captions, const std::string& where) {
    // A null letter is inserted too, so a second caption without a mnemonic also fails the
    // duplicate check.
    QSet<QChar> letters;
    for (const QString& caption : captions) {
        const QChar letter = Mnemonic(caption);
        EXPECT_FALSE(letter.isNull()) << where << ": " << caption.toStdString();
        EXPECT_FALSE(letters.contains(letter)) << where << ": " << caption.toStdString();
        letters.insert(letter);
    }
}

QStringList MenuCaptions(const QMenu& menu) {
    QStringList captions;
    for (const QAction* action : menu.actions()) {
        // Separators and entries without text have no caption to check.
        if (!action->isSeparator() && !action->text().isEmpty()) {
            captions << action->text();
        }
    }
    return captions;
}

QStringList ButtonCaptions(const QWidget& window) {
    QStringList captions;
    // findChildren searches nested widgets as well. Only visible buttons count, so the window must
    // be shown and hidden buttons may share letters.
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !button->text().isEmpty()) {
            captions << button->text();
        }
    }
    return captions;
}

using KeyboardTest = MainWindowFixture;

TEST_F(KeyboardTest, EveryMenuAndEntryHasItsOwnMnemonic) {
    QStringList bar;
    for (const QAction* menu : window.menuBar()->actions()) {
        bar << menu->text();
        // Each menu's entries are checked on their own, so letters may repeat across different
        // menus; menu() is used without a null check.
        ExpectDistinctMnemonics(MenuCaptions(*menu->menu()), menu->text().toStdString());
    }
    ExpectDistinctMnemonics(bar, "menu bar");
    ExpectDistinctMnemonics(MenuCaptions(*window.sysmenu()), "popup menu");
}

TEST_F(KeyboardTest, EveryButtonOfTheMainAndResultsWindowsHasItsOwnMnemonic) {
    ExpectDistinctMnemonics(ButtonCaptions(window), "main window");

    // A debt is added first so that the results window has a list to work on.
    Add({"Visa", "1500", "45", "18.9"});
    frmDebtCalc results(DebtCalcSetup{window.vsDebtList(), window.Services().engine, dialogs,
                                      QStringLiteral("Home"), QString(), -1},
                        &window);
    results.show();
    ExpectDistinctMnemonics(ButtonCaptions(results), "results window");
}

struct ShortcutCase {
    friend void PrintTo(const ShortcutCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    // Points to an accessor of the main window, so one test body can check every entry.
    QAction* (frmDebReduction::*action)() const;
    QKeySequence keys;
};

class MenuShortcuts : public MainWindowFixture, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(MenuShortcuts, UseTheDesktopsStandardKeys) {
    const ShortcutCase& c = GetParam();
    // Calls the accessor on this fixture's window and requires the exact key sequence.
    EXPECT_EQ((window.*c.action)()->shortcut(), c.keys);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, MenuShortcuts,
    ::testing::Values(
        ShortcutCase{"New", &frmDebReduction::mnuNew, QKeySequence(Qt::CTRL | Qt::Key_N)},
        ShortcutCase{"Open", &frmDebReduction::mnuOpen, QKeySequence(Qt::CTRL | Qt::Key_O)},
        ShortcutCase{"Save", &frmDebReduction::mnuSave, QKeySequence(Qt::CTRL | Qt::Key_S)},
        ShortcutCase{"SaveAs", &frmDebReduction::mnuSaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        ShortcutCase{"Print", &frmDebReduction::mnuPrint, QKeySequence(Qt::CTRL | Qt::Key_P)},
        ShortcutCase{"Exit", &frmDebReduction::mnuExit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        ShortcutCase{"DebtFreePlan", &frmDebReduction::mnuPlan, QKeySequence(Qt::CTRL | Qt::Key_D)},
        ShortcutCase{"HelpContents", &frmDebReduction::mnuHelpContents, QKeySequence(Qt::Key_F1)}),
    [](const ::testing::TestParamInfo<ShortcutCase>& tested) { return std::string(tested.param.name); });

class DebtTableKeys : public MainWindowFixture {
protected:
    // Two debts with the second, Car Loan, selected; focus goes to the table so that the key
    // clicks reach it.
    DebtTableKeys() {
        Add({"Visa", "1500", "45", "18.9"});
        Add({"Car Loan", "12450", "325", "6.5", "Monthly"});
        SelectRow(2);
        window.vsDebtListView()->setFocus();
    }
};

struct LoadKeyCase {
    friend void PrintTo(const LoadKeyCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    Qt::Key key;
};

class LoadKeys : public DebtTableKeys, public ::testing::WithParamInterface<LoadKeyCase> {};

TEST_P(LoadKeys, LoadTheCurrentRowForUpdateAsADoubleClickDoes) {
    // Return, keypad Enter and F2 each load the selected row into the entry boxes, with the
    // payment shown as 325.00.
    QTest::keyClick(window.vsDebtListView(), GetParam().key);

    EXPECT_TRUE(window.InUpdateMode());
    EXPECT_EQ(window.CreditorBox()->text(), QStringLiteral("Car Loan"));
    EXPECT_EQ(window.PaymentBox()->text(), QStringLiteral("325.00"));
    EXPECT_EQ(window.comboComp()->currentText(), QStringLiteral("Monthly"));
}

INSTANTIATE_TEST_SUITE_P(Keys, LoadKeys,
                         ::testing::Values(LoadKeyCase{"Return", Qt::Key_Return},
                                           LoadKeyCase{"Enter", Qt::Key_Enter},
                                           LoadKeyCase{"F2", Qt::Key_F2}),
                         [](const ::testing::TestParamInfo<LoadKeyCase>& tested) {
                             return std::string(tested.param.name);
                         });

TEST_F(DebtTableKeys, DeleteAsksAndDeletesOnlyOnYes) {
    // The first answer is No, which keeps both debts. The second is Yes, which deletes Car Loan
    // and leaves Visa in row 1. VerifyAllShown requires that both queued questions were asked.
    dialogs.ExpectMessage(QStringLiteral(" Are you sure you want to delete Car Loan?"), MessageIcon::Question,
                          MessageButtons::YesNo, MessageAnswer::No);
    QTest::keyClick(window.vsDebtListView(), Qt::Key_Delete);
    EXPECT_EQ(window.DebtCount(), 2);

    dialogs.ExpectMessage(QStringLiteral(" Are you sure you want to delete Car Loan?"), MessageIcon::Question,
                          MessageButtons::YesNo, MessageAnswer::Yes);
    QTest::keyClick(window.vsDebtListView(), Qt::Key_Delete);
    EXPECT_EQ(window.DebtCount(), 1);
    EXPECT_EQ(window.vsDebtList().TextMatrix(1, 1), "Visa");
    dialogs.VerifyAllShown();
}

}  // namespace
}  // namespace paylode
