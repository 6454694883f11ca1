/*
 * Tests the debt window's update mode through the list-file commands fixture. SetUp enters three
 * debts and double-clicks the first, so every test starts with the Car loan loaded and the Enter
 * button reading "Update". The parameterized test runs one command through a pointer to a member
 * function, then updates the debt and checks that it changed in its own row with no duplicate. The
 * remaining tests check that a sorted table follows the loaded debt, and that deleting, opening a
 * list or starting a new one empties the fields and ends update mode.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <ostream>

#include "ListFileCommandsFixture.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

// The confirmation each successful Update must show; every update test scripts it before clicking.
const QString kUpdated = QStringLiteral("Display Update successful! - Click Save to Save Changes");

// Closes the modal window that the next command opens, once it is up.
void CloseNextModalWindow() {
    // A zero-delay timer fires only once an event loop runs, here the modal window's own loop, so
    // the window is already up; if no modal widget is active, it does nothing.
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
}

// Three debts whose entry order is no payoff order, with the first one loaded for update: a
// calculation sorts it away from row 1 and back.
class UpdateModeTest : public ListFileCommandsTest {
protected:
    // Entry order by rate is 5, 24, 17, so a sort by payoff order moves the Car loan away from row
    // 1.
    void SetUp() override {
        Add({"Car loan", "9000", "250", "5"});
        Add({"Store card", "400", "20", "24"});
        Add({"Visa", "1500", "45", "17"});
        SelectRow(1);
        window.vsDebtList_DblClick();
        ASSERT_TRUE(window.InUpdateMode());
    }

    void ExpectCarLoanLoaded() {
        EXPECT_TRUE(window.InUpdateMode());
        EXPECT_EQ(window.cmdEnter()->text().remove(u'&'), QStringLiteral("Update"));
        EXPECT_EQ(window.CreditorBox()->text(), QStringLiteral("Car loan"));
        // The amount field shows the loaded 9000 formatted with two decimals.
        EXPECT_EQ(window.Text3()->text(), QStringLiteral("9000.00"));
    }

    // Captions are compared with the '&' shortcut marks removed.
    void ExpectEndedWithEmptyFields() {
        EXPECT_FALSE(window.InUpdateMode());
        EXPECT_EQ(window.cmdEnter()->text().remove(u'&'), QStringLiteral("Add"));
        EXPECT_EQ(window.cmdClear()->text().remove(u'&'), QStringLiteral("Clear"));
        EXPECT_TRUE(window.CreditorBox()->text().isEmpty());
        EXPECT_TRUE(window.Text3()->text().isEmpty());
        EXPECT_TRUE(window.PaymentBox()->text().isEmpty());
        EXPECT_TRUE(window.Text7()->text().isEmpty());
    }

    QTemporaryDir pdfFolder_;
};

// Declared ahead because KeptCase holds a pointer to one of its member functions.
class UpdateModeKeptTest;

struct KeptCase {
    friend void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    void (UpdateModeKeptTest::*run)();
};

class UpdateModeKeptTest : public UpdateModeTest, public testing::WithParamInterface<KeptCase> {
public:
    // The scripted printer dialog prints to a PDF in pdfFolder_, so nothing reaches a real
    // printer.
    void Print() {
        dialogs.ExpectPrinterDialogToPdf(pdfFolder_.filePath(QStringLiteral("list.pdf")));
        Trigger(window.mnuPrint());
    }
    void Preview() {
        CloseNextModalWindow();
        Trigger(window.mnuPrintPreview());
    }
    void Export() {
        dialogs.ExpectSaveFileName(Path("list.xls"));
        dialogs.ExpectMessage(QStringLiteral("File exported - File name : ") + Path("list.xls"),
                              MessageIcon::Information, MessageButtons::Ok);
        Trigger(window.mnuExport());
    }
    void Save() {
        dialogs.ExpectSaveFileName(Path("list.pyl"));
        ExpectSaved(Path("list.pyl"));
        Trigger(window.mnuSave());
    }
    // The results window opens modally, so it must be closed for click() to return.
    void Calculate() {
        CloseNextModalWindow();
        window.cmdView()->click();
    }
};

// Printing, previewing, exporting, saving and calculating leave every debt in the table, so the
// loaded debt stays loaded and "Update" writes into its row: never a second copy of it.
TEST_P(UpdateModeKeptTest, TheLoadedDebtIsUpdatedInItsOwnRow) {
    (this->*GetParam().run)();

    ExpectCarLoanLoaded();
    window.Text3()->setText(QStringLiteral("8500"));
    dialogs.ExpectMessage(kUpdated, MessageIcon::Information, MessageButtons::Ok);
    window.cmdEnter()->click();

    // Three debts, not four: the Update replaced the Car loan's row instead of adding one.
    ASSERT_EQ(window.DebtCount(), 3);
    EXPECT_EQ(Row(1), (std::vector<std::string>{"1", "Car loan", "$8,500.00", "5.0000", "$250.00", "$0.00",
                                                "Daily"}));
    EXPECT_EQ(Row(2)[1], "Store card");
    EXPECT_EQ(Row(2)[2], "$400.00");
    EXPECT_EQ(Row(3)[1], "Visa");
    EXPECT_EQ(Row(3)[2], "$1,500.00");
}

INSTANTIATE_TEST_SUITE_P(Commands, UpdateModeKeptTest,
                         testing::Values(KeptCase{"Print", &UpdateModeKeptTest::Print},
                                         KeptCase{"Preview", &UpdateModeKeptTest::Preview},
                                         KeptCase{"Export", &UpdateModeKeptTest::Export},
                                         KeptCase{"Save", &UpdateModeKeptTest::Save},
                                         KeptCase{"Calculation", &UpdateModeKeptTest::Calculate}),
                         test::CaseName());

// While the table stands sorted (the results window open), the loaded debt is followed to its
// sorted row.
TEST_F(UpdateModeTest, ASortedTableKeepsTheLoadedDebt) {
    // Sorting the rate column (index 3 in Row) in descending order gives 24, 17, 5, which moves
    // the Car loan from row 1 to row 3.
    window.vsDebtList().Select(1, 3, 1, 3);
    window.vsDebtList().Sort(SortSetting::NumericDescending);
    ASSERT_EQ(Row(3)[1], "Car loan");

    ExpectCarLoanLoaded();
    window.CreditorBox()->setText(QStringLiteral("Auto loan"));
    dialogs.ExpectMessage(kUpdated, MessageIcon::Information, MessageButtons::Ok);
    window.cmdEnter()->click();

    // The new name lands in row 3, where the loaded debt now stands, and row 1 keeps the Store
    // card.
    EXPECT_EQ(Row(3)[1], "Auto loan");
    EXPECT_EQ(Row(1)[1], "Store card");
}

TEST_F(UpdateModeTest, DeletingADebtEndsUpdateModeAndEmptiesTheFields) {
    // Deleting another debt (Visa) still ends update mode, although the loaded Car loan stays in
    // the list.
    SelectRow(3);
    dialogs.ExpectMessage(QStringLiteral(" Are you sure you want to delete Visa?"), MessageIcon::Question,
                          MessageButtons::YesNo, MessageAnswer::Yes);
    window.cmdDelete()->click();

    ExpectEndedWithEmptyFields();
    // Nothing is left to add by mistake.
    dialogs.ExpectMessage(QStringLiteral("Please enter Creditor Name"), MessageIcon::Critical,
                          MessageButtons::Ok);
    // With the fields empty, Enter only shows the missing-name error, so the count stays at the
    // two debts left.
    window.cmdEnter()->click();
    EXPECT_EQ(window.DebtCount(), 2);
}

TEST_F(UpdateModeTest, DeletingAnsweredNoKeepsTheLoadedDebt) {
    SelectRow(3);
    dialogs.ExpectMessage(QStringLiteral(" Are you sure you want to delete Visa?"), MessageIcon::Question,
                          MessageButtons::YesNo, MessageAnswer::No);
    window.cmdDelete()->click();

    ExpectCarLoanLoaded();
}

TEST_F(UpdateModeTest, OpeningAListEndsUpdateModeAndEmptiesTheFields) {
    // Save As writes a list file that is then opened through a copy, so the open reads a real
    // saved file.
    dialogs.ExpectSaveFileName(Path("list.pyl"));
    ExpectSaved(Path("list.pyl"));
    Trigger(window.mnuSaveAs());
    const QString copy = Path("copy.pyl");
    ASSERT_TRUE(QFile::copy(Path("list.pyl"), copy));

    commands.OpenListFile(copy);

    ExpectEndedWithEmptyFields();
}

TEST_F(UpdateModeTest, ANewListEndsUpdateModeAndEmptiesTheFields) {
    // The list is marked unchanged, so New starts a list without any scripted question about
    // unsaved changes.
    window.SetDataChanged(false);
    Trigger(window.mnuNew());

    ExpectEndedWithEmptyFields();
}

}  // namespace
}  // namespace paylode
