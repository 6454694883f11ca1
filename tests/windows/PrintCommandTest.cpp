/*
 * Tests how PrintCommand prints the debt list, the results and the schedule tables. A scripted
 * printer dialog sends each printout to a PDF in a temporary folder, and the test reads back the
 * PDF's title, page size, smallest text size and text. One parameterised suite runs the same
 * checks on each table builder, paired with its print call and the document name, title line,
 * header and data texts it expects. Other tests cover a cancelled dialog, an unwritable file, the
 * page heads, the advice under the results, key columns repeated on tables too wide for one page,
 * a merged band row, a table shown in a view, and print preview. Most tests compare `Save()`
 * before and after printing to prove the table is left as it was.
 */
#include <gtest/gtest.h>
#include <ostream>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QLocale>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <string>
#include <utility>

#include "engine/DebtListLayout.h"
#include "platform/GridTable.h"
#include "platform/qt/GridModel.h"
#include "platform/qt/GridView.h"
#include "support/CaseName.h"
#include "support/PdfText.h"
#include "support/PdfTextSizes.h"
#include "support/ScriptedDialogs.h"
#include "windows/PrintCommand.h"

namespace paylode {
namespace {

// The debt list as the main window lays it out, with two debts.
GridTable DebtList() {
    GridTable table;
    // Each AddItem below appends one row given as tab-separated cells.
    ResetDebtList(table);
    table.AddItem("1\tVisa Card\t$1,000.00\t14.1000\t$25.00\t$0.00\tDaily");
    table.AddItem("2\tCar Loan\t$8,500.00\t6.9000\t$210.00\t$0.00\tMonthly");
    // Sets a current row, which the first parameterised test records and expects to be unchanged
    // after printing.
    table.SetRow(2);
    return table;
}

// The results table: a merged band row over the column headers, two-line period texts and a
// yellow totals row.
GridTable Results() {
    GridTable table;
    // Two fixed header rows (the band row and the column headers) and one fixed column over 18
    // columns; the second argument of AddItem below is the row index filled.
    table.SetFixedRows(2);
    table.SetFixedCols(1);
    table.SetCols(18);
    // The band row repeats each group's text across its columns so that SetMergeRow(0) joins them;
    // MergedBandRowStaysMergedBelowTheTitleLine checks that "Savings" and "Extra Amounts" each
    // print once.
    table.AddItem(
        " \t \tOld\tOld\tOld\tOld\tOld\tOld\tOld\t Extra Amounts  \t Extra Amounts  \tNew\tNew\tNew\tNew"
        "\tSavings\tSavings\tSavings",
        0);
    table.AddItem(
        " \t#\tCreditor\tPrincipal Balance\tInterest Rate\tMinimum Payment\t # Payments\t Total Interest"
        "\t Total Loan Amt\tRollover Amt\tAdditional Amt\t Payment Amt During Rollover Period"
        "\t # Payments\t Total Interest\t Total Loan Amt\tInterest\tTotal Amt\tReduced Payoff Time By",
        1);
    // Rows 0 and 1 are the headers, so rows 2 and 3 hold the two debts filled in the loop below.
    table.SetRows(4);
    table.SetMergeCells(MergeSetting::FixedOnly);
    table.SetMergeRow(0, true);
    table.SetWordWrap(true);
    table.SetRowHeight(0, 600);
    table.SetRowHeight(1, 800);
    const char* creditors[] = {"Visa Card", "Car Loan"};
    for (int r = 2; r < 4; ++r) {
        table.SetTextMatrix(r, 0, "Option 1");
        table.SetTextMatrix(r, 1, std::to_string(r - 1));
        table.SetTextMatrix(r, 2, creditors[r - 2]);
        // A period text with an embedded newline, which prints over two lines because word wrap is
        // on.
        table.SetTextMatrix(r, 6, "13 payments \n( 1 year 1 month)");
        table.SetTextMatrix(r, 7, "$123.45");
        table.SetTextMatrix(r, 17, "4 payments \n( 4 months)");
        table.SetRowHeight(r, 600);
    }
    for (int c = 0; c < 18; ++c) {
        // Column 2 is 2400 wide, columns 6, 12 and 17 are 1800 and the other fourteen are 1400:
        // 2400 + 5400 + 19600 = 27400 in all. The key-columns suite relies on this width being too
        // wide for one page.
        table.SetColWidth(c, c == 2 ? 2400 : (c == 6 || c == 12 || c == 17) ? 1800 : 1400);
    }
    // Adds a yellow totals row summing column 7. Its caption is one of the data texts the Results
    // case expects to find.
    GridTable::SubtotalRequest total;
    total.totalCol = 7;
    total.backColour = kYellow;
    total.caption = "Totals for Option 1";
    table.Subtotal(total);
    return table;
}

// The schedule: its own merged title row, headers, rows and a yellow total.
GridTable Schedule() {
    GridTable table;
    // Starts with just the two fixed rows (title and headers); the payment rows are appended below
    // them.
    table.SetRows(2);
    table.SetFixedCols(0);
    table.SetFixedRows(2);
    table.SetCols(7);
    table.SetMergeCells(MergeSetting::Free);
    for (int c = 0; c < 7; ++c) {
        // The same text goes in every cell of row 0, so the merged row shows it once as a title.
        table.SetTextMatrix(0, c, " Payment Schedule for : Family Budget");
    }
    table.SetMergeRow(0, true);
    table.SetRowHeight(0, 640);
    // Font size 12 and bold over row 0, columns 0 to 6, which is the whole title row.
    table.SetFontSize(0, 0, 0, 6, 12);
    table.SetBold(0, 0, 0, 6, true);
    const char* headers[] = {"Payment #",           "Month",        "Creditor ",
                             " Beginning Balance ", "   Interest ", "  Payment Amount ",
                             "  Ending Balance"};
    const int widths[] = {1800, 1400, 3600, 2400, 2400, 2400, 2400};
    for (int c = 0; c < 7; ++c) {
        table.SetTextMatrix(1, c, headers[c]);
        table.SetColWidth(c, widths[c]);
    }
    for (int p = 1; p <= 3; ++p) {
        // For p = 1, 2, 3 this gives "Jan 2027", "Jan 2028" and "Jan 2029"; the Schedule case
        // looks for "Jan 2027".
        const std::string month = "\tJan 202" + std::to_string(6 + p);
        table.AddItem(std::to_string(p) + month + "\tVisa Card\t$100.00\t$1.00\t$50.00\t$51.00");
        table.AddItem(std::to_string(p) + month + "\tCar Loan\t$200.00\t$2.00\t$60.00\t$142.00");
    }
    // Merges columns 0 to 2, so a payment number, month or creditor repeated in adjacent rows can
    // show once.
    for (int c = 0; c < 3; ++c) {
        table.SetMergeCol(c, true);
    }
    // A yellow total over the payment amount column.
    GridTable::SubtotalRequest total;
    total.totalCol = 5;
    total.backColour = kYellow;
    table.Subtotal(total);
    return table;
}

// A debt list too long to be wider than tall.
GridTable LongDebtList() {
    GridTable table = DebtList();
    // Adds debts 3 to 60, for 60 in all, so the Long case expects portrait paper.
    for (int i = 3; i <= 60; ++i) {
        table.AddItem(std::to_string(i) + "\tCreditor " + std::to_string(i) + "\t$10.00\t5.0000\t$1.00");
    }
    return table;
}

const QString kListName = QStringLiteral("Family Budget");
const QString kAdvice = QStringLiteral(
    "* Based on your input, the best option is : Option 2 - Pay off lowest balances first.  You will save "
    "$120.00 and reduce payoff period by 4 payments ( 4 months)");

// The text of every page below its head line.
QString Body(const QString& printed) {
    // PdfText::Text separates pages with a form feed. Each page is trimmed and its first line, the
    // head with the list name and date, is dropped. Without this, the debt list's title (the list
    // name) would also match the head.
    QStringList pages = printed.split(QLatin1Char('\f'));
    for (QString& page : pages) {
        page = page.trimmed().section(QLatin1Char('\n'), 1);
    }
    return pages.join(QLatin1Char('\f'));
}

struct PrintCase {
    std::string name;
    std::function<GridTable()> makeTable;
    // Calls the PrintCommand method under test for this case and returns its outcome.
    std::function<PrintOutcome(PrintCommand&, GridTable&)> print;
    QString documentName;
    QString titleOnPaper;   // the first line of the printout, above the table's own header
    QString firstHeader;    // a text of the table's own first header row
    QStringList dataTexts;  // every data row shows
    bool landscape;
};

// Lets gtest print a case by its name alone in failure messages.
void PrintTo(const PrintCase& c, std::ostream* os) {
    *os << c.name;
}

class PrintCommandTest : public testing::TestWithParam<PrintCase> {
protected:
    QTemporaryDir dir_;
    ScriptedDialogs dialogs_;
    // Declared after dialogs_ so that dialogs_ is constructed before the command that takes it;
    // there is no parent widget.
    PrintCommand command_{nullptr, dialogs_};
};

TEST_P(PrintCommandTest, PrintsTheTitleLineAndEveryRowAndLeavesTheTableAsItWas) {
    GridTable table = GetParam().makeTable();
    const std::string before = table.Save();
    const int currentRow = table.Row();
    const QString pdf = dir_.filePath(QStringLiteral("print.pdf"));
    // Scripts the printer dialog to accept and print to this PDF path.
    dialogs_.ExpectPrinterDialogToPdf(pdf);

    EXPECT_EQ(GetParam().print(command_, table), PrintOutcome::Printed);

    EXPECT_EQ(table.Save(), before);
    EXPECT_EQ(table.Row(), currentRow);
    EXPECT_EQ(PdfText::Title(pdf), GetParam().documentName);
    const QSizeF paper = PdfText::PageSize(pdf);
    // Landscape is judged by the page being wider than it is tall.
    EXPECT_EQ(paper.width() > paper.height(), GetParam().landscape)
        << paper.width() << " x " << paper.height();
    // Text must stay at 7 points or more; 6.99 allows for rounding in the sizes read back.
    EXPECT_GE(PdfTextSizes::Smallest(pdf), 6.99);
    const QString text = Body(PdfText::Text(pdf));
    // Positions in the body text, so the title must come before the table's own first header.
    const qsizetype title = text.indexOf(GetParam().titleOnPaper);
    const qsizetype header = text.indexOf(GetParam().firstHeader);
    ASSERT_GE(title, 0) << text.toStdString();
    ASSERT_GE(header, 0) << text.toStdString();
    EXPECT_LT(title, header) << "the title line stands above the table's own rows";
    // Every non-empty page carries the title line exactly once, neither missing nor doubled.
    for (const QString& page : text.split(QLatin1Char('\f'), Qt::SkipEmptyParts)) {
        EXPECT_EQ(page.count(GetParam().titleOnPaper), 1) << page.toStdString();
    }
    for (const QString& data : GetParam().dataTexts) {
        EXPECT_TRUE(text.contains(data)) << data.toStdString() << " missing from\n" << text.toStdString();
    }
}

TEST_P(PrintCommandTest, CancelledDialogPrintsNothingAndLeavesTheTableAlone) {
    GridTable table = GetParam().makeTable();
    const std::string before = table.Save();
    // The dialog is refused, so nothing may be written to the folder and no message may appear.
    dialogs_.ExpectPrinterDialog(false);

    EXPECT_EQ(GetParam().print(command_, table), PrintOutcome::Cancelled);

    EXPECT_EQ(table.Save(), before);
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());
    EXPECT_TRUE(dialogs_.Messages().empty());
}

TEST_P(PrintCommandTest, FileThatCannotBeWrittenIsReportedAndTheTableStays) {
    GridTable table = GetParam().makeTable();
    const std::string before = table.Save();
    // The subfolder does not exist, so writing the PDF fails.
    const QString pdf = dir_.filePath(QStringLiteral("no such folder/print.pdf"));
    dialogs_.ExpectPrinterDialogToPdf(pdf);
    // Allows exactly the one error message, whose icon and opening text are checked below.
    dialogs_.ExpectAnyMessage();

    EXPECT_EQ(GetParam().print(command_, table), PrintOutcome::Failed);

    EXPECT_EQ(table.Save(), before);
    ASSERT_EQ(dialogs_.Messages().size(), 1u);
    EXPECT_EQ(dialogs_.Messages()[0].icon, MessageIcon::Critical);
    EXPECT_TRUE(dialogs_.Messages()[0].text.startsWith(
        QStringLiteral("The table could not be printed.\n\nThe file %1 could not be written").arg(pdf)))
        << dialogs_.Messages()[0].text.toStdString();
}

// Shared by both parameterised suites so the debt list is printed the same way in each.
const auto kPrintDebtList = [](PrintCommand& command, GridTable& grid) {
    return command.PrintDebtList(grid, kListName);
};

// The debt list prints under its own document name with the list name above its header.
PrintCase DebtListCase(std::string name, std::function<GridTable()> makeTable, QStringList dataTexts,
                       bool landscape) {
    // The debt list's title line is the list name itself, and "Principal" is taken from its
    // header.
    return {std::move(name),
            std::move(makeTable),
            kPrintDebtList,
            QStringLiteral("Debt Creditor List"),
            kListName,
            QStringLiteral("Principal"),
            std::move(dataTexts),
            landscape};
}

// Only the long debt list prints in portrait; test::CaseName is the name generator for the
// instances.
INSTANTIATE_TEST_SUITE_P(
    Tables, PrintCommandTest,
    testing::Values(
        DebtListCase("DebtList", DebtList,
                     {QStringLiteral("Visa Card"), QStringLiteral("$1,000.00"), QStringLiteral("14.1000"),
                      QStringLiteral("Car Loan"), QStringLiteral("$8,500.00"), QStringLiteral("$210.00")},
                     true),
        DebtListCase("LongDebtList", LongDebtList,
                     {QStringLiteral("Visa Card"), QStringLiteral("Creditor 60")}, false),
        PrintCase{"Results",
                  Results,
                  [](PrintCommand& command, GridTable& grid) {
                      return command.PrintResults(grid,
                                                  QStringLiteral("Debt Reduction Results for Family Budget"),
                                                  kListName, kAdvice);
                  },
                  QStringLiteral("Debt Payoff Schedule"),
                  QStringLiteral("Debt Reduction Results for Family Budget"),
                  QStringLiteral("Savings"),
                  {QStringLiteral("Visa Card"), QStringLiteral("Car Loan"), QStringLiteral("$123.45"),
                   QStringLiteral("( 1 year 1 month)"), QStringLiteral("Totals for Option 1"),
                   QStringLiteral("Reduced Payoff")},
                  true},
        PrintCase{
            "Schedule",
            Schedule,
            [](PrintCommand& command, GridTable& grid) { return command.PrintSchedule(grid, kListName); },
            QStringLiteral("Payment Schedule"),
            QStringLiteral("Payment Schedule for : Family Budget"),
            QStringLiteral("Beginning Balance"),
            {QStringLiteral("Visa Card"), QStringLiteral("Car Loan"), QStringLiteral("$142.00"),
             QStringLiteral("$51.00"), QStringLiteral("Jan 2027")},
            true}),
    test::CaseName());

TEST_P(PrintCommandTest, EveryPageIsHeadedByTheListNameAndTheDate) {
    GridTable table = GetParam().makeTable();
    const QString pdf = dir_.filePath(QStringLiteral("print.pdf"));
    dialogs_.ExpectPrinterDialogToPdf(pdf);
    // The date is read before and after printing, so a run that crosses midnight still matches one
    // of the two.
    const QDate before = QDate::currentDate();
    GetParam().print(command_, table);
    const QStringList dates{QLocale().toString(before, QLocale::LongFormat),
                            QLocale().toString(QDate::currentDate(), QLocale::LongFormat)};

    const int pages = PdfText::PageCount(pdf);
    ASSERT_GE(pages, 1);
    for (int page = 1; page <= pages; ++page) {
        // The head is the first line of each page's trimmed text. It must start with the list name
        // and end with the date in the locale's long format.
        const QString head = PdfText::Text(pdf, page).trimmed().section(QLatin1Char('\n'), 0, 0);
        EXPECT_TRUE(head.startsWith(kListName)) << "page " << page << ": " << head.toStdString();
        EXPECT_TRUE(head.endsWith(dates[0]) || head.endsWith(dates[1]))
            << "page " << page << ": " << head.toStdString();
    }
}

// Prints the results table with that caption and advice into `dir`; returns the PDF's path.
QString PrintResultsToPdf(const QTemporaryDir& dir, const QString& caption, const QString& advice) {
    // Uses its own dialogs and a temporary PrintCommand; the outcome is not checked here, only the
    // PDF it leaves.
    ScriptedDialogs dialogs;
    GridTable table = Results();
    const QString pdf = dir.filePath(QStringLiteral("results.pdf"));
    dialogs.ExpectPrinterDialogToPdf(pdf);
    PrintCommand(nullptr, dialogs).PrintResults(table, caption, kListName, advice);
    return pdf;
}

TEST(PrintCommandAdviceTest, ResultsPrintTheAdviceUnderTheTable) {
    QTemporaryDir dir;
    const QString pdf =
        PrintResultsToPdf(dir, QStringLiteral("Debt Reduction Results for Family Budget"), kAdvice);

    // The advice wraps over the width of the page; its words stand under the totals of the last page.
    const QString last = PdfText::Text(pdf, PdfText::PageCount(pdf)).simplified();
    const qsizetype advice = last.indexOf(QStringLiteral("* Based on your input, the best option is"));
    ASSERT_GE(advice, 0) << last.toStdString();
    // The advice must come after the totals row on the last page.
    EXPECT_GT(advice, last.indexOf(QStringLiteral("Totals for Option 1")));
    EXPECT_TRUE(last.contains(QStringLiteral("reduce payoff period by 4 payments ( 4 months)")));
    // Across the whole document the advice appears only once, not once per page.
    EXPECT_EQ(PdfText::Text(pdf).count(QStringLiteral("the best option is")), 1);
}

// Wider than landscape paper holds at 7 points.
GridTable WideDebtList() {
    // Columns 2 to 4 each become 6000 wide, forcing the list onto more than one landscape page.
    GridTable table = DebtList();
    for (int c = 2; c < 5; ++c) {
        table.SetColWidth(c, 6000);
    }
    return table;
}

GridTable WideSchedule() {
    // Columns 3 to 6 each become 7200 wide: 28800, plus 1800 + 1400 + 3600 for the first three,
    // which gives 35600.
    GridTable table = Schedule();
    for (int c = 3; c < 7; ++c) {
        table.SetColWidth(c, 7200);
    }
    return table;
}

struct KeyColumnsCase {
    std::string name;
    std::function<GridTable()> makeTable;
    std::function<PrintOutcome(PrintCommand&, GridTable&)> print;
    QStringList onEveryPage;  // the repeated columns' header and cells
};

void PrintTo(const KeyColumnsCase& c, std::ostream* os) {
    *os << c.name;
}

class PrintCommandKeyColumnsTest : public testing::TestWithParam<KeyColumnsCase> {};

TEST_P(PrintCommandKeyColumnsTest, TooWideTableRepeatsItsFirstColumnsOnEveryPage) {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    PrintCommand command(nullptr, dialogs);
    GridTable table = GetParam().makeTable();
    const QString pdf = dir.filePath(QStringLiteral("wide.pdf"));
    dialogs.ExpectPrinterDialogToPdf(pdf);
    GetParam().print(command, table);

    const int pages = PdfText::PageCount(pdf);
    // More than one page proves the table was actually split before checking that its key columns
    // repeat.
    ASSERT_GT(pages, 1);
    EXPECT_GE(PdfTextSizes::Smallest(pdf), 6.99);
    for (int page = 1; page <= pages; ++page) {
        const QString text = PdfText::Text(pdf, page);
        // The repeated columns' header and cells must be found on every page, not only the first.
        for (const QString& key : GetParam().onEveryPage) {
            EXPECT_TRUE(text.contains(key)) << key.toStdString() << " missing from page " << page << ":\n"
                                            << text.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, PrintCommandKeyColumnsTest,
    testing::Values(
        KeyColumnsCase{"DebtList",
                       WideDebtList,
                       kPrintDebtList,
                       {QStringLiteral("#"), QStringLiteral("Creditor"), QStringLiteral("Visa Card"),
                        QStringLiteral("Car Loan")}},
        KeyColumnsCase{"Results",
                       Results,
                       [](PrintCommand& command, GridTable& grid) {
                           return command.PrintResults(grid, QStringLiteral("Debt Reduction Results:"),
                                                       kListName, kAdvice);
                       },
                       {QStringLiteral("#"), QStringLiteral("Creditor"), QStringLiteral("Option 1"),
                        QStringLiteral("Visa Card"), QStringLiteral("Car Loan")}},
        KeyColumnsCase{
            "Schedule",
            WideSchedule,
            [](PrintCommand& command, GridTable& grid) { return command.PrintSchedule(grid, kListName); },
            {QStringLiteral("Payment #"), QStringLiteral("Month"), QStringLiteral("Creditor"),
             QStringLiteral("Visa Card"), QStringLiteral("Car Loan")}}),
    test::CaseName());

TEST(PrintCommandBandRowTest, MergedBandRowStaysMergedBelowTheTitleLine) {
    QTemporaryDir dir;
    // Empty advice. Each band text spans several merged cells, yet must appear once in the whole
    // printout.
    const QString pdf = PrintResultsToPdf(dir, QStringLiteral("Debt Reduction Results:"), {});
    const QString text = PdfText::Text(pdf);
    EXPECT_EQ(text.count(QStringLiteral("Savings")), 1) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Extra Amounts")), 1) << text.toStdString();
}

TEST(PrintCommandViewTest, ShownTableKeepsItsRowsOnScreen) {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    GridTable table = DebtList();
    GridView view(table);
    // Reports, as warnings, any inconsistent model signals the view's model sends while the table
    // is printed.
    QAbstractItemModelTester tester(&view.Model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    view.show();
    dialogs.ExpectPrinterDialogToPdf(dir.filePath(QStringLiteral("list.pdf")));

    // The view is the parent, so printing runs against a table that is on screen.
    PrintCommand(&view, dialogs).PrintDebtList(table, QStringLiteral("Family Budget"));

    // After printing, the view still shows the same rows, with Visa Card in row 1, column 1.
    EXPECT_EQ(view.Model().rowCount(), 3);
    EXPECT_EQ(view.Model().data(view.Model().index(1, 1)).toString(), QStringLiteral("Visa Card"));
}

TEST(PrintPreviewTest, ShowsThePagesAndLeavesTheTableAsItWas) {
    ScriptedDialogs dialogs;
    GridTable table = DebtList();
    // Adds debts up to 120, so the preview has more than one page.
    for (int i = 3; i <= 120; ++i) {
        table.AddItem(std::to_string(i) + "\tCreditor " + std::to_string(i) + "\t$10.00\t5.0000\t$1.00");
    }
    const std::string before = table.Save();
    // Starts at -1 so the page-count check below fails if the timer never reached the preview.
    int pages = -1;
    // A zero timer fires once the preview's modal loop is running, so it finds the preview as the
    // active modal widget and closes it.
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->windowTitle(), QStringLiteral("Debt Creditor List"));
        pages = preview->findChild<QPrintPreviewWidget*>()->pageCount();
        // Checks that the table is unchanged while the preview is open, not only after it closes.
        EXPECT_EQ(table.Save(), before) << "the title line is in the table only while a page is drawn";
        preview->close();
    });
    PrintCommand(nullptr, dialogs).Preview(table, PrintJob::DebtList(QStringLiteral("Family Budget")));
    EXPECT_GT(pages, 1);
    EXPECT_EQ(table.Save(), before);
}

}  // namespace
}  // namespace paylode
