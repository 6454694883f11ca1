#include "GridPrinter.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPrinter>

#include "QtAlignment.h"

namespace paylode {

namespace {

constexpr double kTwipsPerPoint = 20.0;
constexpr double kCellPadding = 60.0;  // twips between a cell's border and its text
constexpr double kGridLine = 10.0;     // half a point
constexpr double kFooterPoints = 8.0;
constexpr double kFooterGap = 120.0;  // twips between the table and the page foot

QColor ToQColor(Colour bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

double BasePoints() {
    const double points = QGuiApplication::font().pointSizeF();
    return points > 0 ? points : 9.0;
}

// Fonts are sized in twips because the painter works in twips; the device's resolution only
// enters through the painter's scale.
QFont FontInTwips(double points, bool bold) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(std::max(1, static_cast<int>(points * kTwipsPerPoint + 0.5)));
    font.setBold(bold);
    return font;
}

bool IsFixed(const GridTable& table, int row, int col) {
    return row < table.FixedRows() || col < table.FixedCols();
}

Qt::Alignment Alignment(const GridTable& table, int row, int col) {
    return ToQtAlignment(table.DisplayAlignment(row, col));
}

// A left-aligned text of one line runs on over the empty cells to its right (as the title line of
// a printed list does); `merged(row, col)` says whether a cell belongs to a merged block. The last
// column the text may use.
template <typename Merged>
int OverflowLastCol(const GridTable& table, const std::vector<int>& cols, std::size_t k, int row,
                    Merged merged) {
    const int col = cols[k];
    const std::string& text = table.TextMatrix(row, col);
    int last = col;
    if (text.empty() || text.find('\n') != std::string::npos || merged(row, col) ||
        (Alignment(table, row, col) & (Qt::AlignRight | Qt::AlignHCenter))) {
        return last;
    }
    for (std::size_t n = k + 1; n < cols.size(); ++n) {
        const int c = cols[n];
        if (!table.TextMatrix(row, c).empty() || merged(row, c)) {
            break;
        }
        last = c;
    }
    return last;
}

}  // namespace

struct GridPrinter::Layout {
    struct Page {
        int firstRow = 0;  // the data rows of the page; empty when lastRow < firstRow
        int lastRow = -1;
    };

