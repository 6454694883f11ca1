/*
 * Tests ExportTable, which asks a save dialog for a name, checks the name, and then writes either
 * tab-separated text or, for an ".xlsx" name, a workbook, and reports the result in a message.
 * Each test scripts the dialog's answers and messages on ScriptedDialogs in the order they will
 * come. It then exports a two-by-two table into a temporary folder and inspects the file and the
 * recorded requests and messages. The cases cover names without an extension, empty names, cancel,
 * overwrite questions, sheets given in place of the table, and a write that fails.
 */
#include "windows/ExportCommand.h"

#include <gtest/gtest.h>

#include "../files/WorkbookXml.h"
#include "../platform/TempFolder.h"
#include "files/Export.h"
#include "platform/FileSystem.h"
#include "platform/GridTable.h"
#include "support/ScriptedDialogs.h"

namespace paylode {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

// Compared text for text with the question that is shown, including the double space and the
// trailing space.
const QString kOverwrite =
    QStringLiteral("File already exists - contents will be over written.  Do you want to continue? ");

class ExportCommandTest : public testing::Test {
protected:
    // Cell (0, 1) is left empty. It still takes a field in the text export, as the trailing tab
    // after "Creditor" shows.
    void SetUp() override {
        table_.SetRows(2);
        table_.SetCols(2);
        table_.SetTextMatrix(0, 0, "Creditor");
        table_.SetTextMatrix(1, 0, "Visa");
        table_.SetTextMatrix(1, 1, "$1,000.00");
    }
    QString Path(const std::string& name) const { return QString::fromStdString(folder_ / name); }
    // Exports with the title " Results" and the given preset name, with no parent widget. The
    // result is the path that was written, or nullopt when no file was written.
    std::optional<QString> Run(const QString& preset = {}) {
        return ExportTable(dialogs_, nullptr, ExportRequest{table_, std::string(" Results"), preset});
    }

