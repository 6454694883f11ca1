/*
 * Checks the grid printer by building `GridTable`s, printing them through `GridPrinter` into PDF
 * files and reading the text, text sizes and page images back with the `PdfText` helpers. The
 * fixture prints on upright letter paper with 750-twip margins into a temporary directory, and it
 * can also ask the printer for its planned page count so that a test can compare the plan with the
 * PDF. The cases cover page breaks with repeated headers, page ranges, scaling and splitting of
 * wide tables, a seven-point floor on text size, head lines, notes, total rows, merging, wrapped
 * cells and colour. The orientation cases only query `WantsLandscape` and print nothing.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <string>

#include "platform/GridTable.h"
#include "platform/qt/GridPrinter.h"
#include "support/CaseName.h"
#include "support/PdfText.h"
#include "support/PdfTextSizes.h"

namespace paylode {
namespace {

// Builds printer options in which only the document name is set, so each test changes just the
// fields it is about.
GridPrinter::Options Named(const QString& documentName) {
    GridPrinter::Options options;
    options.documentName = documentName;
    return options;
}

// Letter paper, upright, with margins of 750 twips.
QPageLayout LetterPortrait() {
    // 37.5 points at 20 twips per point gives the 750-twip margins; 8.5 inches of letter width is
    // 12,240 twips, so 10,740 twips are left between the margins.
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(37.5, 37.5, 37.5, 37.5),
                       QPageLayout::Point);
}

class GridPrinterTest : public testing::Test {
protected:
    // Prints the table on upright letter paper with margins of 750 twips and returns the PDF's path.
    QString PrintToPdf(const GridTable& table, int* pageCount = nullptr, int fromPage = 0, int toPage = 0) {
        // Uses the default options named "Test Table" for the tests that do not care about head
        // lines, notes or repeated columns.
        return PrintToPdf(table, Named(QStringLiteral("Test Table")), pageCount, fromPage, toPage);
    }

    QString PrintToPdf(const GridTable& table, const GridPrinter::Options& options, int* pageCount = nullptr,
                       int fromPage = 0, int toPage = 0) {
        // The counter gives each call in one test its own file (table1.pdf, table2.pdf, ...), so a
        // second print never overwrites the first before it is read.
        const QString path = dir_.filePath(QStringLiteral("table%1.pdf").arg(++printed_));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageLayout(LetterPortrait());
        printer.setDocName(options.documentName);
        // A `fromPage` of 0 leaves the printer's range unset, and the whole document is printed.
        if (fromPage > 0) {
            printer.setFromTo(fromPage, toPage);
        }
        const GridPrinter gridPrinter(table, options);
        // The count is taken on the same printer and layout before printing, so the tests can
        // compare the plan against the pages that actually reach the PDF.
        if (pageCount != nullptr) {
            *pageCount = gridPrinter.PageCount(printer);
        }
        const Result result = gridPrinter.Print(printer);
        // A failed print is reported but the path is still returned, so the later checks on the
        // file also run and show what came out.
        EXPECT_TRUE(result.IsOk()) << result.Description();
        return path;
    }

    // The directory and every PDF in it are deleted when the fixture is destroyed.
    QTemporaryDir dir_;
    int printed_ = 0;
};

// Laid out as the debt list: five shown columns, five hidden ones that hold data too.
GridTable DebtListLike(int debts) {
    GridTable table;
    // Ten columns with widths set only for the first five; columns 5 to 9 are hidden below. This
    // makes the shown table 8,000 twips wide.
    table.SetCols(10);
    table.SetRows(1);
    table.SetFixedRows(1);
    // This is the only place the header words that the tests search for ("Principal", "Interest
    // Rate", ...) are given to the table.
    table.SetFormatString(" # | Creditor | Principal Balance  |Interest Rate | Payment Amt ");
    const int widths[] = {400, 3200, 1600, 1200, 1600};
    for (int c = 0; c < 5; ++c) {
        table.SetColWidth(c, widths[c]);
    }
    table.SetRowHeight(0, 800);
    table.SetWordWrap(true);
    for (int c = 5; c < 10; ++c) {
        table.SetColHidden(c, true);
    }
    // Each row carries seven tab-separated fields, so the "Hidden" text lands in hidden columns 5
    // and 6; data row i is debt i, under the fixed header row 0.
    for (int i = 1; i <= debts; ++i) {
        table.AddItem(std::to_string(i) + "\tCreditor " + std::to_string(i) + "\t$1,000.00\t14.1000\t$25.00" +
                      "\tHiddenAmount\tHiddenDaily");
    }
    return table;
}

TEST_F(GridPrinterTest, PrintsEveryShownCellAndLeavesHiddenColumnsOut) {
    const QString text = PdfText::Text(PrintToPdf(DebtListLike(3)));
    for (const char* shown : {"Creditor", "Principal", "Balance", "Interest", "Rate", "Payment Amt",
                              "Creditor 1", "Creditor 2", "Creditor 3", "$1,000.00", "14.1000", "$25.00"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << " missing from:\n"
                                                             << text.toStdString();
    }
    // Any "Hidden" in the output would mean a hidden column had been printed.
    EXPECT_FALSE(text.contains(QStringLiteral("Hidden"))) << text.toStdString();
}

TEST_F(GridPrinterTest, LongTableRunsOverPagesWithTheHeaderRowOnEveryPage) {
    int expectedPages = 0;
    const QString pdf = PrintToPdf(DebtListLike(150), &expectedPages);
    const int pages = PdfText::PageCount(pdf);
    EXPECT_GT(pages, 1);
    // The planned count must equal what the PDF holds, or `PageCount` and `Print` lay the pages
    // out differently.
    EXPECT_EQ(pages, expectedPages);
    QString all;
    for (int page = 1; page <= pages; ++page) {
        const QString text = PdfText::Text(pdf, page);
        EXPECT_TRUE(text.contains(QStringLiteral("Principal"))) << "page " << page;
        // The page footer numbers against the whole document, e.g. "Page 2 of 4".
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages))) << "page " << page;
        all += text;
    }
    for (int i = 1; i <= 150; ++i) {
        // The `\b` keeps "Creditor 1" from matching "Creditor 15" or "Creditor 150"; exactly one
        // match per row across all pages means no row is lost or doubled at a page break.
        const QRegularExpression row(QStringLiteral("Creditor %1\\b").arg(i));
        EXPECT_EQ(all.count(row), 1) << "Creditor " << i;
    }
}

TEST_F(GridPrinterTest, PrintsOnlyThePagesChosenInTheDialog) {
    int pageCount = 0;
    // Asks for page 2 alone; `pageCount` still reports the full document, which must be longer
    // than two pages for the range to mean anything.
    const QString pdf = PrintToPdf(DebtListLike(150), &pageCount, 2, 2);
    ASSERT_GT(pageCount, 2);
    EXPECT_EQ(PdfText::PageCount(pdf), 1);
    const QString text = PdfText::Text(pdf);
    // The one printed page keeps its numbering within the full document, not "Page 1 of 1".
    EXPECT_TRUE(text.contains(QStringLiteral("Page 2 of %1").arg(pageCount))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Principal")));
}

// One header row "H100", "H101", ... and one data row "V100", "V101", ..., each column `width`
// twips wide.
GridTable WideTable(int cols, int width) {
    GridTable table;
    table.SetCols(cols);
    table.SetRows(1);
    table.SetFixedRows(1);
    std::string header;
    std::string row;
    for (int c = 0; c < cols; ++c) {
        table.SetColWidth(c, width);
        // Labels start at 100 so that every label has the same length and "H10" can never be found
        // inside "H100" or "H110".
        header += (c > 0 ? "\t" : "") + std::string("H") + std::to_string(100 + c);
        row += (c > 0 ? "\t" : "") + std::string("V") + std::to_string(100 + c);
    }
    // The header text goes in at row 0. Row 1, which that insert pushes down, is removed, so the
    // appended data row becomes row 1.
    table.AddItem(header, 0);
    table.RemoveItem(1);
    table.AddItem(row);
    return table;
}

struct WidthCase {
    // Lets googletest show the case by its name in failure messages instead of as raw bytes.
    friend void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    int cols;
    int colWidth;  // twips
    bool onePage;
};

class GridPrinterWidthTest : public GridPrinterTest, public testing::WithParamInterface<WidthCase> {};

TEST_P(GridPrinterWidthTest, NoTextIsSmallerThanSevenPointsAndEveryColumnIsPrinted) {
    int pageCount = 0;
    const QString pdf = PrintToPdf(WideTable(GetParam().cols, GetParam().colWidth), &pageCount);
    EXPECT_EQ(PdfText::PageCount(pdf), pageCount);
    EXPECT_EQ(pageCount == 1, GetParam().onePage) << pageCount << " pages";
    // 6.99 rather than 7 leaves room for rounding in the sizes read back from the PDF.
    EXPECT_GE(PdfTextSizes::Smallest(pdf), 6.99);
    const QString text = PdfText::Text(pdf);
    for (int c = 0; c < GetParam().cols; ++c) {
        EXPECT_TRUE(text.contains(QStringLiteral("H%1").arg(100 + c))) << c << "\n" << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("V%1").arg(100 + c))) << c;
    }
}

// Against 10,740 twips of paper: 5×1,400 = 7,000 fits; 9×1,400 = 12,600 fits when scaled to about
// 85 %; 18×1,400 = 25,200 would need about 43 %, which takes 9-point text under seven points, so
// it must split; and a single 16,000-twip column cannot fit at all.
INSTANTIATE_TEST_SUITE_P(Tables, GridPrinterWidthTest,
                         testing::Values(WidthCase{"NarrowerThanThePage", 5, 1400, true},
                                         WidthCase{"ScaledDownToThePageWidth", 9, 1400, true},
                                         WidthCase{"TooWideAtSevenPoints", 18, 1400, false},
                                         WidthCase{"OneColumnWiderThanThePage", 3, 16000, false}),
                         test::CaseName());

TEST_F(GridPrinterTest, TableFittedToThePageWidthIsPrintedAtThatSize) {
    // 12,600 twips of columns on 10,740 twips of paper: scaled to 85 %.
    const QString pdf = PrintToPdf(WideTable(9, 1400));
    const std::vector<double> sizes = PdfTextSizes::Read(pdf);
    const double table = *std::min_element(sizes.begin(), sizes.end());
    // The smallest size read is taken as the table text's size: 9 × 10,740 / 12,600 ≈ 7.67 points.
    EXPECT_NEAR(table, 9.0 * 10740 / 12600, 0.05);
}

TEST_F(GridPrinterTest, TooWideTableContinuesItsColumnsOnTheFollowingPagesWithTheFirstOnesRepeated) {
    GridPrinter::Options options = Named(QStringLiteral("Wide Table"));
    // The first two columns are to be printed on every page as row labels for the columns that
    // continue to the right.
    options.repeatedCols = 2;
    int pageCount = 0;
    const QString pdf = PrintToPdf(WideTable(18, 1400), options, &pageCount);
    ASSERT_GT(pageCount, 1);
    ASSERT_EQ(PdfText::PageCount(pdf), pageCount);
    std::vector<int> pageOf(18, 0);
    for (int page = 1; page <= pageCount; ++page) {
        const QString text = PdfText::Text(pdf, page);
        for (const char* repeated : {"H100", "H101", "V100", "V101"}) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(repeated))) << repeated << " on page " << page;
        }
        for (int c = 2; c < 18; ++c) {
            const bool header = text.contains(QStringLiteral("H%1").arg(100 + c));
            // A column's header and its value must land on the same page.
            EXPECT_EQ(header, text.contains(QStringLiteral("V%1").arg(100 + c))) << "column " << c;
            if (header) {
                // Each non-repeated column may appear on one page only.
                EXPECT_EQ(pageOf[c], 0) << "column " << c << " printed twice";
                pageOf[c] = page;
            }
        }
        // The columns read on from page to page, left to right.
        EXPECT_LT(text.indexOf(QStringLiteral("H101")),
                  text.indexOf(QRegularExpression(QStringLiteral("H1(0[2-9]|1[0-7])"))));
    }
    for (int c = 2; c < 18; ++c) {
        EXPECT_GT(pageOf[c], 0) << "column " << c << " missing";
        // Page numbers must not fall as the column index rises, so the columns read left to right
        // in page order.
        EXPECT_GE(pageOf[c], pageOf[c - 1]) << "column " << c;
    }
    EXPECT_GE(PdfTextSizes::Smallest(pdf), 6.99);
}

TEST_F(GridPrinterTest, LongTooWideTablePrintsEachPageOfRowsAcrossBeforeTheNextRows) {
    GridTable table = WideTable(18, 1400);
    // The extra rows fill only column 0 with "R2" ... "R120", so their labels show on every page
    // through the repeated column.
    for (int i = 2; i <= 120; ++i) {
        table.AddItem("R" + std::to_string(i));
    }
    GridPrinter::Options options = Named(QStringLiteral("Wide Table"));
    options.repeatedCols = 1;
    int pageCount = 0;
    const QString pdf = PrintToPdf(table, options, &pageCount);
    ASSERT_GT(pageCount, 2);
    // The bands of the first rows come first: the second page holds the first page's rows, with
    // other columns.
    const QString first = PdfText::Text(pdf, 1);
    const QString second = PdfText::Text(pdf, 2);
    const QRegularExpression rowLabel(QStringLiteral("\\bR\\d+\\b"));
    QStringList firstRows;
    QStringList secondRows;
    for (const QRegularExpressionMatch& m : rowLabel.globalMatch(first)) {
        firstRows << m.captured();
    }
    for (const QRegularExpressionMatch& m : rowLabel.globalMatch(second)) {
        secondRows << m.captured();
    }
    EXPECT_FALSE(firstRows.isEmpty());
    // The same row labels on pages 1 and 2 show that the second page continues the first band of
    // rows sideways instead of starting new rows.
    EXPECT_EQ(firstRows, secondRows);
    EXPECT_TRUE(first.contains(QStringLiteral("H102")));
    // With only column 0 repeated, H102 belongs to the first page's band of columns and must not
    // come back on the next.
    EXPECT_FALSE(second.contains(QStringLiteral("H102")));
    EXPECT_FALSE(first.contains(QStringLiteral("R120")));
    EXPECT_TRUE(PdfText::Text(pdf, pageCount).contains(QStringLiteral("R120")));
}

TEST_F(GridPrinterTest, TextSetSmallerThanSevenPointsIsEnlargedOnPaper) {
    GridTable table = DebtListLike(2);
    // After this font-size change, the printed text must still be at least seven points and the
    // row must still be printed.
    table.SetFontSize(1, 0, 2, 4, 5);
    const QString pdf = PrintToPdf(table);
    EXPECT_GE(PdfTextSizes::Smallest(pdf), 6.99);
    EXPECT_TRUE(PdfText::Text(pdf).contains(QStringLiteral("Creditor 2")));
}

TEST_F(GridPrinterTest, HeadLineNamesTheListAndTheDateOnEveryPage) {
    GridPrinter::Options options = Named(QStringLiteral("Test Table"));
    options.headLeft = QStringLiteral("Family Budget");
    options.headRight = QStringLiteral("Saturday, 1 March 2025");
    int pageCount = 0;
    const QString pdf = PrintToPdf(DebtListLike(150), options, &pageCount);
    ASSERT_GT(pageCount, 1);
    for (int page = 1; page <= pageCount; ++page) {
        const QString text = PdfText::Text(pdf, page);
        // Only the first non-blank line of each page is checked, so the head line has to come
        // before the table's header row.
        const QString firstLine = text.trimmed().section(QLatin1Char('\n'), 0, 0);
        EXPECT_TRUE(firstLine.contains(QStringLiteral("Family Budget"))) << "page " << page << ":\n"
                                                                         << text.toStdString();
        EXPECT_TRUE(firstLine.contains(QStringLiteral("Saturday, 1 March 2025"))) << "page " << page;
    }
}

TEST_F(GridPrinterTest, NoteStandsUnderTheLastRowOnTheLastPageOnly) {
    GridPrinter::Options options = Named(QStringLiteral("Test Table"));
    options.note = QStringLiteral("* Advice Zulu: pay the smallest balance first.");
    int pageCount = 0;
    const QString pdf = PrintToPdf(DebtListLike(150), options, &pageCount);
    ASSERT_GT(pageCount, 1);
    for (int page = 1; page < pageCount; ++page) {
        EXPECT_FALSE(PdfText::Text(pdf, page).contains(QStringLiteral("Advice Zulu"))) << "page " << page;
    }
    const QString last = PdfText::Text(pdf, pageCount);
    ASSERT_TRUE(last.contains(QStringLiteral("Advice Zulu"))) << last.toStdString();
    // The note must follow the last row in reading order.
    EXPECT_LT(last.indexOf(QStringLiteral("Creditor 150")), last.indexOf(QStringLiteral("Advice Zulu")));
    EXPECT_GE(PdfTextSizes::Smallest(pdf), 6.99);
}

TEST_F(GridPrinterTest, NoteWithoutRoomUnderAFullPageTakesTheLastRowAlong) {
    GridPrinter::Options options = Named(QStringLiteral("Test Table"));
    options.note = QStringLiteral("* Advice Zulu: pay the smallest balance first.");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(LetterPortrait());
    // The most rows that fill one page without the note.
    int rows = 1;
    // Grows the table one row at a time until one more row would need a second page, so `rows`
    // ends as the most rows that fit. The printer has no output file, because it is only used for
    // measuring.
    while (GridPrinter(DebtListLike(rows + 1), Named(QStringLiteral("Test Table"))).PageCount(printer) == 1) {
        ++rows;
    }
    int pageCount = 0;
    const QString pdf = PrintToPdf(DebtListLike(rows), options, &pageCount);
    ASSERT_EQ(pageCount, 2);
    const QString first = PdfText::Text(pdf, 1);
    const QString second = PdfText::Text(pdf, 2);
    EXPECT_FALSE(first.contains(QStringLiteral("Advice Zulu")));
    // Page 1 ends one row short, so the note does not stand alone: the last row goes with it to
    // page 2.
    EXPECT_TRUE(first.contains(QRegularExpression(QStringLiteral("Creditor %1\\b").arg(rows - 1))));
    EXPECT_FALSE(first.contains(QRegularExpression(QStringLiteral("Creditor %1\\b").arg(rows))));
    EXPECT_TRUE(second.contains(QRegularExpression(QStringLiteral("Creditor %1\\b").arg(rows))))
        << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("Advice Zulu")));
}

// The most debt rows of DebtListLike that fill one page.
int RowsFillingOnePage() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(LetterPortrait());
    int rows = 1;
    // Same search as in the note test above; the result depends on the letter layout and on
    // `DebtListLike`'s row heights.
    while (GridPrinter(DebtListLike(rows + 1), Named(QStringLiteral("Test Table"))).PageCount(printer) == 1) {
        ++rows;
    }
    return rows;
}

// Where the last debt rows end at the foot of a page, the total under them goes over with the
// last of them, under the heading again: never a lone "Total" on a page of its own.
TEST_F(GridPrinterTest, TotalRowTakesTheLastRowsAlongToTheNextPageUnderTheHeading) {
    const int rows = RowsFillingOnePage();
    GridTable table = DebtListLike(rows);
    GridTable::SubtotalRequest total;
    // Column 2 holds "Principal Balance", so the total sums those amounts under the caption "Total
    // Zulu".
    total.totalCol = 2;
    total.format = "$##,###,##0.00";
    total.caption = "Total Zulu";
    table.Subtotal(total);
    int pageCount = 0;
    const QString pdf = PrintToPdf(table, &pageCount);
    ASSERT_EQ(pageCount, 2);
    ASSERT_EQ(PdfText::PageCount(pdf), 2);
    const QString first = PdfText::Text(pdf, 1);
    const QString second = PdfText::Text(pdf, 2);
    EXPECT_FALSE(first.contains(QRegularExpression(QStringLiteral("Creditor %1\\b").arg(rows))));
    EXPECT_TRUE(second.contains(QRegularExpression(QStringLiteral("Creditor %1\\b").arg(rows))))
        << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("Total Zulu")));
    // Page 2 must show the header row again above the carried row and the total.
    EXPECT_TRUE(second.contains(QStringLiteral("Principal"))) << "the heading repeats on the page";
}

struct OrientationCase {
    friend void PrintTo(const OrientationCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    std::function<GridTable()> makeTable;
    bool landscape;
};

// Needs no temporary directory, because `WantsLandscape` only measures against a page layout.
class GridPrinterOrientationTest : public testing::TestWithParam<OrientationCase> {};

TEST_P(GridPrinterOrientationTest, LandscapeForATableWiderThanTallOrTooWideUpright) {
    const GridTable table = GetParam().makeTable();
    EXPECT_EQ(GridPrinter(table, Named(QStringLiteral("Test Table"))).WantsLandscape(LetterPortrait()),
              GetParam().landscape);
}

GridTable LongWideTable() {
    GridTable table = WideTable(8, 1800);
    for (int i = 0; i < 80; ++i) {
        table.AddItem("R" + std::to_string(i));
    }
    return table;
}

// A short list of 8,000 twips is wider than it is tall, so it goes landscape; 60 rows make it
// tall, so it stays upright; and 8×1,800 = 14,400 twips is too wide for the 10,740 upright, so it
// goes landscape however long it is.
INSTANTIATE_TEST_SUITE_P(Tables, GridPrinterOrientationTest,
                         testing::Values(OrientationCase{"ShortList", [] { return DebtListLike(2); }, true},
                                         OrientationCase{"LongList", [] { return DebtListLike(60); }, false},
                                         OrientationCase{"LongTableTooWideUpright", LongWideTable, true}),
                         [](const testing::TestParamInfo<OrientationCase>& tested) {
                             return tested.param.name;
                         });

struct MergeCase {
    friend void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    MergeSetting setting;
    bool mergeRow;
    int timesPrinted;
};

class GridPrinterMergeTest : public GridPrinterTest, public testing::WithParamInterface<MergeCase> {};

TEST_P(GridPrinterMergeTest, EqualTitleCellsPrintAsOneWhenMerged) {
    GridTable table;
    table.SetCols(6);
    table.SetRows(2);
    // Both rows are fixed, so the row of equal "Plan Zulu" titles is a fixed row, which is what
    // the FixedOnly case relies on.
    table.SetFixedRows(2);
    table.SetMergeCells(GetParam().setting);
    for (int c = 0; c < 6; ++c) {
        table.SetTextMatrix(0, c, "Plan Zulu");
        table.SetTextMatrix(1, c, "Head" + std::to_string(c));
    }
    table.SetMergeRow(0, GetParam().mergeRow);
    table.AddItem("1\tBank\t$1.00\t$0.10\t$0.50\t$0.60");
    const QString text = PdfText::Text(PrintToPdf(table));
    // Merged, the six equal cells print as one text; unmerged, each prints its own copy.
    EXPECT_EQ(text.count(QStringLiteral("Plan Zulu")), GetParam().timesPrinted) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rows, GridPrinterMergeTest,
                         testing::Values(MergeCase{"FreeMergingInTheRow", MergeSetting::Free, true, 1},
                                         MergeCase{"FixedOnlyMergingInAFixedRow", MergeSetting::FixedOnly,
                                                   true, 1},
                                         MergeCase{"RowNotMerged", MergeSetting::Free, false, 6},
                                         MergeCase{"MergingOff", MergeSetting::Never, true, 6}),
                         test::CaseName());

TEST_F(GridPrinterTest, TwoLineCellsShowBothLines) {
    GridTable table = DebtListLike(1);
    // The embedded newline splits the cell into two lines, and both must survive on paper.
    table.SetTextMatrix(1, 1, "13 payments \n( 1 year 1 month)");
    table.SetRowHeight(1, 600);
    const QString text = PdfText::Text(PrintToPdf(table));
    EXPECT_TRUE(text.contains(QStringLiteral("13 payments"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("( 1 year 1 month)"))) << text.toStdString();
}

int YellowPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The thresholds accept near-yellow pixels, so edges rendered slightly off pure yellow
            // still count.
            if (c.red() > 240 && c.green() > 240 && c.blue() < 40) {
                ++count;
            }
        }
    }
    return count;
}

TEST_F(GridPrinterTest, TotalRowKeepsItsYellowOnPaper) {
    GridTable table = DebtListLike(3);
    // The same table is printed before and after the total is added; the two prints go to separate
    // files through the fixture's counter.
    const QString plain = PrintToPdf(table);
    GridTable::SubtotalRequest total;
    total.totalCol = 4;
    total.backColour = kYellow;
    table.Subtotal(total);
    const QString withTotal = PrintToPdf(table);

    EXPECT_EQ(YellowPixels(PdfText::PageImage(plain, 1)), 0);
    // The plain print must have no yellow, so the yellow seen after the total comes from the total
    // row and not from anything else on the page.
    EXPECT_GT(YellowPixels(PdfText::PageImage(withTotal, 1)), 100);
}

TEST_F(GridPrinterTest, EmptyTablePrintsOnePageWithItsHeader) {
    int pageCount = 0;
    // With no debt rows only the fixed header row is left; it must still give one page with the
    // header printed.
    const QString pdf = PrintToPdf(DebtListLike(0), &pageCount);
    EXPECT_EQ(pageCount, 1);
    EXPECT_EQ(PdfText::PageCount(pdf), 1);
    EXPECT_TRUE(PdfText::Text(pdf).contains(QStringLiteral("Creditor")));
}

}  // namespace
}  // namespace paylode
