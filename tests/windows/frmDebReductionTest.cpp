/*
 * Drives the main debt-entry window through clicks, key presses and its slots, and checks the
 * table's cells, the enabled state of its commands, the focused field and the changed-data flag.
 * The fixture supplies the window, helpers that type or add debts (Type, Add, AddDebts), select
 * rows and read a row's cells, and a scripted dialogs object. Each message box a step is meant to
 * show is announced beforehand with ExpectMessage, together with the answer to give. Parameterised
 * suites cover the entry fields' refused and accepted inputs and the help texts behind two labels.
 */
#include <gtest/gtest.h>
#include <ostream>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "MainWindowFixture.h"
#include "engine/DebtRowText.h"
#include "platform/qt/GridView.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

using Cells = std::vector<std::string>;

// The spaces at both ends are part of the expected message texts.
const QString kClearQuestion = QStringLiteral(" This will clear all payment info, do you want to continue? ");
const QString kSelectFirst = QStringLiteral("Select a row first by clicking on it");
const QString kUpdated = QStringLiteral("Display Update successful! - Click Save to Save Changes");

class MainWindowTest : public MainWindowFixture {
protected:
    // Each of the two checks needs all six commands in its state, so a mix of enabled and disabled
    // commands fails both. One is therefore not the negation of the other.
    bool DebtCommandsEnabled() const {
        return window.cmdView()->isEnabled() && window.cmdPlan()->isEnabled() &&
               window.cmdDelete()->isEnabled() && window.sysmenu()->isEnabled() &&
               window.mnuEditDel()->isEnabled() && window.mnuPlan()->isEnabled();
    }
    bool DebtCommandsDisabled() const {
        return !window.cmdView()->isEnabled() && !window.cmdPlan()->isEnabled() &&
               !window.cmdDelete()->isEnabled() && !window.sysmenu()->isEnabled() &&
               !window.mnuEditDel()->isEnabled() && !window.mnuPlan()->isEnabled();
    }
    // Returns the centre of the row's column-1 cell. visualRect is in viewport coordinates, so the
    // point is meant for mouse events sent to viewport().
    QPoint RowCentre(int row) const {
        GridView* view = window.vsDebtListView();
        return view->visualRect(view->model()->index(row, 1)).center();
    }
};

TEST_F(MainWindowTest, StartsWithAnEmptyLaidOutTableAndItsLists) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Paylode"));
    const GridTable& table = window.vsDebtList();
    // A single row is the header alone. Row() at 0 is the state that later tests treat as no debt
    // selected.
    EXPECT_EQ(table.Rows(), 1);
    EXPECT_EQ(table.Cols(), 10);
    EXPECT_EQ(table.Row(), 0);
    EXPECT_EQ(Row(0), (Cells{" # ", " Creditor ", " Principal Balance  ", "Interest Rate ", " Payment Amt ",
                             "", ""}));
    EXPECT_EQ(table.ColWidth(1), 3200);
    EXPECT_EQ(table.RowHeight(0), 800);
    // Columns 0 to 4 show and 5 to 9 are hidden.
    for (int col = 0; col < 10; ++col) {
        EXPECT_EQ(table.ColHidden(col), col >= 5) << "column " << col;
    }
    ASSERT_EQ(window.comboComp()->count(), 2);
    EXPECT_EQ(window.comboComp()->currentText(), QStringLiteral("Daily"));
    EXPECT_EQ(window.comboComp()->itemText(1), QStringLiteral("Monthly"));
    ASSERT_EQ(window.comboPctPmt()->count(), 100);
    EXPECT_EQ(window.comboPctPmt()->itemText(99), QStringLiteral("99"));
    // An index of -1 means no percentage is chosen yet, even though the list holds 100 entries.
    EXPECT_EQ(window.comboPctPmt()->currentIndex(), -1);
    EXPECT_EQ(window.txtAddPmt()->text(), QStringLiteral("0"));
    EXPECT_FALSE(window.DataChanged());
    EXPECT_TRUE(DebtCommandsDisabled());
    // The ampersand marks the mnemonic letter, so it is removed before comparing captions.
    EXPECT_EQ(window.cmdEnter()->text().remove(u'&'), QStringLiteral("Add"));
    EXPECT_EQ(window.cmdClear()->text().remove(u'&'), QStringLiteral("Clear"));
}