    TempFolder folder_;
    GridTable table_;
    ScriptedDialogs dialogs_;
};

TEST_F(ExportCommandTest, WritesTheTableAndConfirmsWithThePath) {
    dialogs_.ExpectSaveFileName(Path("budget.xls"));
    dialogs_.ExpectMessage(QStringLiteral("File exported - File name : ") + Path("budget.xls"),
                           MessageIcon::Information, MessageButtons::Ok);

    EXPECT_EQ(Run(QStringLiteral("budget.xls")), Path("budget.xls"));

    // The title comes first, then one line per table row, with cells joined by tabs and lines
    // ended by "\r\n". The title line also ends in a tab.
    EXPECT_EQ(ReadText(folder_ / "budget.xls"), " Results\t\r\nCreditor\t\r\nVisa\t$1,000.00\r\n");
    ASSERT_EQ(dialogs_.FileRequests().size(), 1u);
    // One request is made, with the workbook listed as the first filter, the preset as the
    // proposed name, and no starting folder.
    EXPECT_EQ(dialogs_.FileRequests()[0].filterName,
              QStringLiteral("Excel workbook (*.xlsx);;Tab-separated text (*.xls)"));
    EXPECT_EQ(dialogs_.FileRequests()[0].fileName, QStringLiteral("budget.xls"));
    EXPECT_EQ(dialogs_.FileRequests()[0].initialFolder, QString());
}

// A name typed without an extension would be missing from the dialog's own "(*.xls)" filter.
TEST_F(ExportCommandTest, ANameWithoutAnExtensionGetsXls) {
    dialogs_.ExpectSaveFileName(Path("budget"));
    dialogs_.ExpectMessage(QStringLiteral("File exported - File name : ") + Path("budget.xls"),
                           MessageIcon::Information, MessageButtons::Ok);

    // The dialog's answer "budget" is written as budget.xls, and that is the path returned.
    EXPECT_EQ(Run(), Path("budget.xls"));

    EXPECT_TRUE(FileSystem::FileExists(folder_ / "budget.xls"));
    EXPECT_FALSE(FileSystem::FileExists(folder_ / "budget"));
}

// The workbook is the first choice of the dialog; its name ends in ".xlsx".
TEST_F(ExportCommandTest, AnXlsxNameWritesAWorkbookOfTheTable) {
    dialogs_.ExpectSaveFileName(Path("budget.xlsx"));
    dialogs_.ExpectMessage(QStringLiteral("File exported - File name : ") + Path("budget.xlsx"),
                           MessageIcon::Information, MessageButtons::Ok);

    // Only the sheet name "Results" is given beyond the table and the title.
    ExportTable(dialogs_, nullptr, ExportRequest{table_, std::string(" Results"), {}, {}, "Results"});

    test::WorkbookXml book;
    ASSERT_TRUE(book.Read(folder_ / "budget.xlsx"));
    EXPECT_EQ(book.SheetNames(), std::vector<std::string>{"Results"});
    EXPECT_EQ(book.Text(0, "A1"), "Results");
    // The table's row 1 lands in sheet row 5. "$1,000.00" is stored with an empty type, as the
    // plain value 1000.
    EXPECT_EQ(book.Text(0, "A5"), "Visa");
    EXPECT_EQ(book.Cell(0, "B5")->type, "");
    EXPECT_EQ(book.Text(0, "B5"), "1000");
    // An ".xlsx" name writes the workbook only, with no text file beside it.
    EXPECT_FALSE(FileSystem::FileExists(folder_ / "budget.xls"));
}

TEST_F(ExportCommandTest, GivenSheetsTakeThePlaceOfTheTable) {
    dialogs_.ExpectSaveFileName(Path("plan.xlsx"));
    dialogs_.ExpectAnyMessage();
    GridTable other = table_;
    other.SetTextMatrix(1, 0, "Car loan");

    // No title is given, and the sheets replace the table: both sheets are written under their own
    // names, and the sheet name "Ignored" is not used.
    ExportTable(dialogs_, nullptr,
                ExportRequest{table_,
                              std::nullopt,
                              QStringLiteral("plan.xls"),
                              {},
                              "Ignored",
                              {WorkbookSheet{"First", table_}, WorkbookSheet{"Second", other}}});

    test::WorkbookXml book;
    ASSERT_TRUE(book.Read(folder_ / "plan.xlsx"));
    EXPECT_EQ(book.SheetNames(), (std::vector<std::string>{"First", "Second"}));
    // With no title, A1 holds "plan", which is the file name without its extension.
    EXPECT_EQ(book.Text(0, "A1"), "plan");
    EXPECT_EQ(book.Text(1, "A5"), "Car loan");
}

TEST_F(ExportCommandTest, CancelEndsQuietly) {
    // Cancel (nullopt) returns nullopt and shows no message at all.
    dialogs_.ExpectSaveFileName(std::nullopt);
    EXPECT_EQ(Run(), std::nullopt);
    EXPECT_TRUE(dialogs_.Messages().empty());
}

TEST_F(ExportCommandTest, EmptyNameIsRefused) {
    // An empty name, as opposed to a cancel, is refused with a Critical message.
    dialogs_.ExpectSaveFileName(QString());
    dialogs_.ExpectMessage(QStringLiteral("Enter a file name!"), MessageIcon::Critical, MessageButtons::Ok);
    Run();
}

class OverwriteNo : public ExportCommandTest, public testing::WithParamInterface<const char*> {};

// The question is asked for the file that would be written: typed "old", that is old.xls.
TEST_P(OverwriteNo, LeavesTheFile) {
    WriteText(folder_ / "old.xls", "keep me");
    dialogs_.ExpectSaveFileName(Path(GetParam()));
    // Answering No leaves the old text untouched.
    dialogs_.ExpectMessage(kOverwrite, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No);

    Run();

    EXPECT_EQ(ReadText(folder_ / "old.xls"), "keep me");
}

// The test names end in "WithExtension" for "old.xls" and "WithoutExtension" for "old".
INSTANTIATE_TEST_SUITE_P(TypedNames, OverwriteNo, testing::Values("old.xls", "old"),
                         [](const testing::TestParamInfo<const char*>& tested) {
                             return std::string(tested.param) == "old" ? "WithoutExtension" : "WithExtension";
                         });

TEST_F(ExportCommandTest, OverwriteYesReplacesTheFile) {
    // Only the first 8 characters are compared. Reading " Results" there shows the export replaced
    // the old text from its start.
    WriteText(folder_ / "old.xls", "replace me, a longer text than the export");
    dialogs_.ExpectSaveFileName(Path("old.xls"));
    dialogs_.ExpectMessage(kOverwrite, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes);
    dialogs_.ExpectMessage(QStringLiteral("File exported - File name : ") + Path("old.xls"),
                           MessageIcon::Information, MessageButtons::Ok);

    Run();

    EXPECT_EQ(ReadText(folder_ / "old.xls").substr(0, 8), " Results");
}

TEST_F(ExportCommandTest, AFailedWriteIsReportedNotConfirmed) {
    // "plain" is a file, so "plain/out.xls" cannot be written. Exactly one message follows: a
    // Critical one beginning "File not exported - ", and no confirmation.
    WriteText(folder_ / "plain", "a file");
    dialogs_.ExpectSaveFileName(Path("plain/out.xls"));
    dialogs_.ExpectAnyMessage();

    Run();

    ASSERT_EQ(dialogs_.Messages().size(), 1u);
    EXPECT_EQ(dialogs_.Messages()[0].icon, MessageIcon::Critical);
    EXPECT_TRUE(dialogs_.Messages()[0].text.startsWith(QStringLiteral("File not exported - ")));
}

}  // namespace
}  // namespace paylode
