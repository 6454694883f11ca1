/*
 * Checks the main window's Edit menu entries (Copy, Cut and Paste) against whichever control holds
 * the focus, reading the results through the application clipboard. Each test fills a control,
 * sets its selection or caret, focuses it and fires a menu action through Trigger. The clipboard
 * is shared by every test in the process, so each test that reads it writes a known text first.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "MainWindowFixture.h"

namespace paylode {
namespace {

// The Edit menu on the main window's controls, through its menu entries.
class EditMenuTest : public MainWindowFixture {
protected:
    // The one application-wide clipboard, the same object that the menu actions read and write.
    QClipboard* clipboard = QGuiApplication::clipboard();

    // The Edit commands act on the focused control, so a focus that failed to move would test the
    // wrong control.
    void Focus(QWidget* control) {
        control->setFocus();
        ASSERT_EQ(window.focusWidget(), control);
    }
    // A disabled entry fails the test here instead of firing with no effect.
    void Trigger(QAction* action) {
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
    }
};

// The clipboard starts as "before", so an empty clipboard afterwards shows that Copy replaced it
// rather than leaving it alone.
TEST_F(EditMenuTest, CopyInAnAmountFieldEmptiesTheClipboard) {
    clipboard->setText(QStringLiteral("before"));
    window.Text3()->setText(QStringLiteral("1500"));
    window.Text3()->selectAll();
    Focus(window.Text3());
    Trigger(window.mnuCopy());
    EXPECT_TRUE(clipboard->text().isEmpty());
    EXPECT_EQ(window.Text3()->text(), QStringLiteral("1500"));
}

TEST_F(EditMenuTest, CopyWithNothingSelectedLeavesEmptyText) {
    clipboard->setText(QStringLiteral("before"));
    window.CreditorBox()->setText(QStringLiteral("Visa"));
    window.CreditorBox()->deselect();
    Focus(window.CreditorBox());
    Trigger(window.mnuCopy());
    EXPECT_TRUE(clipboard->text().isEmpty());
}

// setSelection(4, 5) takes five characters from position 4 of "Visa Gold", which is " Gold", so
// "Visa" remains.
TEST_F(EditMenuTest, CutMovesTheSelectedPartOfTheName) {
    window.CreditorBox()->setText(QStringLiteral("Visa Gold"));
    window.CreditorBox()->setSelection(4, 5);
    Focus(window.CreditorBox());
    Trigger(window.mnuCut());
    EXPECT_EQ(clipboard->text(), QStringLiteral(" Gold"));
    EXPECT_EQ(window.CreditorBox()->text(), QStringLiteral("Visa"));
}

// Selection (0, 2) covers the "14" of "14.1", so "18" replaces it. With no selection and the caret
// at 0, the second paste inserts before "Smith".
TEST_F(EditMenuTest, PasteReplacesTheSelectionOrInsertsAtTheCaret) {
    clipboard->setText(QStringLiteral("18"));
    window.Text7()->setText(QStringLiteral("14.1"));
    window.Text7()->setSelection(0, 2);
    Focus(window.Text7());
    Trigger(window.mnuPaste());
    EXPECT_EQ(window.Text7()->text(), QStringLiteral("18.1"));

    window.Text5()->setText(QStringLiteral("Smith"));
    window.Text5()->setCursorPosition(0);
    Focus(window.Text5());
    Trigger(window.mnuPaste());
    EXPECT_EQ(window.Text5()->text(), QStringLiteral("18Smith"));
}

// With the table focused, neither the clipboard, the cell (1, 1) nor the creditor box takes the
// pasted text.
TEST_F(EditMenuTest, PasteWhileTheTableHasTheFocusChangesNothing) {
    Add({"Visa", "1000", "25", "14.1"});
    clipboard->setText(QStringLiteral("pasted"));
    Focus(window.vsDebtListView());
    Trigger(window.mnuPaste());
    EXPECT_EQ(clipboard->text(), QStringLiteral("pasted"));
    EXPECT_EQ(window.vsDebtList().TextMatrix(1, 1), "Visa");
    EXPECT_FALSE(window.CreditorBox()->text().contains(QStringLiteral("pasted")));
}

TEST_F(EditMenuTest, TheCompoundingListCopiesAndTakesItsShownText) {
    Focus(window.comboComp());
    clipboard->setText(QStringLiteral("Monthly"));
    Trigger(window.mnuPaste());
    EXPECT_EQ(window.comboComp()->currentText(), QStringLiteral("Monthly"));

    // A text that names no item leaves the selection as it was.
    clipboard->setText(QStringLiteral("Weekly"));
    Trigger(window.mnuPaste());
    EXPECT_EQ(window.comboComp()->currentText(), QStringLiteral("Monthly"));

    // Cut copies the text; the fixed list keeps its selection.
    Trigger(window.mnuCut());
    EXPECT_EQ(clipboard->text(), QStringLiteral("Monthly"));
    EXPECT_EQ(window.comboComp()->currentText(), QStringLiteral("Monthly"));
}

// Paste and Cut change the creditor box's text, yet the list still counts as unchanged.
TEST_F(EditMenuTest, TheCommandsDoNotMarkTheListChanged) {
    Focus(window.CreditorBox());
    clipboard->setText(QStringLiteral("Visa"));
    Trigger(window.mnuPaste());
    Trigger(window.mnuCut());
    EXPECT_FALSE(window.DataChanged());
}

}  // namespace
}  // namespace paylode
