#include "PlanPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

#include "platform/GridTable.h"

namespace paylode {

namespace {

constexpr double kTextPoints = 9.0;
constexpr double kFooterPoints = 8.0;
const QUrl kChartImage(QStringLiteral("plan:chart"));

QString Escaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

// A table as its view shows it: header rows shaded, bold rows bold, amounts to the right.
QString TableHtml(const GridTable& table) {
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">");
    for (int row = 0; row < table.Rows(); ++row) {
        const bool header = row < table.FixedRows();
        html += header ? QStringLiteral("<tr bgcolor=\"#e4e4e4\">") : QStringLiteral("<tr>");
        for (int col = 0; col < table.Cols(); ++col) {
            const bool right = !header && table.DisplayAlignment(row, col) == CellAlign::RightCenter;
            QString text = Escaped(table.DisplayText(row, col));
            if (header || table.Style(row, col).bold) {
                text = QStringLiteral("<b>") + text + QStringLiteral("</b>");
            }
            html += (right ? QStringLiteral("<td align=\"right\">") : QStringLiteral("<td>")) + text +
                    QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// A titled table, or nothing when it has no rows below its header.
QString SectionHtml(const QString& title, const GridTable& table) {
    if (table.Rows() <= table.FixedRows()) {
        return {};
    }
    return QStringLiteral("<h3>%1</h3>").arg(title.toHtmlEscaped()) + TableHtml(table);
}

QString DocumentHtml(const PlanPrintout& printout, double chartWidth, double chartHeight) {
    QString targets;
    if (!printout.targetLines.isEmpty()) {
        targets =
            QStringLiteral("<p>%1</p>")
                .arg(printout.targetLines.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    }
    return QStringLiteral("<h2>%1</h2><p>%2</p>")
               .arg(printout.title.toHtmlEscaped(), printout.sentence.toHtmlEscaped()) +
           targets + TableHtml(printout.comparison) +
           SectionHtml(QStringLiteral("Promotional rates"), printout.promos) +
           SectionHtml(QStringLiteral("One-off payments"), printout.oneOffs) +
           QStringLiteral("<p><img src=\"%1\" width=\"%2\" height=\"%3\"></p>")
               .arg(kChartImage.toString())
               .arg(chartWidth)
               .arg(chartHeight) +
           QStringLiteral("<h3>%1</h3>").arg(printout.debtsTitle.toHtmlEscaped()) + TableHtml(printout.debts);
}

}  // namespace

Result PrintPlan(QPrinter& printer, const QString& documentName, const PlanPrintout& printout) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return Result::Failure("The printer could not be started");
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
    document.setHtml(DocumentHtml(printout, chartWidth, chartHeight));
    const QSizeF body(paper.width(), paper.height() - footHeight);
    document.setPageSize(body);

    const int pageCount = document.pageCount();
    for (int page = 0; page < pageCount; ++page) {
        if (page > 0 && !printer.newPage()) {
            painter.end();
            return Result::Failure("The printer could not start a new page");
        }
        painter.save();
        painter.translate(0, -page * body.height());
        document.drawContents(&painter, QRectF(QPointF(0, page * body.height()), body));
        painter.restore();
        painter.setFont(footFont);
        painter.setPen(QColor(90, 90, 90));
        const QRectF foot(0, body.height(), paper.width(), footHeight);
        painter.drawText(foot, Qt::AlignLeft | Qt::AlignBottom, documentName);
        painter.drawText(foot, Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("Page %1 of %2").arg(page + 1).arg(pageCount));
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        return Result::Failure("The printer could not finish the document");
    }
    return Result::Ok();
}

}  // namespace paylode
