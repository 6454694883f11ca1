/*
 * Tests drive the main window's File menu actions (New, Open, Save, Save As, Export, Exit) and
 * window close, and check how ListFileCommands carries them out. ScriptedDialogs answers each
 * message and file dialog from a queue the test fills before triggering an action. Afterwards each
 * test checks some of the caption, CurrentListFile, the DataChanged flag, the debt table and the
 * files on disk. FileRequests records the name, folder and filter each file dialog was offered, so
 * a test can check what was proposed even when the dialog is cancelled.
 */
#include "windows/ListFileCommands.h"

#include <sys/stat.h>
#include <QAction>
#include <QFile>
#include <QStandardPaths>

#include "../platform/FileSizeLimit.h"
#include "ListFileCommandsFixture.h"
#include "files/ListFile.h"
#include "files/OptionsFile.h"
#include "platform/FileSystem.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

TEST_F(ListFileCommandsTest, SaveAsThenOpenBringsTheListBack) {
    const QString first = SaveTwoDebtsAs("first.pyl");
    // The caption is kCaption followed by the file's base name and a closing parenthesis, so the
    // folder part of the path never shows.
    EXPECT_EQ(window.windowTitle(), kCaption + QStringLiteral("first.pyl)"));
    EXPECT_EQ(commands.CurrentListFile(), first);
    EXPECT_FALSE(window.DataChanged());
    // Row 2 is taken before the edits below, so the reopen can be checked to bring back exactly
    // the saved row and not anything added afterwards.
    const std::vector<std::string> row2 = Row(2);

    Add({"Third", "300", "30", "3", "Monthly"});
    window.Text5()->setText(QStringLiteral("Changed"));
    // Save As to second.pyl makes it the current file, so first.pyl keeps only the two saved debts
    // while the Third debt and the Changed name go into second.pyl.
    dialogs.ExpectSaveFileName(Path("second.pyl"));
    ExpectSaved(Path("second.pyl"));
    Trigger(window.mnuSaveAs());

    // The replace question comes because the table holds debts, even right after a save;
    // OpenWithAnEmptyTableAsksNothingFirst shows that an empty table skips it.
    dialogs.ExpectMessage(kOpenOverwrite, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes);
    dialogs.ExpectOpenFileName(first);
    Trigger(window.mnuOpen());

    // Reopening first.pyl must drop the Third debt and the Changed name, which only ever went into
    // second.pyl.
    ExpectTwoDebtsOpenFrom(first);
    EXPECT_EQ(Row(2), row2);
    // The last request is the Open dialog, which is offered only the list-file filter.
    EXPECT_EQ(dialogs.FileRequests().back().filterName, QStringLiteral("paylode Files (*.pyl)"));
}