TEST_F(MainWindowTest, MenusHoldEveryEntryInOrder) {
    // Turns a menu into its entry texts, with "-" for each separator and mnemonic ampersands
    // removed, so the whole layout is compared at once.
    const auto entries = [](QMenu* menu) {
        QStringList texts;
        for (QAction* action : menu->actions()) {
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text().remove(u'&'));
        }
        return texts;
    };
    const QList<QAction*> bar = window.menuBar()->actions();
    ASSERT_EQ(bar.size(), 4);
    EXPECT_EQ(entries(bar[0]->menu()), (QStringList{"New", "Open", "-", "Save", "Save As", "-", "Export", "-",
                                                    "Print", "Print Preview", "-", "Exit"}));
    EXPECT_EQ(entries(bar[1]->menu()), (QStringList{"Copy", "-", "Cut", "-", "Delete", "-", "Paste"}));
    // The two answers to a list: the results and the debt-free plan.
    EXPECT_EQ(entries(bar[2]->menu()), (QStringList{"Results", "Debt-Free Plan"}));
    EXPECT_EQ(entries(bar[3]->menu()), (QStringList{"About", "-", "Contents"}));
    // Separators would show as "-", so the two empty strings are entries with no text around
    // Delete Row.
    EXPECT_EQ(entries(window.sysmenu()), (QStringList{"", "Delete Row", ""}));
    EXPECT_EQ(window.mnuNew()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(window.mnuExit()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(window.mnuCut()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
}

TEST_F(MainWindowTest, TheFirstDebtsAreStoredInTheTablesFormats) {
    Add({"Visa", "1000", "25", "14.1", "Daily"});
    // Input with a thousands separator or a dollar sign is accepted. Amounts are stored as
    // currency with two decimals, rates with four decimals, and column 5 starts at $0.00.
    Add({"Bank", "1,234.50", "$30", "7", "Monthly"});
    EXPECT_EQ(Row(1), (Cells{"1", "Visa", "$1,000.00", "14.1000", "$25.00", "$0.00", "Daily"}));
    EXPECT_EQ(Row(2), (Cells{"2", "Bank", "$1,234.50", "7.0000", "$30.00", "$0.00", "Monthly"}));
    EXPECT_TRUE(window.DataChanged());
    EXPECT_TRUE(DebtCommandsEnabled());
    // The debt fields are emptied for the next debt; the list's own fields stay.
    EXPECT_TRUE(window.CreditorBox()->text().isEmpty());
    EXPECT_TRUE(window.Text3()->text().isEmpty());
    EXPECT_TRUE(window.PaymentBox()->text().isEmpty());
    EXPECT_TRUE(window.Text7()->text().isEmpty());
    // The compounding choice is kept from the last debt added rather than reset.
    EXPECT_EQ(window.comboComp()->currentText(), QStringLiteral("Monthly"));
    EXPECT_EQ(window.focusWidget(), window.CreditorBox());
}

struct RefusedCase {
    friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* income;
    const char* creditor;
    const char* principal;
    const char* payment;
    const char* rate;
    const char* message;
    // focus holds the object name of the field expected to hold focus after the refusal, and
    // message the exact error text.
    const char* focus;
};

const char kIncomeMessage[] = "Monthly Income must be numeric and greater than 0!";
const char kRateHigh[] = "APR must be less than 100 ( for example 14.1)";
const char kRateLow[] = "APR must be entered as a decimal number greater than 1, or 0 (for example, 14.1)";

class RefusedFieldTest : public MainWindowTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedFieldTest, ShowsItsMessageFocusesTheFieldAndChangesNothing) {
    const RefusedCase& c = GetParam();
    // An empty income is not refused, so cases with "" as income go on to the checks of the debt
    // fields.
    window.text1()->setText(QString::fromUtf8(c.income));
    Type({c.creditor, c.principal, c.payment, c.rate, "Monthly"});
    dialogs.ExpectMessage(QString::fromUtf8(c.message), MessageIcon::Critical, MessageButtons::Ok);
    window.cmdEnter()->click();

    // A single row means the refused entry added nothing below the header.
    EXPECT_EQ(window.vsDebtList().Rows(), 1);
    EXPECT_FALSE(window.DataChanged());
    EXPECT_TRUE(DebtCommandsDisabled());
    ASSERT_NE(window.focusWidget(), nullptr);
    EXPECT_EQ(window.focusWidget()->objectName(), QString::fromUtf8(c.focus));
    EXPECT_EQ(window.CreditorBox()->text(), QString::fromUtf8(c.creditor));
    EXPECT_EQ(window.Text7()->text(), QString::fromUtf8(c.rate));
    // The faulty text is selected, so that typing replaces it.
    const auto* field = qobject_cast<QLineEdit*>(window.focusWidget());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->selectedText(), field->text());
}

