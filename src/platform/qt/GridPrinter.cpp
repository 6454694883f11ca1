/*
 * Prints a grid table page by page onto a paged device, working in twips throughout. PageArea
 * turns the device size into twips and reserves room for the head and foot lines, and Fit measures
 * the table and fits its layout into the body between them. PageCount and Print both go through
 * PageArea and Fit, so the count matches what gets painted. Print walks the pages row page by row
 * page, painting each once per band, and scales twips to device pixels and then by the layout's
 * scale.
 */
#include "GridPrinter.h"

#include <algorithm>
#include <utility>

#include <QColor>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

#include "GridBlockPainter.h"
#include "GridPrintLayout.h"
#include "GridPrintText.h"

namespace paylode {

namespace {

constexpr double kMarginLinePoints = 8.0;  // the head and foot lines of a page
constexpr double kMarginLineGap = 120.0;   // twips between the table and the head or foot line

QFont MarginLineFont() {
    return GridPrintText::FontInTwips(kMarginLinePoints, false);
}

}  // namespace

// The paint area of a page and the lines at its head and foot, in page twips.
struct GridPrinter::Page {
    double width = 0;
    double height = 0;
    double head = 0;  // the head line with its gap; none without a text for it
    double foot = 0;

    // The height left for the table: a page 15000 twips high with a 300-twip head and foot leaves
    // 14400.
    double Body() const { return height - head - foot; }
};

GridPrinter::GridPrinter(const GridTable& table, Options options)
    : table_(table), options_(std::move(options)) {}

GridPrinter::Page GridPrinter::PageArea(QPagedPaintDevice& device) const {
    Page page;
    // Clamped to 1 so that a device reporting no resolution does not divide by zero.
    const double dpiX = std::max(1, device.logicalDpiX());
    const double dpiY = std::max(1, device.logicalDpiY());
    page.width = device.width() * kTwipsPerInch / dpiX;
    page.height = device.height() * kTwipsPerInch / dpiY;
    const double line = QFontMetricsF(MarginLineFont()).height() + kMarginLineGap;
    page.foot = line;
    // The foot line always carries the page number, so it always takes room; the head only does
    // when it has a text.
    page.head = options_.headLeft.isEmpty() && options_.headRight.isEmpty() ? 0 : line;
    return page;
}

GridPrintLayout GridPrinter::Fit(const Page& page) const {
    GridPrintLayout layout = GridPrintLayout::Measure(table_);
    layout.FitTo(table_, page.width, page.Body(), options_.repeatedCols, options_.note);
    return layout;
}

int GridPrinter::PageCount(QPagedPaintDevice& device) const {
    const GridPrintLayout layout = Fit(PageArea(device));
    // Each row page is printed once per band, so 3 row pages in 2 bands give 6 pages.
    return static_cast<int>(layout.pages.size() * layout.bands.size());
}

bool GridPrinter::WantsLandscape(const QPageLayout& page) const {
    const GridPrintLayout layout = GridPrintLayout::Measure(table_);
    // A table wider than tall wants landscape whatever the paper; otherwise the upright paint
    // width, in points times 20, is tried in twips.
    if (layout.width > layout.Height()) {
        return true;
    }
    QPageLayout upright = page;
    upright.setOrientation(QPageLayout::Portrait);
    return !layout.FitsAcross(upright.paintRect(QPageLayout::Point).width() * GridPrintText::kTwipsPerPoint);
}

void GridPrinter::PaintMarginLines(QPainter& painter, const Page& page, int pageNumber, int pageCount) const {
    painter.setFont(MarginLineFont());
    painter.setPen(QColor(90, 90, 90));
    // The foot always holds one line with its gap, so taking off the gap leaves the height of the
    // text alone, which the head line uses too.
    const double lineHeight = page.foot - kMarginLineGap;
    const QRectF head(0, 0, page.width, lineHeight);
    painter.drawText(head, Qt::AlignLeft | Qt::AlignVCenter, options_.headLeft);
    painter.drawText(head, Qt::AlignRight | Qt::AlignVCenter, options_.headRight);
    const QRectF foot(0, page.height - lineHeight, page.width, lineHeight);
    painter.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, options_.documentName);
    painter.drawText(
        foot, Qt::AlignRight | Qt::AlignVCenter,
        QCoreApplication::translate("GridPrinter", "Page %1 of %2").arg(pageNumber).arg(pageCount));
}