// A name in any script, in a folder of any script: saved, opened and shown in the caption as it is.
TEST_F(ListFileCommandsTest, NamesOfAnyScriptSaveOpenAndShowInTheCaption) {
    // The folder and file names are built from escapes so that they hold characters outside ASCII.
    const QString folder = QStringLiteral("D\u00e9bitos \u503a\u52d9");
    ::mkdir(QFile::encodeName(Path(folder.toStdString())).constData(), 0777);
    const QString path = Path(folder.toStdString()) +
                         QStringLiteral("/Schulden \u00fc \u0434\u043e\u043b\u0433 \U0001F4B8.pyl");
    AddDebts(1);
    dialogs.ExpectSaveFileName(path);
    ExpectSaved(path);
    Trigger(window.mnuSaveAs());
    // New empties the window, so the single debt counted afterwards can only have come from the
    // file.
    Trigger(window.mnuNew());

    dialogs.ExpectOpenFileName(path);
    Trigger(window.mnuOpen());

    EXPECT_EQ(window.DebtCount(), 1);
    // The caption shows the file name with every character unchanged.
    EXPECT_EQ(window.windowTitle(),
              kCaption + QStringLiteral("Schulden \u00fc \u0434\u043e\u043b\u0433 \U0001F4B8.pyl)"));
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(ListFileCommandsTest, OpenAnswersAndRefusals) {
    const QString saved = SaveTwoDebtsAs("list.pyl");

    // Four opens in a row are refused at four different steps. Here No to the replace question
    // stops before any file dialog is shown and is reported as a cancel.
    dialogs.ExpectMessage(kOpenOverwrite, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No);
    dialogs.ExpectMessage(QStringLiteral("Open file cancelled"), MessageIcon::Information,
                          MessageButtons::Ok);
    window.mnuOpen()->trigger();

    dialogs.ExpectMessage(kOpenOverwrite, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes);
    // nullopt answers the Open dialog as if it had been cancelled.
    dialogs.ExpectOpenFileName(std::nullopt);
    dialogs.ExpectMessage(QStringLiteral("No file selected"), MessageIcon::Information, MessageButtons::Ok);
    window.mnuOpen()->trigger();

    dialogs.ExpectMessage(kOpenOverwrite, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes);
    dialogs.ExpectOpenFileName(saved);
    // Choosing the path of the list that is already open is refused with a Critical message.
    dialogs.ExpectMessage(QStringLiteral("File already open "), MessageIcon::Critical, MessageButtons::Ok);
    window.mnuOpen()->trigger();

    dialogs.ExpectMessage(kOpenOverwrite, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes);
    dialogs.ExpectOpenFileName(Path("gone.pyl"));
    // A missing file is reported with its full path, as an Information message rather than an
    // error.
    dialogs.ExpectMessage(QStringLiteral("Filename : ") + Path("gone.pyl") +
                              QStringLiteral("\n doesn't exist.  Check specified path and name."),
                          MessageIcon::Information, MessageButtons::Ok);
    window.mnuOpen()->trigger();

    // None of the four refusals touched the table, so both saved debts remain.
    EXPECT_EQ(window.DebtCount(), 2);
}

TEST_F(ListFileCommandsTest, OpenWithAnEmptyTableAsksNothingFirst) {
    // With no debts there is nothing to lose, so the file dialog is the first thing shown.
    dialogs.ExpectOpenFileName(std::nullopt);
    dialogs.ExpectMessage(QStringLiteral("No file selected"), MessageIcon::Information, MessageButtons::Ok);
    window.mnuOpen()->trigger();
}

// A damaged file changes nothing: a later Save must not write this list into another file.
TEST_F(ListFileCommandsTest, DamagedFileIsRefusedAndTheListStays) {
    const QString saved = SaveTwoDebtsAs("list.pyl");
    // The flag is set to true so the test can show that a refused open leaves it as it was instead
    // of clearing it.
    window.SetDataChanged(true);
    // The table's serialized text serves as an exact snapshot for the comparison after the refused
    // open.
    const std::string tableBefore = window.vsDebtList().Save();
    // The bytes written here do not form a readable list file.
    WriteText(folder_ / "damaged.pyl", "PK\x03\x04 not really");

    dialogs.ExpectMessage(kOpenOverwrite, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes);
    dialogs.ExpectOpenFileName(Path("damaged.pyl"));
    // Any message is accepted here; its icon and the path it names are checked after the open.
    dialogs.ExpectAnyMessage();
    window.mnuOpen()->trigger();

    ASSERT_EQ(dialogs.Messages().size(), 3u);
    EXPECT_EQ(dialogs.Messages().back().icon, MessageIcon::Critical);
    EXPECT_TRUE(dialogs.Messages().back().text.contains(Path("damaged.pyl")));
    EXPECT_EQ(window.vsDebtList().Save(), tableBefore);
    // The current file, the caption and the flag all stay those of list.pyl.
    EXPECT_EQ(commands.CurrentListFile(), saved);
    EXPECT_EQ(window.windowTitle(), kCaption + QStringLiteral("list.pyl)"));
    EXPECT_TRUE(window.DataChanged());
}

// A list file named when the program starts (a double-click on it in a file manager) opens as
// File > Open opens the file chosen, without a dialog.
TEST_F(ListFileCommandsTest, ListFileNamedAtStartOpensWithoutADialog) {
    const QString saved = SaveTwoDebtsAs("budget.pyl");
    const QString named = Path("named at start.pyl");
    // The copy gives a second file with the same content under a name that contains spaces.
    ASSERT_TRUE(QFile::copy(saved, named));
    Trigger(window.mnuNew());

    // This call skips the file dialog: the path goes straight to the same loading code that File >
    // Open uses.
    commands.OpenListFile(named);

    ExpectTwoDebtsOpenFrom(named);
    // The export offers the name of the file opened, as after File > Open.
    dialogs.ExpectSaveFileName(std::nullopt);
    window.mnuExport()->trigger();
    // Export proposes the opened file's name with .pyl replaced by .xls.
    EXPECT_EQ(dialogs.FileRequests().back().fileName, QStringLiteral("named at start.xls"));
}

TEST_F(ListFileCommandsTest, ListFileNamedAtStartThatIsMissingOrDamagedIsReportedAndNothingOpens) {
    // The starting caption is kept so the test can show that neither failed open changes it.
    const QString caption = window.windowTitle();
    dialogs.ExpectMessage(QStringLiteral("Filename : ") + Path("gone.pyl") +
                              QStringLiteral("\n doesn't exist.  Check specified path and name."),
                          MessageIcon::Information, MessageButtons::Ok);
    // A missing file gets the same Information message that File > Open gives.
    commands.OpenListFile(Path("gone.pyl"));

    WriteText(folder_ / "damaged.pyl", "PK\x03\x04 not really");
    dialogs.ExpectAnyMessage();
    commands.OpenListFile(Path("damaged.pyl"));

    // Two messages are expected: one for the missing file and one for the damaged file.
    ASSERT_EQ(dialogs.Messages().size(), 2u);
    EXPECT_EQ(dialogs.Messages().back().icon, MessageIcon::Critical);
    EXPECT_TRUE(dialogs.Messages().back().text.contains(Path("damaged.pyl")));
    EXPECT_EQ(window.DebtCount(), 0);
    EXPECT_EQ(window.windowTitle(), caption);
    // An empty CurrentListFile means a later Save would ask for a name rather than write into one
    // of these paths.
    EXPECT_TRUE(commands.CurrentListFile().isEmpty());
}

TEST_F(ListFileCommandsTest, SaveWithoutAFileIsSaveAsThenWritesWithoutADialog) {
    AddDebts(1);
    dialogs.ExpectSaveFileName(Path("new.pyl"));
    ExpectSaved(Path("new.pyl"));
    // With no current file, Save goes through the Save As dialog.
    window.mnuSave()->trigger();

    Add({"Second", "200", "20", "2"});
    window.SetDataChanged(true);
    ExpectSaved(Path("new.pyl"));
    // Now that new.pyl is the current file, the second Save writes to it without a dialog, so only
    // one file request is recorded.
    window.mnuSave()->trigger();

    EXPECT_FALSE(window.DataChanged());
    EXPECT_EQ(dialogs.FileRequests().size(), 1u);
    GridTable debts;
    GridTable names;
    ASSERT_TRUE(ListFile::Open((folder_ / "new.pyl"), debts, names).IsOk());
    // Rows counts one row more than there are debts: 2 debts give 3 rows here, and 3 debts give 4
    // in ExitWithYesSavesThenEnds.
    EXPECT_EQ(debts.Rows(), 3);
}

TEST_F(ListFileCommandsTest, SaveAsOntoAnExistingListAsksAndKeepsItsOptions) {
    const QString path = SaveTwoDebtsAs("list.pyl");
    // SaveOptions writes the options into the current list file, list.pyl.
    ASSERT_TRUE(commands.SaveOptions(SavedOptions{"3", "1", "5", "120"}));
    const std::string before = ReadText(folder_ / "list.pyl");

    dialogs.ExpectSaveFileName(path);
    // No at the overwrite question leaves the file byte for byte as it was.
    dialogs.ExpectMessage(kOverwriteList, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No);
    window.mnuSaveAs()->trigger();
    EXPECT_EQ(ReadText(folder_ / "list.pyl"), before);

    // The name change makes the Yes save below produce a file that differs from the one on disk.
    window.Text5()->setText(QStringLiteral("Renamed"));
    dialogs.ExpectSaveFileName(path);
    dialogs.ExpectMessage(kOverwriteList, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes);
    ExpectSaved(path);
    window.mnuSaveAs()->trigger();

    // The options survive overwriting the list with itself, both in the file and in what the
    // commands hold in memory.
    EXPECT_EQ(OptionsFile::Read(path.toStdString()), (SavedOptions{"3", "1", "5", "120"}));
    EXPECT_EQ(commands.ReadOptions(), (SavedOptions{"3", "1", "5", "120"}));
}

TEST_F(ListFileCommandsTest, CancelledSaveAsIsReportedAndChangesNothing) {
    AddDebts(1);
    window.SetDataChanged(true);
    dialogs.ExpectSaveFileName(std::nullopt);
    // A cancelled Save As is reported by a message with no icon.
    dialogs.ExpectMessage(QStringLiteral("Cancel was selected. "), MessageIcon::None, MessageButtons::Ok);

    window.mnuSaveAs()->trigger();

    // A cancelled Save As leaves no current file, keeps the plain caption and keeps the unsaved
    // flag.
    EXPECT_EQ(commands.CurrentListFile(), QString());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Paylode"));
    EXPECT_TRUE(window.DataChanged());
}

TEST_F(ListFileCommandsTest, NextDialogStartsInTheFolderOfTheLastSaveAs) {
    ::mkdir((folder_ / "other").c_str(), 0777);
    AddDebts(1);
    // The list is saved into a subfolder so that the next dialog's folder can be told apart from
    // the test folder.
    dialogs.ExpectSaveFileName(Path("other/list.pyl"));
    ExpectSaved(Path("other/list.pyl"));
    window.mnuSaveAs()->trigger();

    // This first Open is refused at the replace question, so it opens no dialog.
    dialogs.ExpectMessage(kOpenOverwrite, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No);
    dialogs.ExpectMessage(QStringLiteral("Open file cancelled"), MessageIcon::Information,
                          MessageButtons::Ok);
    window.mnuOpen()->trigger();
    // One row is only the header row, which leaves no debts, so the next Open shows the file
    // dialog without asking first.
    window.vsDebtList().SetRows(1);
    dialogs.ExpectOpenFileName(std::nullopt);
    dialogs.ExpectAnyMessage();
    window.mnuOpen()->trigger();

    // The remembered folder is the Save As folder and ends with a slash.
    EXPECT_EQ(commands.ListFolder(), Path("other/"));
    EXPECT_EQ(dialogs.FileRequests().back().initialFolder, Path("other/"));
}

TEST_F(ListFileCommandsTest, FailedSaveKeepsTheOldFileAndTheChangedFlag) {
    const QString path = SaveTwoDebtsAs("list.pyl");
    const std::string before = ReadText(folder_ / "list.pyl");
    // Twenty more debts make the new file larger than the old one.
    AddDebts(20);
    window.SetDataChanged(true);

    dialogs.ExpectAnyMessage();
    {
        // The limit, set to the old file's size, lasts only for this block, so the larger save
        // fails while the read below is not limited.
        const test::FileSizeLimit limit(before.size());
        window.mnuSave()->trigger();
    }

    // The failure message has no icon and begins with the path, followed by the reason for the
    // failure.
    EXPECT_EQ(dialogs.Messages().back().icon, MessageIcon::None);
    EXPECT_TRUE(dialogs.Messages().back().text.startsWith(QStringLiteral("The file ") + path +
                                                          QStringLiteral(" was not saved: ")))
        << dialogs.Messages().back().text.toStdString();
    // The old file is still byte for byte what it was before the failed save.
    EXPECT_EQ(ReadText(folder_ / "list.pyl"), before);
    EXPECT_TRUE(window.DataChanged());
}

TEST_F(ListFileCommandsTest, ClosingWithChangesAndASaveThatFailsStaysOpen) {
    AddDebts(1);
    window.SetDataChanged(true);
    dialogs.ExpectMessage(kSaveQuestion, MessageIcon::Question, MessageButtons::YesNoCancel,
                          MessageAnswer::Yes);
    dialogs.ExpectSaveFileName(std::nullopt);
    dialogs.ExpectMessage(QStringLiteral("Cancel was selected. "), MessageIcon::None, MessageButtons::Ok);

    // QWidget::close returns false when the close event is ignored, so here the window stays open
    // with its list.
    EXPECT_FALSE(window.close());

    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.DebtCount(), 1);
    EXPECT_TRUE(window.DataChanged());
}

