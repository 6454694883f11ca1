/*
 * Prints a plan to small PDF pages and reads back the text of each page to check how tables break
 * across pages. Table builds a comparison or debts table. Print lays out the printout with a
 * chosen number of lines above the comparison. CountRows counts the body rows in a page's text.
 */
#include "windows/PlanPrinter.h"

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

#include "platform/GridTable.h"
#include "support/PdfText.h"

namespace paylode {
namespace {

// A table of a heading row, `rows` body rows ("Row 1", ...) and, when asked, a "Total" row.
GridTable Table(int rows, bool total) {
    GridTable table;
    table.SetCols(3);
    table.SetRows(1);
    // Row 0 is the heading; AddItem appends body rows after it, with tabs between cells.
    table.SetFixedRows(1);
    table.SetTextMatrix(0, 0, "Plan");
    table.SetTextMatrix(0, 1, "Debt-free");
    table.SetTextMatrix(0, 2, "Paid");
    for (int row = 1; row <= rows; ++row) {
        table.AddItem("Row " + std::to_string(row) + "\tMay 2030\t$1,000.00");
    }
    if (total) {
        table.AddItem("Total\tMay 2030\t$9,000.00");
    }
    return table;
}

// Prints the plan on small pages, with `lines` lines of text above the comparison so that it ends at
// another height of the page each time; returns the PDF's path.
QString Print(const QTemporaryDir& folder, int lines, const GridTable& comparison, const GridTable& debts) {
    const GridTable none;
    QStringList targets;
    for (int line = 1; line <= lines; ++line) {
        targets << QStringLiteral("line %1").arg(line);
    }
    // One file per line count, so each print in the loop keeps its own PDF.
    const QString path = folder.filePath(QStringLiteral("plan%1.pdf").arg(lines));
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // Pages of 110 by 80 mm with 8 mm margins keep the printable height short, so tables break
    // often.
    printer.setPageLayout(QPageLayout(QPageSize(QSizeF(110, 80), QPageSize::Millimeter),
                                      QPageLayout::Portrait, QMarginsF(8, 8, 8, 8), QPageLayout::Millimeter));
    const PlanPrintout printout{QStringLiteral("Printout"),
                                QStringLiteral("A sentence."),
                                targets.join(QLatin1Char('\n')),
                                comparison,
                                none,
                                none,
                                QStringLiteral("Debts"),
                                debts,
                                QImage()};
    EXPECT_TRUE(PrintPlan(printer, QStringLiteral("plan"), printout).IsOk());
    return path;
}

int CountRows(const QString& page) {
    // Counts body rows only: heading and Total rows carry no "Row N" text.
    return static_cast<int>(page.count(QRegularExpression(QStringLiteral("\\bRow \\d+\\b"))));
}

TEST(PlanPrinterTest, TotalRowKeepsTheHeadingAndAnotherRowWhereverThePageBreaks) {
    QTemporaryDir folder;
    const GridTable comparison = Table(4, true);
    const GridTable debts = Table(1, false);
    bool brokeAcrossPages = false;
    // Each extra line moves the comparison lower, so across 0 to 26 lines its end meets the page
    // break at different points.
    for (int lines = 0; lines <= 26; ++lines) {
        SCOPED_TRACE(lines);
        const QString pdf = Print(folder, lines, comparison, debts);
        int totalPage = 0;
        for (int page = 1; page <= PdfText::PageCount(pdf); ++page) {
            // Multiline anchoring finds Total at the start of any line. Only the comparison table
            // has a Total row, and the last page where it appears is kept.
            if (PdfText::Text(pdf, page).contains(QRegularExpression(QStringLiteral("^\\s*Total\\b"),
                                                                     QRegularExpression::MultilineOption))) {
                totalPage = page;
            }
        }
        ASSERT_GT(totalPage, 0);
        // At least one line count must push the total past the first page, or the loop never
        // tested a break.
        brokeAcrossPages = brokeAcrossPages || totalPage > 1;
        const QString page = PdfText::Text(pdf, totalPage);
        EXPECT_TRUE(page.contains(QStringLiteral("Debt-free"))) << page.toStdString();
        EXPECT_GE(CountRows(page), 1) << page.toStdString();
    }
    EXPECT_TRUE(brokeAcrossPages);
}

TEST(PlanPrinterTest, TableRunningOverPagesRepeatsItsHeadingOnEachPage) {
    QTemporaryDir folder;
    const GridTable comparison = Table(1, false);
    // Forty rows and a total run over at least three of these pages.
    const GridTable debts = Table(40, true);
    const QString pdf = Print(folder, 0, comparison, debts);
    const int pages = PdfText::PageCount(pdf);
    ASSERT_GE(pages, 3);
    for (int page = 1; page <= pages; ++page) {
        const QString text = PdfText::Text(pdf, page);
        // Pages with no body rows are not checked.
        if (CountRows(text) > 0) {
            EXPECT_TRUE(text.contains(QStringLiteral("Debt-free"))) << page << text.toStdString();
        }
    }
}

}  // namespace
}  // namespace paylode
