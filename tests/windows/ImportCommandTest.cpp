/*
 * Tests the import command attached to the main window. It reads a CSV file chosen through the
 * scripted open dialog and lets a preview pick the column for each field. It checks every row
 * before adding any, keeps the list to 100 debts, copies selected rows as tab-separated text and
 * pastes them back, and handles Ctrl+V. The fixture's preview accepts the columns read from the
 * header and records that it ran; a test can replace it with one that cancels. ImportFile writes
 * debts.csv to a temporary folder and queues that path as the open dialog's answer before calling
 * ImportDebts.
 */
#include "windows/ImportCommand.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QTest>

#include "../platform/TempFolder.h"
#include "MainWindowFixture.h"
#include "engine/DebtListLayout.h"
#include "windows/ImportPreviewDialog.h"

namespace paylode {
namespace {

using test::TempFolder;

class ImportCommandTest : public MainWindowFixture {
protected:
    // command binds to the object Attach returns for the fixture's window, which the base class
    // has already constructed.
    ImportCommandTest() : command(ImportCommand::Attach(window)) {
        // The preview as the user leaves it: the columns read from the header.
        command.SetPreview([this](QWidget*, const ImportTable& table) {
            previewed = true;
            // Accepts the columns guessed from the header unchanged, together with the header
            // flag.
            return std::optional(ImportCommand::Choice{table.columns, table.hasHeader});
        });
    }

    void ImportFile(const std::string& text) {
        const std::string path = folder / "debts.csv";
        test::WriteText(path, text);
        // Must be queued before ImportDebts, which asks for the file name first.
        dialogs.ExpectOpenFileName(QString::fromStdString(path));
        command.ImportDebts();
    }

    std::string Cell(int row, int col) { return window.vsDebtList().TextMatrix(row, col); }