TEST_F(ListFileCommandsTest, ClosingWithChangesAndNoEndsWithoutSaving) {
    AddDebts(1);
    window.SetDataChanged(true);
    dialogs.ExpectMessage(kSaveQuestion, MessageIcon::Question, MessageButtons::YesNoCancel,
                          MessageAnswer::No);

    // No closes the window, and the empty folder shows that nothing was written.
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(FileSystem::FolderFileNames(folder_.Path()).empty());
}

TEST_F(ListFileCommandsTest, ClosingWithoutChangesAsksNothing) {
    // The question depends only on DataChanged, so an edited name with the flag cleared closes
    // without asking.
    window.Text5()->setText(QStringLiteral("Only the name changed"));
    window.SetDataChanged(false);
    EXPECT_TRUE(window.close());
}

TEST_F(ListFileCommandsTest, ExitAsksOnceWithItsOwnWording) {
    AddDebts(1);
    window.SetDataChanged(true);
    // Exit asks the same save question, and it is asked only once, even though the window then
    // closes.
    dialogs.ExpectMessage(kSaveQuestion, MessageIcon::Question, MessageButtons::YesNoCancel,
                          MessageAnswer::No);

    Trigger(window.mnuExit());

    EXPECT_FALSE(window.isVisible());
}

TEST_F(ListFileCommandsTest, ExitWithYesSavesThenEnds) {
    const QString path = SaveTwoDebtsAs("list.pyl");
    Add({"Third", "300", "30", "3"});
    window.SetDataChanged(true);
    dialogs.ExpectMessage(kSaveQuestion, MessageIcon::Question, MessageButtons::YesNoCancel,
                          MessageAnswer::Yes);
    // Yes saves into the current file, list.pyl, without a dialog.
    ExpectSaved(path);

    Trigger(window.mnuExit());

    EXPECT_FALSE(window.isVisible());
    GridTable debts;
    GridTable names;
    ASSERT_TRUE(ListFile::Open(path.toStdString(), debts, names).IsOk());
    // The file holds three debts, so it has four rows.
    EXPECT_EQ(debts.Rows(), 4);
}