Result GridPrinter::Print(QPagedPaintDevice& device) const {
    const Page page = PageArea(device);
    const GridPrintLayout layout = Fit(page);
    QPainter painter;
    if (!painter.begin(&device)) {
        return Result::Failure("The printer could not be started");
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Twips to device pixels: at 600 dpi one twip is 600/1440 of a pixel.
    const double toDeviceX = device.logicalDpiX() / static_cast<double>(kTwipsPerInch);
    const double toDeviceY = device.logicalDpiY() / static_cast<double>(kTwipsPerInch);
    // Each page of rows is printed once per band of columns, the bands one after the other.
    const int bandCount = static_cast<int>(layout.bands.size());
    const int pageCount = static_cast<int>(layout.pages.size()) * bandCount;
    // The page width in table twips, which is the width the band's x edges were fitted to.
    const double across = page.width / layout.scale;

    // The pages chosen in the printer dialog, all of them unless the user gave a range.
    int first = 0;
    int last = pageCount - 1;
    // A fromPage of 0 means no range was given. Otherwise the 1-based range becomes 0-based and is
    // clamped into the document: 5 to 9 on 6 pages gives 4 to 5.
    if (auto* printer = dynamic_cast<QPrinter*>(&device); printer && printer->fromPage() > 0) {
        first = std::min(printer->fromPage() - 1, last);
        last = std::clamp(printer->toPage() - 1, first, last);
    }
    for (int i = first; i <= last; ++i) {
        // begin() opens the first page, so newPage() is only needed from the second one on.
        if (i > first && !device.newPage()) {
            painter.end();
            return Result::Failure("The printer could not start a new page");
        }
        // With 2 bands, i = 3 gives row page 1 and band 1.
        const GridPrintLayout::RowPage& rows = layout.pages[static_cast<std::size_t>(i / bandCount)];
        const GridPrintLayout::Band& band = layout.bands[static_cast<std::size_t>(i % bandCount)];
        // Each page's scaling, translation and clip must start from the device's own state, so
        // they are undone by restore().
        painter.save();
        painter.scale(toDeviceX, toDeviceY);

        PaintMarginLines(painter, page, i + 1, pageCount);
        painter.translate(0, page.head);
        painter.scale(layout.scale, layout.scale);
        // Rows that do not fit (a single row taller than the page) are cut at the foot.
        painter.setClipRect(QRectF(0, 0, across, page.Body() / layout.scale));
        GridBlockPainter block(painter, table_, band.cols, band.x, layout.rowHeight);
        // Header rows are painted at the top, or none when headerRows is 0; the data rows start
        // where they end.
        const double top = block.Paint(0, layout.headerRows - 1, 0.0);
        const double bottom = block.Paint(rows.firstRow, rows.lastRow, top);
        // Only the last band of the flagged row page gets the note, so it is printed once.
        if (rows.note && i % bandCount == bandCount - 1) {
            painter.setFont(GridPrintText::FontInTwips(GridPrintText::CellPoints(CellStyle{}), true));
            painter.setPen(Qt::black);
            painter.drawText(QRectF(0, bottom + GridPrintLayout::kNoteGap, across, layout.noteHeight),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, options_.note);
        }
        painter.restore();
    }
    if (!painter.end()) {
        return Result::Failure("The printer could not finish the document");
    }
    // A QPrinter can finish the painting without failure and still be left in its error state,
    // which counts as failure too.
    if (auto* printer = dynamic_cast<QPrinter*>(&device);
        printer && printer->printerState() == QPrinter::Error) {
        return Result::Failure("The printer reported an error");
    }
    return Result::Ok();
}

}  // namespace paylode