    std::vector<int> cols;  // the shown columns, left to right
    std::vector<double> x;  // the left edge of each table column (twips); hidden ones share the next
    double tableWidth = 0;
    std::vector<double> rowHeight;
    int headerRows = 0;  // rows repeated at the top of every page
    double headerHeight = 0;
    double scale = 1.0;    // table twips to page twips
    double pageWidth = 0;  // page twips
    double pageHeight = 0;
    double footerHeight = 0;
    std::vector<Page> pages;
};

GridPrinter::GridPrinter(const GridTable& table, QString documentName)
    : table_(table), documentName_(std::move(documentName)) {}

GridPrinter::Layout GridPrinter::Measure(QPagedPaintDevice& device) const {
    Layout layout;
    const int rows = table_.Rows();
    const int cols = table_.Cols();

    layout.x.assign(static_cast<std::size_t>(cols) + 1, 0.0);
    for (int c = 0; c < cols; ++c) {
        double width = 0;
        if (!table_.ColHidden(c)) {
            layout.cols.push_back(c);
            width = std::max(0, table_.ColWidth(c));
        }
        layout.x[c + 1] = layout.x[c] + width;
    }
    layout.tableWidth = layout.x[cols];

    // A row is as high as the table says, or higher when a text of more than one line needs it,
    // so that nothing on paper is cut off.
    const QFont baseFont = FontInTwips(BasePoints(), false);
    const QFontMetricsF baseMetrics(baseFont);
    std::vector<GridSpan> spans =
        rows > 0 && cols > 0 ? table_.MergedSpans(0, rows - 1, 0, cols - 1) : std::vector<GridSpan>{};
    std::vector<int> spanWidthEnd(static_cast<std::size_t>(rows) * cols, -1);
    std::vector<bool> covered(static_cast<std::size_t>(rows) * cols, false);
    for (const GridSpan& span : spans) {
        for (int r = span.row1; r <= span.row2; ++r) {
            for (int c = span.col1; c <= span.col2; ++c) {
                covered[static_cast<std::size_t>(r) * cols + c] = true;
            }
        }
        // Only a block one row high is measured at its full width; a taller one has room enough.
        if (span.row1 == span.row2) {
            spanWidthEnd[static_cast<std::size_t>(span.row1) * cols + span.col1] = span.col2;
        }
    }
    layout.rowHeight.assign(static_cast<std::size_t>(rows), 0.0);
    auto merged = [&](int row, int col) { return covered[static_cast<std::size_t>(row) * cols + col]; };
    for (int r = 0; r < rows; ++r) {
        double height = std::max(0, table_.RowHeight(r));
        for (std::size_t k = 0; k < layout.cols.size(); ++k) {
            const int c = layout.cols[k];
            const std::size_t cell = static_cast<std::size_t>(r) * cols + c;
            const std::string text = table_.DisplayText(r, c);
            if (text.empty() || (covered[cell] && spanWidthEnd[cell] < 0)) {
                continue;
            }
            const CellStyle& style = table_.Style(r, c);
            const bool plainFont = style.fontSizeTenths == 0 && !style.bold;
            const bool multiLine = text.find('\n') != std::string::npos;
            if (!multiLine && !table_.WordWrap() && plainFont) {
                continue;  // one line of the base font: the default height holds it
            }
            const int lastCol = spanWidthEnd[cell] >= 0 ? spanWidthEnd[cell]
                                                        : OverflowLastCol(table_, layout.cols, k, r, merged);
            const double width = layout.x[lastCol + 1] - layout.x[c] - 2 * kCellPadding;
            const QFont font =
                plainFont ? baseFont
                          : FontInTwips(style.fontSizeTenths > 0 ? style.fontSizeTenths / 10.0 : BasePoints(),
                                        style.bold);
            const QFontMetricsF metrics(font);
            const int flags = (table_.WordWrap() || multiLine) ? Qt::TextWordWrap : 0;
            const QRectF needed = metrics.boundingRect(QRectF(0, 0, std::max(1.0, width), 1e9), flags,
                                                       QString::fromStdString(text));
            height = std::max(height, needed.height() + kCellPadding);
        }
        height = std::max(height, baseMetrics.height() + kCellPadding / 2);
        layout.rowHeight[r] = height;
    }

    // The page in twips, from the device's paint area.
    const double dpiX = std::max(1, device.logicalDpiX());
    const double dpiY = std::max(1, device.logicalDpiY());
    layout.pageWidth = device.width() * kTwipsPerInch / dpiX;
    layout.pageHeight = device.height() * kTwipsPerInch / dpiY;
    layout.footerHeight = QFontMetricsF(FontInTwips(kFooterPoints, false)).height() + kFooterGap;
    if (layout.tableWidth > layout.pageWidth && layout.tableWidth > 0) {
        layout.scale = layout.pageWidth / layout.tableWidth;
    }
    const double usable = std::max(1.0, (layout.pageHeight - layout.footerHeight) / layout.scale);

    // The fixed rows head every page, unless they would leave too little room for the data.
    const int fixedRows = std::clamp(table_.FixedRows(), 0, rows);
    double fixedHeight = 0;
    for (int r = 0; r < fixedRows; ++r) {
        fixedHeight += layout.rowHeight[r];
    }
    if (fixedHeight <= usable / 2) {
        layout.headerRows = fixedRows;
        layout.headerHeight = fixedHeight;
    }

    int next = layout.headerRows;
    if (next >= rows) {
        layout.pages.push_back({next, next - 1});
    }
    while (next < rows) {
        Layout::Page page{next, next - 1};
        double height = layout.headerHeight;
        // A row taller than the page gets a page of its own, cut at the foot.
        while (next < rows && (page.lastRow < page.firstRow || height + layout.rowHeight[next] <= usable)) {
            height += layout.rowHeight[next];
            page.lastRow = next++;
        }
        layout.pages.push_back(page);
    }
    return layout;
}

int GridPrinter::PageCount(QPagedPaintDevice& device) const {
    return static_cast<int>(Measure(device).pages.size());
}

namespace {

// Paints one block of rows (the header or a page's data rows) from top `y`, in table twips.
class BlockPainter {
public:
    BlockPainter(QPainter& painter, const GridTable& table, const std::vector<int>& cols,
                 const std::vector<double>& x, const std::vector<double>& rowHeight)
        : painter_(painter), table_(table), cols_(cols), x_(x), rowHeight_(rowHeight) {}