// The rate bounds are shown at four decimals. 99.99996 rounds to 100.0000 and is refused as too
// high; 0.00001 rounds to 0.0000 but is not zero, so it is refused as too low. 1 is refused while
// 1.0001 passes, and an empty or non-numeric rate gets the too-low message.
INSTANTIATE_TEST_SUITE_P(
    EntryForm, RefusedFieldTest,
    ::testing::Values(
        // The income is checked first, even before a missing creditor.
        RefusedCase{"IncomeZero", "0", "", "", "", "", kIncomeMessage, "text1"},
        RefusedCase{"IncomeNegative", "-5", "Visa", "1000", "25", "14.1", kIncomeMessage, "text1"},
        RefusedCase{"IncomeText", "lots", "Visa", "1000", "25", "14.1", kIncomeMessage, "text1"},
        RefusedCase{"CreditorEmpty", "", "", "1000", "25", "14.1", "Please enter Creditor Name", "Text2"},
        RefusedCase{"CreditorOneBlank", "", " ", "1000", "25", "14.1", "Please enter Creditor Name", "Text2"},
        RefusedCase{"PrincipalZero", "", "Visa", "0", "25", "14.1",
                    "Principal Balance must be numeric and greater than 0!", "Text3"},
        RefusedCase{"PrincipalText", "", "Visa", "12abc", "25", "14.1",
                    "Principal Balance must be numeric and greater than 0!", "Text3"},
        RefusedCase{"PaymentEmpty", "", "Visa", "1000", "", "14.1",
                    "Monthly Payment must be numeric and greater than 0!", "text4"},
        RefusedCase{"PaymentNegative", "", "Visa", "1000", "-25", "14.1",
                    "Monthly Payment must be numeric and greater than 0!", "text4"},
        RefusedCase{"RateHundred", "", "Visa", "1000", "25", "100", kRateHigh, "Text7"},
        RefusedCase{"RateRoundsToHundred", "", "Visa", "1000", "25", "99.99996", kRateHigh, "Text7"},
        RefusedCase{"RateHalf", "", "Visa", "1000", "25", "0.5", kRateLow, "Text7"},
        RefusedCase{"RateOne", "", "Visa", "1000", "25", "1", kRateLow, "Text7"},
        RefusedCase{"RateText", "", "Visa", "1000", "25", "abc", kRateLow, "Text7"},
        RefusedCase{"RateEmpty", "", "Visa", "1000", "25", "", kRateLow, "Text7"},
        RefusedCase{"RateAboveZeroRoundingToZero", "", "Visa", "1000", "25", "0.00001", kRateLow, "Text7"},
        // A comma is a thousands separator only before three digits.
        RefusedCase{"PrincipalCommaBeforeTwoDigits", "", "Visa", "1,50", "25", "14.1",
                    "Principal Balance must be numeric and greater than 0!", "Text3"}),
    test::CaseName());

