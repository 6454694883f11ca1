#include "PlanPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <cmath>
#include <vector>

#include "platform/GridTable.h"
#include "platform/qt/ThemeColors.h"

namespace paylode {

namespace {

constexpr double kTextPoints = 9.0;
constexpr double kFooterPoints = 8.0;
const QUrl kChartImage(QStringLiteral("plan:chart"));

QString Escaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

// Where a table is broken to keep it readable on paper: moved whole to a new page (its heading would
// be alone at a page's foot), and the body row from which it goes on under its heading repeated on a
// new page (its last row, the total, would be alone on a page); -1 when it is not split.
struct TableBreaks {
    bool newPage = false;
    int continueAt = -1;
};

// One table of the document as laid out: which source table, and its first and past-last body rows.
struct TablePart {
    int source = 0;
    int firstRow = 0;
    int endRow = 0;
};

// The tables of the printout in the order they are printed, and where each is broken.
struct PrintedTables {
    std::vector<const GridTable*> tables;
    std::vector<TableBreaks> breaks;
    std::vector<TablePart> parts;  // filled as the document is written
};

const QString kPageBreak = QStringLiteral(" style=\"page-break-before: always\"");

QString RowHtml(const GridTable& table, int row) {
    const bool header = row < table.FixedRows();
    QString html = header ? QStringLiteral("<tr bgcolor=\"#e4e4e4\">") : QStringLiteral("<tr>");
    for (int col = 0; col < table.Cols(); ++col) {
        const bool right = !header && table.DisplayAlignment(row, col) == CellAlign::RightCenter;
        QString text = Escaped(table.DisplayText(row, col));
        if (header || table.Style(row, col).bold) {
            text = QStringLiteral("<b>") + text + QStringLiteral("</b>");
        }
        html += (right ? QStringLiteral("<td align=\"right\">") : QStringLiteral("<td>")) + text +
                QStringLiteral("</td>");
    }
    return html + QStringLiteral("</tr>");
}

// The header rows go in <thead>, so a table that runs onto the next page repeats them there.
QString TablePartHtml(PrintedTables& printed, int source, int firstRow, int endRow, bool newPage) {
    const GridTable& table = *printed.tables[static_cast<std::size_t>(source)];
    printed.parts.push_back(TablePart{source, firstRow, endRow});
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"%1>")
                       .arg(newPage ? kPageBreak : QString());
    if (table.FixedRows() > 0) {
        html += QStringLiteral("<thead>");
        for (int row = 0; row < table.FixedRows(); ++row) {
            html += RowHtml(table, row);
        }
        html += QStringLiteral("</thead>");
    }
    for (int row = firstRow; row < endRow; ++row) {
        html += RowHtml(table, row);
    }
    return html + QStringLiteral("</table>");
}

// A table as its view shows it: header rows shaded, bold rows bold, amounts to the right. `title`
// goes above it and moves with it to a new page.
QString TableHtml(PrintedTables& printed, int source, const QString& title = QString()) {
    const GridTable& table = *printed.tables[static_cast<std::size_t>(source)];
    const TableBreaks& breaks = printed.breaks[static_cast<std::size_t>(source)];
    QString html;
    bool newPage = breaks.newPage;
    if (!title.isEmpty()) {
        html += QStringLiteral("<h3%1>%2</h3>").arg(newPage ? kPageBreak : QString(), title.toHtmlEscaped());
        newPage = false;
    }
    if (breaks.continueAt < 0) {
        return html + TablePartHtml(printed, source, table.FixedRows(), table.Rows(), newPage);
    }
    return html + TablePartHtml(printed, source, table.FixedRows(), breaks.continueAt, newPage) +
           TablePartHtml(printed, source, breaks.continueAt, table.Rows(), true);
}

// A titled table, or nothing when it has no rows below its header.
QString SectionHtml(PrintedTables& printed, int source, const QString& title) {
    const GridTable& table = *printed.tables[static_cast<std::size_t>(source)];
    if (table.Rows() <= table.FixedRows()) {
        return {};
    }
    return TableHtml(printed, source, title);
}

QString DocumentHtml(const PlanPrintout& printout, PrintedTables& printed, double chartWidth,
                     double chartHeight) {
    printed.parts.clear();
    QString targets;
    if (!printout.targetLines.isEmpty()) {
        targets =
            QStringLiteral("<p>%1</p>")
                .arg(printout.targetLines.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    }
    QString html = QStringLiteral("<h2>%1</h2><p>%2</p>")
                       .arg(printout.title.toHtmlEscaped(), printout.sentence.toHtmlEscaped()) +
                   targets;
    html += TableHtml(printed, 0);
    html += SectionHtml(printed, 1, QCoreApplication::translate("PlanPrinter", "Promotional rates"));
    html += SectionHtml(printed, 2, QCoreApplication::translate("PlanPrinter", "One-off payments"));
    html += SectionHtml(printed, 4, QCoreApplication::translate("PlanPrinter", "Debt terms"));
    if (!printout.termsLines.isEmpty()) {
        html +=
            QStringLiteral("<p>%1</p>")
                .arg(printout.termsLines.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    }
    html += QStringLiteral("<p><img src=\"%1\" width=\"%2\" height=\"%3\"></p>")
                .arg(kChartImage.toString())
                .arg(chartWidth)
                .arg(chartHeight);
    return html + TableHtml(printed, 3, printout.debtsTitle);
}

// The page a row of a laid-out table starts on.
int RowPage(const QTextDocument& document, QTextTable& table, int row, double pageHeight) {
    const QTextBlock block = table.cellAt(row, 0).firstCursorPosition().block();
    const QRectF rect = document.documentLayout()->blockBoundingRect(block);
    return static_cast<int>(std::floor((rect.top() + 0.5) / pageHeight));
}

// Looks at the laid-out tables once and breaks the first that leaves its heading or its last row
// alone on a page; returns whether it changed anything (the document is then laid out again).
bool BreakLoneRows(const QTextDocument& document, PrintedTables& printed, double pageHeight) {
    std::size_t part = 0;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* laidOut = qobject_cast<QTextTable*>(frame);
        if (laidOut == nullptr || part >= printed.parts.size()) {
            continue;
        }
        const TablePart& shown = printed.parts[part++];
        TableBreaks& breaks = printed.breaks[static_cast<std::size_t>(shown.source)];
        const int headerRows = printed.tables[static_cast<std::size_t>(shown.source)]->FixedRows();
        const int bodyRows = shown.endRow - shown.firstRow;
        if (headerRows == 0 || bodyRows == 0 || breaks.continueAt >= 0) {
            continue;
        }
        const int headerPage = RowPage(document, *laidOut, 0, pageHeight);
        if (!breaks.newPage && RowPage(document, *laidOut, headerRows, pageHeight) != headerPage) {
            breaks.newPage = true;
            return true;
        }
        const int last = laidOut->rows() - 1;
        if (bodyRows >= 2 && RowPage(document, *laidOut, last, pageHeight) !=
                                 RowPage(document, *laidOut, last - 1, pageHeight)) {
            if (bodyRows >= 3) {
                // The last row before the total goes over with it, under the repeated heading.
                breaks.continueAt = shown.endRow - 2;
            } else if (!breaks.newPage) {
                breaks.newPage = true;
            } else {
                continue;
            }
            return true;
        }
    }
    return false;
}

}  // namespace

Result PrintPlan(QPrinter& printer, const QString& documentName, const PlanPrintout& printout) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return Result::Failure(
            QCoreApplication::translate("PlanPrinter", "The printer could not be started").toStdString());
    }
    const QRectF paper(0, 0, printer.width(), printer.height());
    QFont footFont;
    footFont.setPointSizeF(kFooterPoints);
    const double footHeight = QFontMetricsF(footFont, &printer).height() * 2;

    QTextDocument document;
    QFont font = document.defaultFont();
    font.setPointSizeF(kTextPoints);
    document.setDefaultFont(font);
    document.documentLayout()->setPaintDevice(&printer);
    document.addResource(QTextDocument::ImageResource, kChartImage, printout.chart);
    // Image sizes are given at the screen's 96 dots an inch; the layout scales them to the printer.
    const double chartWidth = paper.width() * 96.0 / printer.logicalDpiX();
    const double chartHeight =
        printout.chart.isNull() ? 0 : chartWidth * printout.chart.height() / printout.chart.width();
    const QSizeF body(paper.width(), paper.height() - footHeight);
    const GridTable noTerms;
    PrintedTables printed{{&printout.comparison, &printout.promos, &printout.oneOffs, &printout.debts,
                           printout.terms != nullptr ? printout.terms : &noTerms},
                          {},
                          {}};
    printed.breaks.resize(printed.tables.size());
    // Each pass breaks one table more; a table is broken at most twice.
    for (std::size_t pass = 0; pass <= 2 * printed.tables.size(); ++pass) {
        document.setHtml(DocumentHtml(printout, printed, chartWidth, chartHeight));
        document.setPageSize(body);
        if (!BreakLoneRows(document, printed, body.height())) {
            break;
        }
    }

    const int pageCount = document.pageCount();
    for (int page = 0; page < pageCount; ++page) {
        if (page > 0 && !printer.newPage()) {
            painter.end();
            return Result::Failure(
                QCoreApplication::translate("PlanPrinter", "The printer could not start a new page")
                    .toStdString());
        }
        painter.save();
        painter.translate(0, -page * body.height());
        // The document's texts take their colour from a palette: paper's, not the screen's.
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = PaperPalette();
        context.clip = QRectF(QPointF(0, page * body.height()), body);
        painter.setClipRect(context.clip);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.setFont(footFont);
        painter.setPen(QColor(90, 90, 90));
        const QRectF foot(0, body.height(), paper.width(), footHeight);
        painter.drawText(foot, Qt::AlignLeft | Qt::AlignBottom, documentName);
        painter.drawText(
            foot, Qt::AlignRight | Qt::AlignBottom,
            QCoreApplication::translate("PlanPrinter", "Page %1 of %2").arg(page + 1).arg(pageCount));
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        return Result::Failure(
            QCoreApplication::translate("PlanPrinter", "The printer could not finish the document")
                .toStdString());
    }
    return Result::Ok();
}

}  // namespace paylode