    // Returns the y below the block.
    double Paint(int firstRow, int lastRow, double top) {
        if (lastRow < firstRow || cols_.empty()) {
            return top;
        }
        std::vector<double> y{top};
        for (int r = firstRow; r <= lastRow; ++r) {
            y.push_back(y.back() + rowHeight_[r]);
        }
        auto rowTop = [&](int r) { return y[r - firstRow]; };

        const int colCount = table_.Cols();
        const std::size_t blockCells = static_cast<std::size_t>(lastRow - firstRow + 1) * colCount;
        std::vector<int> owner(blockCells, -1);
        // Blocks reaching past this page are cut at its edges; each piece shows the text again.
        std::vector<GridSpan> spans = table_.MergedSpans(firstRow, lastRow, 0, colCount - 1);
        for (std::size_t i = 0; i < spans.size(); ++i) {
            GridSpan& span = spans[i];
            span.row1 = std::max(span.row1, firstRow);
            span.row2 = std::min(span.row2, lastRow);
            for (int r = span.row1; r <= span.row2; ++r) {
                for (int c = span.col1; c <= span.col2; ++c) {
                    owner[static_cast<std::size_t>(r - firstRow) * colCount + c] = static_cast<int>(i);
                }
            }
        }

        std::vector<Cell> cells;
        for (int r = firstRow; r <= lastRow; ++r) {
            for (std::size_t k = 0; k < cols_.size(); ++k) {
                const int c = cols_[k];
                const int index = owner[static_cast<std::size_t>(r - firstRow) * colCount + c];
                GridSpan span{r, c, r, c};
                if (index >= 0) {
                    span = spans[static_cast<std::size_t>(index)];
                    // A block is painted once, from its first shown cell.
                    const bool firstShown = span.row1 == r && FirstShownCol(span.col1, span.col2) == c;
                    if (!firstShown) {
                        continue;
                    }
                }
                const QRectF rect(x_[c], rowTop(span.row1), x_[span.col2 + 1] - x_[c],
                                  rowTop(span.row2) + rowHeight_[span.row2] - rowTop(span.row1));
                double textRight = rect.right();
                if (index < 0) {
                    auto merged = [&](int row, int col) {
                        return owner[static_cast<std::size_t>(row - firstRow) * colCount + col] >= 0;
                    };
                    textRight = x_[OverflowLastCol(table_, cols_, k, r, merged) + 1];
                }
                cells.push_back({rect, textRight, span.row1, c});
            }
        }
        // Texts last, so that a text running on over its empty neighbours is not painted over.
        for (const Cell& cell : cells) {
            PaintBackground(cell);
        }
        for (const Cell& cell : cells) {
            PaintText(cell);
        }
        return y.back();
    }

private:
    int FirstShownCol(int col1, int col2) const {
        for (int c : cols_) {
            if (c >= col1 && c <= col2) {
                return c;
            }
        }
        return -1;
    }

    struct Cell {
        QRectF rect;
        double textRight;  // beyond the rectangle when the text runs on over empty cells
        int row;
        int col;
    };

    void PaintBackground(const Cell& cell) { PaintBackground(cell, cell.rect); }

    void PaintBackground(const Cell& cell, const QRectF& rect) {
        const CellStyle& style = table_.Style(cell.row, cell.col);
        if (style.backColour != kNoColour) {
            painter_.fillRect(rect, ToQColor(style.backColour));
        } else if (IsFixed(table_, cell.row, cell.col)) {
            painter_.fillRect(rect, QColor(230, 230, 230));
        } else {
            painter_.fillRect(rect, Qt::white);
        }
        painter_.setPen(QPen(QColor(150, 150, 150), kGridLine));
        painter_.drawRect(rect);
    }

