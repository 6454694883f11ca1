#include <gtest/gtest.h>
#include <ostream>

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

namespace paylode {
namespace {

class GridPrinterTest : public testing::Test {
protected:
    // Prints the table on letter paper with margins of 750 twips and returns the PDF's path.
    QString PrintToPdf(const GridTable& table, int* pageCount = nullptr, int fromPage = 0, int toPage = 0) {
        const QString path = dir_.filePath(QStringLiteral("table%1.pdf").arg(++printed_));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setPageMargins(QMarginsF(37.5, 37.5, 37.5, 37.5), QPageLayout::Point);
        printer.setDocName(QStringLiteral("Test Table"));
        if (fromPage > 0) {
            printer.setFromTo(fromPage, toPage);
        }
        const GridPrinter gridPrinter(table, QStringLiteral("Test Table"));
        if (pageCount != nullptr) {
            *pageCount = gridPrinter.PageCount(printer);
        }
        const Result result = gridPrinter.Print(printer);
        EXPECT_TRUE(result.IsOk()) << result.Description();
        return path;
    }

    QTemporaryDir dir_;
    int printed_ = 0;
};

// Laid out as the debt list: five shown columns, five hidden ones that hold data too.
GridTable DebtListLike(int debts) {
    GridTable table;
    table.SetCols(10);
    table.SetRows(1);
    table.SetFixedRows(1);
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
    EXPECT_FALSE(text.contains(QStringLiteral("Hidden"))) << text.toStdString();
}

TEST_F(GridPrinterTest, LongTableRunsOverPagesWithTheHeaderRowOnEveryPage) {
    int expectedPages = 0;
    const QString pdf = PrintToPdf(DebtListLike(150), &expectedPages);
    const int pages = PdfText::PageCount(pdf);
    EXPECT_GT(pages, 1);
    EXPECT_EQ(pages, expectedPages);
    QString all;
    for (int page = 1; page <= pages; ++page) {
        const QString text = PdfText::Text(pdf, page);
        EXPECT_TRUE(text.contains(QStringLiteral("Principal"))) << "page " << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages))) << "page " << page;
        all += text;
    }
    for (int i = 1; i <= 150; ++i) {
        const QRegularExpression row(QStringLiteral("Creditor %1\\b").arg(i));
        EXPECT_EQ(all.count(row), 1) << "Creditor " << i;
    }
}

TEST_F(GridPrinterTest, PrintsOnlyThePagesChosenInTheDialog) {
    int pageCount = 0;
    const QString pdf = PrintToPdf(DebtListLike(150), &pageCount, 2, 2);
    ASSERT_GT(pageCount, 2);
    EXPECT_EQ(PdfText::PageCount(pdf), 1);
    const QString text = PdfText::Text(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Page 2 of %1").arg(pageCount))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Principal")));
}

TEST_F(GridPrinterTest, WideTableIsScaledToThePageWidthRatherThanCut) {
    GridTable table;
    table.SetCols(18);
    table.SetRows(1);
    table.SetFixedRows(1);
    std::string header;
    std::string row;
    for (int c = 0; c < 18; ++c) {
        table.SetColWidth(c, 1400);
        header += (c > 0 ? "\t" : "") + std::string("H") + std::to_string(100 + c);
        row += (c > 0 ? "\t" : "") + std::string("V") + std::to_string(100 + c);
    }
    table.AddItem(header, 0);
    table.RemoveItem(1);
    table.AddItem(row);
    int pageCount = 0;
    const QString pdf = PrintToPdf(table, &pageCount);
    EXPECT_EQ(pageCount, 1);
    const QString text = PdfText::Text(pdf, 1);
    for (int c = 0; c < 18; ++c) {
        EXPECT_TRUE(text.contains(QStringLiteral("H%1").arg(100 + c))) << c << "\n" << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("V%1").arg(100 + c))) << c;
    }
}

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
    table.SetFixedRows(2);
    table.SetMergeCells(GetParam().setting);
    for (int c = 0; c < 6; ++c) {
        table.SetTextMatrix(0, c, "Plan Zulu");
        table.SetTextMatrix(1, c, "Head" + std::to_string(c));
    }
    table.SetMergeRow(0, GetParam().mergeRow);
    table.AddItem("1\tBank\t$1.00\t$0.10\t$0.50\t$0.60");
    const QString text = PdfText::Text(PrintToPdf(table));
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
            if (c.red() > 240 && c.green() > 240 && c.blue() < 40) {
                ++count;
            }
        }
    }
    return count;
}

TEST_F(GridPrinterTest, TotalRowKeepsItsYellowOnPaper) {
    GridTable table = DebtListLike(3);
    const QString plain = PrintToPdf(table);
    GridTable::SubtotalRequest total;
    total.totalCol = 4;
    total.backColour = kYellow;
    table.Subtotal(total);
    const QString withTotal = PrintToPdf(table);

    EXPECT_EQ(YellowPixels(PdfText::PageImage(plain, 1)), 0);
    EXPECT_GT(YellowPixels(PdfText::PageImage(withTotal, 1)), 100);
}

TEST_F(GridPrinterTest, EmptyTablePrintsOnePageWithItsHeader) {
    int pageCount = 0;
    const QString pdf = PrintToPdf(DebtListLike(0), &pageCount);
    EXPECT_EQ(pageCount, 1);
    EXPECT_EQ(PdfText::PageCount(pdf), 1);
    EXPECT_TRUE(PdfText::Text(pdf).contains(QStringLiteral("Creditor")));
}

}  // namespace
}  // namespace paylode