    TempFolder folder;
    ImportCommand& command;
    bool previewed = false;
};

TEST_F(ImportCommandTest, FileMenuOffersTheImportBeforeExport) {
    auto* file = window.findChild<QMenu*>(QStringLiteral("mnuFile"));
    ASSERT_NE(file, nullptr);
    const QList<QAction*> actions = file->actions();
    const auto import = std::find_if(actions.begin(), actions.end(), [](QAction* action) {
        return action->text() == QStringLiteral("&Import Debts...");
    });
    ASSERT_NE(import, actions.end());
    EXPECT_EQ(*(import + 1), window.mnuExport());
}

TEST_F(ImportCommandTest, AddsEveryDebtOfTheFileNumberedAsAddNumbersThem) {
    Type({"Visa", "1000", "25", "14.1"});
    window.cmdEnter_Click();
    // Cleared so that the later DataChanged check proves the import itself marked the list
    // changed.
    window.SetDataChanged(false);

    // The file's columns are in another order and the balance is quoted around its comma. The
    // header maps each column, so the imported debts become rows 2 and 3 after Visa. The rate 21
    // shows as 21.0000, and the missing compounding becomes Monthly.
    ImportFile("APR,Min payment,Creditor,Balance\n6.9,310,Car loan,\"8,250.50\"\n21,20,Store card,420\n");

    EXPECT_TRUE(previewed);
    ASSERT_EQ(window.DebtCount(), 3);
    EXPECT_EQ(Cell(2, DebtListColumns::Number), "2");
    EXPECT_EQ(Cell(2, DebtListColumns::Creditor), "Car loan");
    EXPECT_EQ(Cell(2, DebtListColumns::Principal), "$8,250.50");
    EXPECT_EQ(Cell(3, DebtListColumns::Rate), "21.0000");
    EXPECT_EQ(Cell(3, DebtListColumns::Compounding), "Monthly");
    EXPECT_TRUE(window.DataChanged());
    EXPECT_TRUE(window.cmdView()->isEnabled());
}

TEST_F(ImportCommandTest, RefusesAFileWithFaultsAndAddsNothing) {
    const std::string path = folder / "debts.csv";
    test::WriteText(path,
                    "Creditor,Balance,Min payment,APR\nVisa,1000,25,14.1\nCar,lots,310,6.9\n,420,20,21\n");
    dialogs.ExpectOpenFileName(QString::fromStdString(path));
    dialogs.ExpectMessage(
        QStringLiteral("No debts were added:\n"
                       "Line 3, Balance: Principal Balance must be numeric and greater than 0!\n"
                       "Line 4, Creditor: Please enter Creditor Name"),
        MessageIcon::Critical, MessageButtons::Ok);

    command.ImportDebts();

    EXPECT_EQ(window.DebtCount(), 0);
    EXPECT_FALSE(window.DataChanged());
}

TEST_F(ImportCommandTest, ACancelledPreviewAddsNothing) {
    // A preview returning no choice cancels quietly: no debt is added and no message is shown.
    command.SetPreview([](QWidget*, const ImportTable&) { return std::optional<ImportCommand::Choice>(); });
    ImportFile("Creditor,Balance,Min payment,APR\nVisa,1000,25,14.1\n");
    EXPECT_EQ(window.DebtCount(), 0);
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(ImportCommandTest, TheListKeepsToAHundredDebts) {
    std::string text = "Creditor,Balance,Min payment,APR\n";
    for (int debt = 0; debt < 100; ++debt) {
        text += "Card " + std::to_string(debt) + ",1000,25,14.1\n";
    }
    // Exactly 100 debts are taken; the one pasted row after that is refused as a whole with the
    // limit message.
    ImportFile(text);
    ASSERT_EQ(window.DebtCount(), 100);
    dialogs.ExpectMessage(
        QStringLiteral("No debts were added:\nThe list holds 100 debts and 1 more would be over "
                       "100 debts."),
        MessageIcon::Critical, MessageButtons::Ok);
    command.PasteDebts("One more\t10\t1\t5\tDaily\n");
    EXPECT_EQ(window.DebtCount(), 100);
}

TEST_F(ImportCommandTest, CopiedRowsPasteBackAsTheSameDebts) {
    Type({"Visa", "1000", "25", "14.1", "Daily"});
    window.cmdEnter_Click();
    Type({"Car loan", "8250.5", "310", "6.9", "Monthly"});
    window.cmdEnter_Click();
    window.vsDebtList().Select(1, 0, 2, 4);

    // The copied text omits the Number column and carries the formatted amounts; pasting it back
    // must yield identical cells in rows 3 and 4, renumbered as 4.
    const std::string copied = command.CopiedRows();
    EXPECT_EQ(copied,
              "Visa\t$1,000.00\t$25.00\t14.1000\tDaily\nCar loan\t$8,250.50\t$310.00\t6.9000\tMonthly\n");

    command.PasteDebts(copied);
    ASSERT_EQ(window.DebtCount(), 4);
    for (int col : {DebtListColumns::Creditor, DebtListColumns::Principal, DebtListColumns::Payment,
                    DebtListColumns::Rate, DebtListColumns::Compounding}) {
        EXPECT_EQ(Cell(3, col), Cell(1, col));
        EXPECT_EQ(Cell(4, col), Cell(2, col));
    }
    EXPECT_EQ(Cell(4, DebtListColumns::Number), "4");
}

TEST_F(ImportCommandTest, CtrlVOnTheTablePastesAndTextBoxesKeepTheirPaste) {
    // With focus on the table, Ctrl+V reads the clipboard as debts, header included, and adds one.
    // In the creditor box, the same keys do an ordinary text paste and add nothing.
    QApplication::clipboard()->setText(
        QStringLiteral("Creditor\tBalance\tMin payment\tAPR\nVisa\t1000\t25\t14.1\n"));
    window.vsDebtListView()->setFocus();
    QTest::keyClick(window.vsDebtListView(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window.DebtCount(), 1);

    QApplication::clipboard()->setText(QStringLiteral("Store card"));
    window.CreditorBox()->clear();
    window.CreditorBox()->setFocus();
    QTest::keyClick(window.CreditorBox(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window.CreditorBox()->text(), QStringLiteral("Store card"));
    EXPECT_EQ(window.DebtCount(), 1);
}

TEST(ImportPreviewDialogTest, ColumnsAreReadFromTheHeaderAndMappedByHand) {
    const ImportTable table = DebtImport::Read("Account,Owed,APR,Due\nVisa,1000,14.1,25\n");
    ImportPreviewDialog dialog(table);
    EXPECT_TRUE(dialog.FirstRowIsHeader());
    // "Account" and "APR" are known; "Owed" is too; "Due" is not.
    EXPECT_EQ(dialog.FieldChoice(3)->currentText(), QStringLiteral("(not used)"));
    dialog.FieldChoice(3)->setCurrentIndex(
        dialog.FieldChoice(3)->findText(QStringLiteral("Minimum payment")));

    const ImportColumns columns = dialog.Columns();
    // The choices become column indexes, with -1 where no column is chosen. Check then takes the
    // payment from column 3, turning the 25 there into $25.00.
    EXPECT_EQ(columns, (ImportColumns{0, 1, 3, 2, -1}));
    const ImportOutcome outcome = DebtImport::Check(table, columns, 0);
    ASSERT_EQ(outcome.debts.size(), 1u);
    EXPECT_EQ(outcome.debts[0].payment, "$25.00");
}

}  // namespace
}  // namespace paylode