TEST_F(ListFileCommandsTest, ExitWithAFailedSaveStaysOpen) {
    AddDebts(1);
    window.SetDataChanged(true);
    dialogs.ExpectMessage(kSaveQuestion, MessageIcon::Question, MessageButtons::YesNoCancel,
                          MessageAnswer::Yes);
    // With no current file, Yes leads to Save As; cancelling it keeps the window open.
    dialogs.ExpectSaveFileName(std::nullopt);
    dialogs.ExpectMessage(QStringLiteral("Cancel was selected. "), MessageIcon::None, MessageButtons::Ok);

    Trigger(window.mnuExit());

    EXPECT_TRUE(window.isVisible());
}

TEST_F(ListFileCommandsTest, ExportNeedsDebtsOrAListFile) {
    // With neither debts nor a list file there is nothing to export, so no dialog is shown.
    dialogs.ExpectMessage(QStringLiteral("No Data To Export!"), MessageIcon::Critical, MessageButtons::Ok);
    window.mnuExport()->trigger();
}

TEST_F(ListFileCommandsTest, ExportOfAnUnsavedListOffersDebtListInTheDocumentsFolder) {
    AddDebts(1);
    dialogs.ExpectSaveFileName(std::nullopt);

    window.mnuExport()->trigger();

    ASSERT_EQ(dialogs.FileRequests().size(), 1u);
    // An unsaved list is offered a fixed name in the user's Documents folder.
    EXPECT_EQ(dialogs.FileRequests()[0].fileName, QStringLiteral("Debt List.xls"));
    EXPECT_EQ(dialogs.FileRequests()[0].initialFolder,
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

TEST_F(ListFileCommandsTest, ExportOffersTheListNameAndWritesTheListNameFirst) {
    SaveTwoDebtsAs("budget.pyl");
    dialogs.ExpectSaveFileName(Path("budget.xls"));
    dialogs.ExpectMessage(QStringLiteral("File exported - File name : ") + Path("budget.xls"),
                          MessageIcon::Information, MessageButtons::Ok);

    window.mnuExport()->trigger();

    EXPECT_EQ(dialogs.FileRequests().back().fileName, QStringLiteral("budget.xls"));
    // Path("") is the list file's own folder, where the export is proposed to go.
    EXPECT_EQ(dialogs.FileRequests().back().initialFolder, Path(""));
    const std::string text = ReadText(folder_ / "budget.xls");
    // The first line, up to CRLF, is the list name with a leading space, followed by nine tabs.
    EXPECT_EQ(text.substr(0, text.find("\r\n")), " Household\t\t\t\t\t\t\t\t\t");
    EXPECT_EQ(window.DebtCount(), 2);
}

// A list file named without ".pyl" (or with a name of fewer than four characters) once gave an
// empty name, and the export ended without a word.
struct ExportNameCase {
    // gtest calls PrintTo to print the parameter, so a failure names the case by its name field.
    friend void PrintTo(const ExportNameCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    // listFile is the name the saved list is given on disk; offered is the export name expected
    // for it.
    const char* listFile;
    const char* offered;
};

class ExportNameTest : public ListFileCommandsTest, public testing::WithParamInterface<ExportNameCase> {};

TEST_P(ExportNameTest, OffersTheListFileNameWithXls) {
    const QString saved = SaveTwoDebtsAs("saved.pyl");
    const QString listFile = Path(GetParam().listFile);
    // The saved list is renamed to the case's name and then opened, so CurrentListFile carries
    // that exact name.
    ASSERT_TRUE(QFile::rename(saved, listFile));
    Trigger(window.mnuNew());
    commands.OpenListFile(listFile);
    dialogs.ExpectSaveFileName(std::nullopt);

    window.mnuExport()->trigger();

    // Only a trailing .pyl, in any case, is replaced; otherwise .xls is appended, so "bu" becomes
    // "bu.xls" and "Budget.PYL" becomes "Budget.xls".
    EXPECT_EQ(dialogs.FileRequests().back().fileName, QString::fromUtf8(GetParam().offered));
    EXPECT_EQ(dialogs.FileRequests().back().initialFolder, Path(""));
}

// The last argument, test::CaseName, gives each instance its test name.
INSTANTIATE_TEST_SUITE_P(ListFiles, ExportNameTest,
                         testing::Values(ExportNameCase{"WithoutExtension", "budget", "budget.xls"},
                                         ExportNameCase{"ShortWithoutExtension", "bu", "bu.xls"},
                                         ExportNameCase{"UpperCaseExtension", "Budget.PYL", "Budget.xls"},
                                         ExportNameCase{"DotsInTheName", "2026.household.pyl",
                                                        "2026.household.xls"}),
                         test::CaseName());

TEST_F(ListFileCommandsTest, SaveAsAddsPylToANameWithoutAnExtension) {
    AddDebts(1);
    dialogs.ExpectSaveFileName(Path("MyDebts"));
    // A name chosen without an extension is saved with .pyl added.
    ExpectSaved(Path("MyDebts.pyl"));

    Trigger(window.mnuSaveAs());

    EXPECT_EQ(commands.CurrentListFile(), Path("MyDebts.pyl"));
    EXPECT_EQ(window.windowTitle(), kCaption + QStringLiteral("MyDebts.pyl)"));
    EXPECT_TRUE(FileSystem::FileExists(folder_ / "MyDebts.pyl"));
    // No file is written under the bare name that was chosen.
    EXPECT_FALSE(FileSystem::FileExists(folder_ / "MyDebts"));
}

TEST_F(ListFileCommandsTest, SaveAsAsksBeforeReplacingTheFileWithTheAddedExtension) {
    const QString saved = SaveTwoDebtsAs("MyDebts.pyl");
    dialogs.ExpectSaveFileName(Path("MyDebts"));
    // The overwrite question is asked about the name with .pyl added, because that file exists; No
    // keeps the current file.
    dialogs.ExpectMessage(kOverwriteList, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No);

    Trigger(window.mnuSaveAs());

    EXPECT_EQ(commands.CurrentListFile(), saved);
}

TEST_F(ListFileCommandsTest, SaveOptionsWithoutAListAsksForOneAndCancelSavesNothing) {
    AddDebts(1);
    dialogs.ExpectSaveFileName(std::nullopt);
    dialogs.ExpectMessage(QStringLiteral("Cancel was selected. "), MessageIcon::None, MessageButtons::Ok);
    // Without a list file, SaveOptions asks for one; a cancel makes it return false and leaves the
    // folder empty.
    EXPECT_FALSE(commands.SaveOptions(SavedOptions{"1", "0", "", "10"}));
    EXPECT_TRUE(FileSystem::FolderFileNames(folder_.Path()).empty());

    dialogs.ExpectSaveFileName(Path("opts.pyl"));
    ExpectSaved(Path("opts.pyl"));
    // A name given in the dialog saves the list and its options together.
    EXPECT_TRUE(commands.SaveOptions(SavedOptions{"1", "0", "", "10"}));
    EXPECT_EQ(commands.ReadOptions(), (SavedOptions{"1", "0", "", "10"}));
    // Of returns the commands object attached to the window.
    EXPECT_EQ(ListFileCommands::Of(window), &commands);
}

}  // namespace
}  // namespace paylode