struct AcceptedCase {
    friend void PrintTo(const AcceptedCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* income;
    const char* creditor;
    const char* principal;
    const char* rate;
    // The payment is always "25", so only the creditor, principal and rate stored are compared.
    Cells stored;  // columns 1 to 3
};

class AcceptedFieldTest : public MainWindowTest, public ::testing::WithParamInterface<AcceptedCase> {};

TEST_P(AcceptedFieldTest, IsStoredInTheTablesFormat) {
    const AcceptedCase& c = GetParam();
    window.text1()->setText(QString::fromUtf8(c.income));
    Add({c.creditor, c.principal, "25", c.rate});
    ASSERT_EQ(window.vsDebtList().Rows(), 2);
    const Cells row = Row(1);
    EXPECT_EQ((Cells{row[1], row[2], row[3]}), c.stored);
}

// A rate of 1 or more loses its percent sign (14.1% is stored as 14.1000), one below 1 keeps it
// (0.9000%), and 0.0% is stored as plain 0.0000. Two blanks pass as a creditor while one blank is
// refused. "$2,500" passes as an income.
INSTANTIATE_TEST_SUITE_P(
    EntryForm, AcceptedFieldTest,
    ::testing::Values(
        AcceptedCase{"TwoBlankCreditor", "", "  ", "1000", "14.1", {"  ", "$1,000.00", "14.1000"}},
        AcceptedCase{
            "PrincipalWithSeparator", "", "Visa", "1,234.50", "14.1", {"Visa", "$1,234.50", "14.1000"}},
        AcceptedCase{"RateJustAboveOne", "", "Visa", "1000", "1.0001", {"Visa", "$1,000.00", "1.0001"}},
        AcceptedCase{"RateJustBelowHundred", "", "Visa", "1000", "99.9999", {"Visa", "$1,000.00", "99.9999"}},
        AcceptedCase{"RateWithPercentSign", "", "Visa", "1000", "14.1%", {"Visa", "$1,000.00", "14.1000"}},
        AcceptedCase{"RateBelowOneWithPercentSign",
                     "",
                     "Car loan",
                     "1000",
                     "0.9%",
                     {"Car loan", "$1,000.00", "0.9000%"}},
        AcceptedCase{"RateZero", "", "Family loan", "1000", "0", {"Family loan", "$1,000.00", "0.0000"}},
        AcceptedCase{"RateZeroWithPercentSign",
                     "",
                     "Promo card",
                     "1000",
                     "0.0%",
                     {"Promo card", "$1,000.00", "0.0000"}},
        AcceptedCase{"IncomeGiven", "$2,500", "Visa", "1000", "14.1", {"Visa", "$1,000.00", "14.1000"}}),
    test::CaseName());

// A hundred debts fill rows 1 to 100. The 101st is refused with an information message, yet its
// fields are emptied and the list is still marked changed. Updating an existing row is not
// limited.
TEST_F(MainWindowTest, AHundredDebtsAreTheLimitButUpdatesStillWork) {
    AddDebts(100);
    window.SetDataChanged(false);
    Type({"One Too Many", "500", "20", "9"});
    dialogs.ExpectMessage(QStringLiteral("Limit of 100 entries"), MessageIcon::Information,
                          MessageButtons::Ok);
    window.cmdEnter()->click();
    EXPECT_EQ(window.vsDebtList().Rows(), 101);
    EXPECT_TRUE(window.CreditorBox()->text().isEmpty());
    EXPECT_TRUE(window.DataChanged());

    SelectRow(50);
    // With a row selected, the double-click handler loads that row into the fields and turns Add
    // into Update.
    window.vsDebtList_DblClick();
    window.CreditorBox()->setText(QStringLiteral("Renamed"));
    dialogs.ExpectMessage(kUpdated, MessageIcon::Information, MessageButtons::Ok);
    window.cmdEnter()->click();
    EXPECT_EQ(window.vsDebtList().TextMatrix(50, 1), "Renamed");
}

TEST_F(MainWindowTest, ADoubleClickedRowComesBackForEditingAndUpdateWritesItBack) {
    Add({"Visa", "1000", "25", "14.1"});
    Add({"Bank", "1234.5", "25", "14.1", "Monthly"});
    // The results window may have left a plain additional amount in column 5.
    window.vsDebtList().SetTextMatrix(2, 5, "12");
    window.SetDataChanged(false);

    // A real double-click on the viewport reaches the same handler that tests elsewhere call
    // directly.
    QTest::mouseDClick(window.vsDebtListView()->viewport(), Qt::LeftButton, {}, RowCentre(2));
    EXPECT_EQ(window.cmdEnter()->text().remove(u'&'), QStringLiteral("Update"));
    EXPECT_EQ(window.cmdClear()->text().remove(u'&'), QStringLiteral("Cancel"));
    EXPECT_EQ(window.CreditorBox()->text(), QStringLiteral("Bank"));
    // Loaded amounts come back without the dollar sign or separators, so Update can read them
    // again.
    EXPECT_EQ(window.Text3()->text(), QStringLiteral("1234.50"));
    EXPECT_EQ(window.PaymentBox()->text(), QStringLiteral("25.00"));
    EXPECT_EQ(window.Text7()->text(), QStringLiteral("14.1000"));
    EXPECT_EQ(window.txtAddPmt()->text(), QStringLiteral("12.00"));
    EXPECT_EQ(window.comboComp()->currentText(), QStringLiteral("Monthly"));

    window.PaymentBox()->setText(QStringLiteral("40"));
    // Index 0 is Daily.
    window.comboComp()->setCurrentIndex(0);
    dialogs.ExpectMessage(kUpdated, MessageIcon::Information, MessageButtons::Ok);
    window.cmdEnter()->click();
    EXPECT_EQ(Row(2), (Cells{"2", "Bank", "$1,234.50", "14.1000", "$40.00", "$12.00", "Daily"}));
    EXPECT_EQ(Row(1)[1], "Visa");
    EXPECT_EQ(window.cmdEnter()->text().remove(u'&'), QStringLiteral("Add"));
    EXPECT_EQ(window.cmdClear()->text().remove(u'&'), QStringLiteral("Clear"));
    EXPECT_TRUE(window.DataChanged());

    // The amount of the row loaded last goes with the next debt added.
    Add({"Store", "300", "10", "20"});
    // The additional amount stays in txtAddPmt after the update, so the new row takes $12.00 in
    // column 5 as well.
    EXPECT_EQ(Row(3)[5], "$12.00");
}

// A rate of 1 % or less comes back with its percent sign, so that Update does not refuse it or
// read it as a fraction.
TEST_F(MainWindowTest, ARateBelowOnePercentComesBackForEditingWithItsSign) {
    Add({"Car loan", "12000", "250", "0.9%", "Monthly"});
    SelectRow(1);
    window.vsDebtList_DblClick();
    EXPECT_EQ(window.Text7()->text(), QStringLiteral("0.9000%"));
    window.PaymentBox()->setText(QStringLiteral("300"));
    dialogs.ExpectMessage(kUpdated, MessageIcon::Information, MessageButtons::Ok);
    window.cmdEnter()->click();
    EXPECT_EQ(Row(1)[3], "0.9000%");
    EXPECT_EQ(Row(1)[4], "$300.00");
}

// Row 33000 lies beyond 32767, the largest signed 16-bit value. Each item's tab-separated texts
// fill columns 0 to 6 in order.
TEST_F(MainWindowTest, AnUpdateReachesARowBeyondSixteenBitsOfAnOpenedList) {
    GridTable& table = window.vsDebtList();
    table.BeginUpdate();
    for (int i = 1; i <= 33000; ++i) {
        table.AddItem(std::to_string(i) + "\tDebt " + std::to_string(i) +
                      "\t$1.00\t2.0000\t$1.00\t$0.00\tDaily");
    }
    table.EndUpdate();
    SelectRow(33000);
    window.vsDebtList_DblClick();
    window.CreditorBox()->setText(QStringLiteral("Last"));
    dialogs.ExpectMessage(kUpdated, MessageIcon::Information, MessageButtons::Ok);
    window.cmdEnter()->click();
    EXPECT_EQ(table.TextMatrix(33000, 1), "Last");
}

// No row was selected after the Add, so the handler leaves the fields empty and the caption stays
// Add.
TEST_F(MainWindowTest, ADoubleClickWithoutASelectedRowDoesNothing) {
    Add({"Visa", "1000", "25", "14.1"});
    window.vsDebtList_DblClick();
    EXPECT_EQ(window.cmdEnter()->text().remove(u'&'), QStringLiteral("Add"));
    EXPECT_TRUE(window.CreditorBox()->text().isEmpty());
}

TEST_F(MainWindowTest, CancelEmptiesTheFieldsWithoutAsking) {
    AddDebts(1);
    SelectRow(1);
    window.vsDebtList_DblClick();
    // The flag is cleared after loading. Cancel must then show no message (none is scripted) and
    // leave the list unchanged.
    window.SetDataChanged(false);
    window.cmdClear()->click();
    EXPECT_TRUE(window.CreditorBox()->text().isEmpty());
    EXPECT_TRUE(window.Text3()->text().isEmpty());
    EXPECT_EQ(window.vsDebtList().Rows(), 2);
    EXPECT_FALSE(window.InUpdateMode());
    EXPECT_FALSE(window.DataChanged());
}

TEST_F(MainWindowTest, ClearAnsweredNoChangesNothing) {
    AddDebts(2);
    window.SetDataChanged(false);
    window.CreditorBox()->setText(QStringLiteral("typed"));
    // The scripted No answer makes the clear do nothing: the rows, the typed text and the flag all
    // stay.
    dialogs.ExpectMessage(kClearQuestion, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No);
    window.cmdClear()->click();
    EXPECT_EQ(window.vsDebtList().Rows(), 3);
    EXPECT_EQ(window.CreditorBox()->text(), QStringLiteral("typed"));
    EXPECT_FALSE(window.DataChanged());
}

TEST_F(MainWindowTest, ClearAnsweredYesEmptiesTheListAndKeepsTheNameIncomeAndCommands) {
    AddDebts(2);
    window.Text5()->setText(QStringLiteral("Smith"));
    window.text1()->setText(QStringLiteral("3000"));
    window.CreditorBox()->setText(QStringLiteral("typed"));
    window.SetDataChanged(false);
    dialogs.ExpectMessage(kClearQuestion, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes);
    window.cmdClear()->click();
    EXPECT_EQ(window.vsDebtList().Rows(), 1);
    // Only the header row is left, in its original texts.
    EXPECT_EQ(Row(0)[1], " Creditor ");
    EXPECT_TRUE(window.CreditorBox()->text().isEmpty());
    EXPECT_EQ(window.Text5()->text(), QStringLiteral("Smith"));
    EXPECT_EQ(window.text1()->text(), QStringLiteral("3000"));
    // The debt commands stay enabled even though the list is now empty.
    EXPECT_TRUE(window.cmdView()->isEnabled());
    EXPECT_TRUE(window.DataChanged());
    // Numbering starts again.
    AddDebts(1);
    // Numbering starts again at 1 for the next added debt.
    EXPECT_EQ(Row(1)[0], "1");
}

TEST_F(MainWindowTest, DeletingTheOnlyDebtDisablesTheDebtCommands) {
    AddDebts(1);
    window.SetDataChanged(false);
    // A left click on the row selects it (Row() becomes 1) and enables Delete in the Edit menu.
    QTest::mouseClick(window.vsDebtListView()->viewport(), Qt::LeftButton, {}, RowCentre(1));
    ASSERT_EQ(window.vsDebtList().Row(), 1);
    ASSERT_TRUE(window.mnuEditDel()->isEnabled());
    // AddDebts names its rows "Creditor 1", "Creditor 2" and so on, so the question names the
    // selected row's creditor.
    dialogs.ExpectMessage(QStringLiteral(" Are you sure you want to delete Creditor 1?"),
                          MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes);
    window.mnuEditDel()->trigger();
    EXPECT_EQ(window.vsDebtList().Rows(), 1);
    EXPECT_TRUE(DebtCommandsDisabled());
    EXPECT_TRUE(window.DataChanged());
}

TEST_F(MainWindowTest, DeleteAnsweredNoKeepsTheRow) {
    AddDebts(2);
    window.SetDataChanged(false);
    SelectRow(2);
    dialogs.ExpectMessage(QStringLiteral(" Are you sure you want to delete Creditor 2?"),
                          MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No);
    window.cmdDelete()->click();
    EXPECT_EQ(window.vsDebtList().Rows(), 3);
    EXPECT_FALSE(window.DataChanged());
}

TEST_F(MainWindowTest, DeleteWithoutASelectedRowAsksForOne) {
    AddDebts(2);
    dialogs.ExpectMessage(kSelectFirst, MessageIcon::Information, MessageButtons::Ok);
    window.cmdDelete()->click();
    EXPECT_EQ(window.vsDebtList().Rows(), 3);
}

TEST_F(MainWindowTest, NumbersStayUniqueAfterADeletion) {
    AddDebts(3);
    SelectRow(2);
    // Answers Yes to whatever confirmation the deletion shows.
    dialogs.ExpectAnyMessage(MessageAnswer::Yes);
    window.DeleteSelectedDebt();
    EXPECT_EQ(Row(1)[0], "1");
    // Rows are not renumbered after a deletion, and the next added number continues after 3 rather
    // than reusing 2.
    EXPECT_EQ(Row(2)[0], "3");
    AddDebts(1);
    EXPECT_EQ(Row(3)[0], "4");
}

TEST_F(MainWindowTest, RightClickOnATableWithoutDebtsDoesNothing) {
    // With no debts there is no message, as none is scripted, and no menu.
    QTest::mousePress(window.vsDebtListView()->viewport(), Qt::RightButton, {}, QPoint(100, 100));
    EXPECT_FALSE(window.sysmenu()->isVisible());
}

TEST_F(MainWindowTest, RightClickWithoutASelectedRowAsksForOne) {
    AddDebts(2);
    dialogs.ExpectMessage(kSelectFirst, MessageIcon::Information, MessageButtons::Ok);
    // The right-click neither selects the clicked row nor opens the menu: the current row stays at
    // the header.
    QTest::mousePress(window.vsDebtListView()->viewport(), Qt::RightButton, {}, RowCentre(1));
    EXPECT_FALSE(window.sysmenu()->isVisible());
    EXPECT_EQ(window.vsDebtList().Row(), 0);
}

TEST_F(MainWindowTest, RightClickOnASelectedRowOffersDeleteRow) {
    AddDebts(2);
    SelectRow(2);
    // The right-click lands on row 1 while row 2 is selected. Delete Row then acts on the selected
    // row 2, so "Creditor 1" is the row that remains.
    QTest::mousePress(window.vsDebtListView()->viewport(), Qt::RightButton, {}, RowCentre(1));
    EXPECT_TRUE(window.sysmenu()->isVisible());
    dialogs.ExpectMessage(QStringLiteral(" Are you sure you want to delete Creditor 2?"),
                          MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes);
    window.mnuDelete()->trigger();
    // Closes the popup that the right-click opened.
    window.sysmenu()->close();
    EXPECT_EQ(window.vsDebtList().Rows(), 2);
    EXPECT_EQ(Row(1)[1], "Creditor 1");
}

TEST_F(MainWindowTest, AClickOnATableWithDebtsEnablesTheDebtCommands) {
    // A click on a table without debts enables nothing.
    QTest::mouseClick(window.vsDebtListView()->viewport(), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(DebtCommandsDisabled());
    // Rows that came in without the enabling that follows an add (as a list file's do).
    window.vsDebtList().AddItem("1\tVisa\t$1.00\t2.0000\t$1.00\t$0.00\tDaily");
    ASSERT_TRUE(DebtCommandsDisabled());
    QTest::mouseClick(window.vsDebtListView()->viewport(), Qt::LeftButton, {}, RowCentre(1));
    EXPECT_TRUE(DebtCommandsEnabled());
}

struct HelpCase {
    friend void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* label;
    QString text;
};

class HelpTextTest : public MainWindowTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpTextTest, AClickOnTheLabelShowsItsHelpText) {
    // The label is found by object name, and a click on it must show its help text in a message
    // with no icon.
    auto* label = window.findChild<QLabel*>(QString::fromUtf8(GetParam().label));
    ASSERT_NE(label, nullptr);
    dialogs.ExpectMessage(GetParam().text, MessageIcon::None, MessageButtons::Ok);
    QTest::mouseClick(label, Qt::LeftButton);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, HelpTextTest,
    ::testing::Values(
        HelpCase{"NameAndIncome", "Label9",
                 QStringLiteral(
                     "Name is optional.  It can be your name, the name of a client or any name that "
                     "identifies the list of creditors and debts\r\n\r\nMonthly Income is only required "
                     "if you want to add a percentage of income to the payment amounts on the next "
                     "screen.")},
        HelpCase{"Rollover", "Label10",
                 QStringLiteral(
                     "With the rollover option, you apply the monthly payment of the previously paid "
                     "debts to subsequent debt.\r\n\r\nIf the monthly payment was $10.00 for a previous "
                     "debt, you would then add $10.00 to the payment of the next debt to be paid.  "
                     "\r\n\r\nAlso known as the 'Snowball' method. ")}),
    test::CaseName());

TEST_F(MainWindowTest, EnterInAFieldPressesAdd) {
    Type({"Visa", "1000", "25", "14.1"});
    window.Text7()->setFocus();
    // Return in the rate field adds the debt, so the table grows to two rows.
    QTest::keyClick(window.Text7(), Qt::Key_Return);
    EXPECT_EQ(window.vsDebtList().Rows(), 2);
}

// Ctrl+X is Cut: in a text box it cuts the selection and never ends the program with the typed
// entry in it.
TEST_F(MainWindowTest, CtrlXCutsTheSelectionOfATextBox) {
    int exits = 0;
    // Exiting is replaced by a counter, so a wrong exit is counted instead of ending the test run.
    window.SetExitProgram([&exits] { ++exits; });
    QGuiApplication::clipboard()->clear();
    window.CreditorBox()->setText(QStringLiteral("Visa Gold"));
    // Selects the five characters " Gold", starting at index 4.
    window.CreditorBox()->setSelection(4, 5);
    window.CreditorBox()->setFocus();

    QTest::keyClick(window.CreditorBox(), Qt::Key_X, Qt::ControlModifier);

    EXPECT_EQ(exits, 0);
    EXPECT_EQ(window.CreditorBox()->text(), QStringLiteral("Visa"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral(" Gold"));
}

TEST_F(MainWindowTest, CtrlXOutsideATextBoxIsTheEditMenusCut) {
    int exits = 0;
    window.SetExitProgram([&exits] { ++exits; });
    // The clipboard is filled beforehand so that a Cut can be seen replacing it. Cut from the
    // combo puts its current text there and leaves the combo's choice as it was.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept?"));
    window.comboComp()->setCurrentIndex(1);
    window.comboComp()->setFocus();

    QTest::keyClick(window.comboComp(), Qt::Key_X, Qt::ControlModifier);

    EXPECT_EQ(exits, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Monthly"));
    EXPECT_EQ(window.comboComp()->currentText(), QStringLiteral("Monthly"));
}

TEST_F(MainWindowTest, CtrlQIsExitEvenInATextBox) {
    int exits = 0;
    window.SetExitProgram([&exits] { ++exits; });
    window.CreditorBox()->setText(QStringLiteral("Visa"));
    window.CreditorBox()->setFocus();

    QTest::keyClick(window.CreditorBox(), Qt::Key_Q, Qt::ControlModifier);

    EXPECT_EQ(exits, 1);
}

// The name and the income are saved with the list: typing into them is a change to keep.
TEST_F(MainWindowTest, TypingTheNameOrTheIncomeMarksTheListChanged) {
    // A braced list needs one element type, so the other fields are cast to QLineEdit*.
    for (QLineEdit* field : {window.Text5(), static_cast<QLineEdit*>(window.text1())}) {
        window.SetDataChanged(false);
        field->setFocus();
        // Typing through key events counts as a change, unlike the setText calls in the next test.
        QTest::keyClicks(field, QStringLiteral("12"));
        EXPECT_TRUE(window.DataChanged()) << field->objectName().toStdString();
    }
}

// Texts that the program itself puts into the fields (an opened list's) change nothing.
TEST_F(MainWindowTest, SettingTheNameAndIncomeFromAFileIsNoChange) {
    window.Text5()->setText(QStringLiteral("Smith"));
    window.text1()->setText(QStringLiteral("3000"));
    EXPECT_FALSE(window.DataChanged());
}

TEST_F(MainWindowTest, EveryFieldTakesAsManyCharactersAsAListFileKeeps) {
    for (QLineEdit* field : {window.CreditorBox(), static_cast<QLineEdit*>(window.Text3()),
                             static_cast<QLineEdit*>(window.PaymentBox()), window.Text7(), window.Text5(),
                             static_cast<QLineEdit*>(window.text1())}) {
        // 300 copies of one character are cut to kMaxFieldLength, counted in QString characters.
        field->setText(QString(300, QChar(0x503A)));
        EXPECT_EQ(field->text().size(), frmDebReduction::kMaxFieldLength)
            << field->objectName().toStdString();
    }
}

}  // namespace
}  // namespace paylode