    void PaintText(const Cell& cell) {
        const QRectF& rect = cell.rect;
        const double textRight = cell.textRight;
        const int row = cell.row;
        const int col = cell.col;
        const CellStyle& style = table_.Style(row, col);
        if (textRight > rect.right()) {
            // The empty cells that the text runs on over look like one cell with it.
            PaintBackground(cell, QRectF(rect.left(), rect.top(), textRight - rect.left(), rect.height()));
        }
        const std::string text = table_.DisplayText(row, col);
        if (text.empty()) {
            return;
        }
        const double points = style.fontSizeTenths > 0 ? style.fontSizeTenths / 10.0 : BasePoints();
        painter_.setFont(FontInTwips(points, style.bold));
        painter_.setPen(style.foreColour != kNoColour ? ToQColor(style.foreColour) : QColor(Qt::black));
        QRectF textRect(rect.left() + kCellPadding, rect.top(), textRight - rect.left() - 2 * kCellPadding,
                        rect.height());
        int flags = static_cast<int>(Alignment(table_, row, col));
        if (table_.WordWrap() || text.find('\n') != std::string::npos) {
            flags |= Qt::TextWordWrap;
        }
        QString shown = QString::fromStdString(text);
        const bool wraps = (flags & Qt::TextWordWrap) != 0 && shown.contains(QLatin1Char(' '));
        if (!wraps && !shown.contains(QLatin1Char('\n'))) {
            // A line that does not fit ends in an ellipsis, as on screen, rather than being cut.
            shown = QFontMetricsF(painter_.font()).elidedText(shown, Qt::ElideRight, textRect.width());
        }
        painter_.save();
        painter_.setClipRect(QRectF(rect.left(), rect.top(), textRight - rect.left(), rect.height()),
                             Qt::IntersectClip);
        painter_.drawText(textRect, flags, shown);
        painter_.restore();
    }

    QPainter& painter_;
    const GridTable& table_;
    const std::vector<int>& cols_;
    const std::vector<double>& x_;
    const std::vector<double>& rowHeight_;
};

}  // namespace

Result GridPrinter::Print(QPagedPaintDevice& device) const {
    const Layout layout = Measure(device);
    QPainter painter;
    if (!painter.begin(&device)) {
        return Result::Failure("The printer could not be started");
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    const double toDeviceX = device.logicalDpiX() / static_cast<double>(kTwipsPerInch);
    const double toDeviceY = device.logicalDpiY() / static_cast<double>(kTwipsPerInch);
    const int pageCount = static_cast<int>(layout.pages.size());
    BlockPainter block(painter, table_, layout.cols, layout.x, layout.rowHeight);

    // The pages chosen in the printer dialog, all of them unless the user gave a range.
    int first = 0;
    int last = pageCount - 1;
    if (auto* printer = dynamic_cast<QPrinter*>(&device); printer && printer->fromPage() > 0) {
        first = std::min(printer->fromPage() - 1, last);
        last = std::clamp(printer->toPage() - 1, first, last);
    }
    for (int i = first; i <= last; ++i) {
        if (i > first && !device.newPage()) {
            painter.end();
            return Result::Failure("The printer could not start a new page");
        }
        const Layout::Page& page = layout.pages[static_cast<std::size_t>(i)];
        painter.save();
        painter.scale(toDeviceX * layout.scale, toDeviceY * layout.scale);
        // Rows that do not fit (a single row taller than the page) are cut at the foot.
        painter.setClipRect(QRectF(0, 0, layout.pageWidth / layout.scale,
                                   (layout.pageHeight - layout.footerHeight) / layout.scale));
        const double top = block.Paint(0, layout.headerRows - 1, 0.0);
        block.Paint(page.firstRow, page.lastRow, top);
        painter.restore();

        painter.save();
        painter.scale(toDeviceX, toDeviceY);
        painter.setFont(FontInTwips(kFooterPoints, false));
        painter.setPen(QColor(90, 90, 90));
        const QRectF foot(0, layout.pageHeight - layout.footerHeight + kFooterGap, layout.pageWidth,
                          layout.footerHeight - kFooterGap);
        painter.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, documentName_);
        painter.drawText(foot, Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("Page %1 of %2").arg(i + 1).arg(pageCount));
        painter.restore();
    }
    if (!painter.end()) {
        return Result::Failure("The printer could not finish the document");
    }
    if (auto* printer = dynamic_cast<QPrinter*>(&device);
        printer && printer->printerState() == QPrinter::Error) {
        return Result::Failure("The printer reported an error");
    }
    return Result::Ok();
}

}  // namespace paylode
