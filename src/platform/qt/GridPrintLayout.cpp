#include "GridPrintLayout.h"

#include <algorithm>
#include <numeric>

#include <QFontMetricsF>
#include <QRectF>

#include "GridPrintText.h"
#include "platform/GridTable.h"

namespace paylode {

namespace {

using GridPrintText::kCellPadding;

constexpr double kSlack = 0.5;  // twips of rounding that still count as fitting

}  // namespace

GridPrintLayout GridPrintLayout::Measure(const GridTable& table) {
    GridPrintLayout layout;
    const int rows = table.Rows();
    const int colCount = table.Cols();

    layout.x.assign(static_cast<std::size_t>(colCount) + 1, 0.0);
    for (int c = 0; c < colCount; ++c) {
        double colWidth = 0;
        if (!table.ColHidden(c)) {
            layout.cols.push_back(c);
            colWidth = std::max(0, table.ColWidth(c));
        }
        layout.x[c + 1] = layout.x[c] + colWidth;
    }
    layout.width = layout.x[colCount];

    // A row is as high as the table says, or higher when a text of more than one line needs it,
    // so that nothing on paper is cut off.
    const double basePoints = GridPrintText::CellPoints(CellStyle{});
    const QFontMetricsF baseMetrics(GridPrintText::FontInTwips(basePoints, false));
    const std::vector<GridSpan> spans =
        rows > 0 && colCount > 0 ? table.MergedSpans(0, rows - 1, 0, colCount - 1) : std::vector<GridSpan>{};
    std::vector<int> spanWidthEnd(static_cast<std::size_t>(rows) * colCount, -1);
    std::vector<bool> covered(static_cast<std::size_t>(rows) * colCount, false);
    for (const GridSpan& span : spans) {
        for (int r = span.row1; r <= span.row2; ++r) {
            for (int c = span.col1; c <= span.col2; ++c) {
                covered[static_cast<std::size_t>(r) * colCount + c] = true;
            }
        }
        // Only a block one row high is measured at its full width; a taller one has room enough.
        if (span.row1 == span.row2) {
            spanWidthEnd[static_cast<std::size_t>(span.row1) * colCount + span.col1] = span.col2;
        }
    }
    auto merged = [&](int row, int col) { return covered[static_cast<std::size_t>(row) * colCount + col]; };
    layout.smallestPoints = basePoints;
    layout.rowHeight.assign(static_cast<std::size_t>(rows), 0.0);
    for (int r = 0; r < rows; ++r) {
        double height = std::max(0, table.RowHeight(r));
        for (std::size_t k = 0; k < layout.cols.size(); ++k) {
            const int c = layout.cols[k];
            const std::size_t cell = static_cast<std::size_t>(r) * colCount + c;
            const std::string text = table.DisplayText(r, c);
            if (text.empty()) {
                continue;
            }
            const CellStyle& style = table.Style(r, c);
            const double points = GridPrintText::CellPoints(style);
            layout.smallestPoints = std::min(layout.smallestPoints, points);
            if (covered[cell] && spanWidthEnd[cell] < 0) {
                continue;
            }
            const bool plainFont = style.fontSizeTenths == 0 && !style.bold;
            const bool multiLine = text.find('\n') != std::string::npos;
            if (!multiLine && !table.WordWrap() && plainFont) {
                continue;  // one line of the base font: the default height holds it
            }
            const int lastCol = spanWidthEnd[cell] >= 0
                                    ? spanWidthEnd[cell]
                                    : GridPrintText::OverflowLastCol(table, layout.cols, k, r, merged);
            const double textWidth = layout.x[lastCol + 1] - layout.x[c] - 2 * kCellPadding;
            const QFontMetricsF metrics(GridPrintText::FontInTwips(points, style.bold));
            const int flags = (table.WordWrap() || multiLine) ? Qt::TextWordWrap : 0;
            const QRectF needed = metrics.boundingRect(QRectF(0, 0, std::max(1.0, textWidth), 1e9), flags,
                                                       QString::fromStdString(text));
            height = std::max(height, needed.height() + kCellPadding);
        }
        height = std::max(height, baseMetrics.height() + kCellPadding / 2);
        layout.rowHeight[r] = height;
    }
    return layout;
}

double GridPrintLayout::Height() const {
    return std::accumulate(rowHeight.begin(), rowHeight.end(), 0.0);
}

double GridPrintLayout::ScaleFor(double pageWidth) const {
    const double fit = width > pageWidth && width > 0 ? pageWidth / width : 1.0;
    return std::max(fit, kMinimumPoints / smallestPoints);
}

bool GridPrintLayout::FitsAcross(double pageWidth) const {
    return width * ScaleFor(pageWidth) <= pageWidth + kSlack;
}

void GridPrintLayout::FitTo(const GridTable& table, double pageWidth, double pageHeight, int repeatedCols,
                            const QString& note) {
    scale = ScaleFor(pageWidth);
    const double across = pageWidth / scale;
    MakeBands(across, repeatedCols);
    noteHeight = 0;
    if (!note.isEmpty()) {
        const QFontMetricsF metrics(GridPrintText::FontInTwips(GridPrintText::CellPoints(CellStyle{}), true));
        noteHeight =
            kNoteGap +
            metrics.boundingRect(QRectF(0, 0, std::max(1.0, across), 1e9), Qt::TextWordWrap, note).height();
    }
    MakePages(table, std::max(1.0, pageHeight / scale));
}

GridPrintLayout::Band GridPrintLayout::BandOf(const std::vector<int>& bandCols) const {
    Band band{bandCols, std::vector<double>(x.size(), 0.0)};
    std::size_t k = 0;
    for (std::size_t c = 0; c + 1 < x.size(); ++c) {
        double colWidth = 0;
        if (k < bandCols.size() && bandCols[k] == static_cast<int>(c)) {
            colWidth = x[c + 1] - x[c];
            ++k;
        }
        band.x[c + 1] = band.x[c] + colWidth;
    }
    return band;
}

void GridPrintLayout::MakeBands(double across, int repeatedCols) {
    bands.clear();
    if (width <= across + kSlack) {
        bands.push_back(BandOf(cols));
        return;
    }
    auto colWidth = [&](int c) { return x[c + 1] - x[c]; };
    std::vector<int> repeated;
    std::vector<int> others;
    double repeatedWidth = 0;
    for (int c : cols) {
        if (c < repeatedCols) {
            repeated.push_back(c);
            repeatedWidth += colWidth(c);
        } else {
            others.push_back(c);
        }
    }
    // Columns that take half the page leave too little room to be repeated.
    if (repeatedWidth > across / 2) {
        repeated.clear();
        others = cols;
        repeatedWidth = 0;
    }
    std::vector<int> band = repeated;
    double used = repeatedWidth;
    for (int c : others) {
        // A column wider than the room left gets a band of its own and is cut at the page edge.
        if (band.size() > repeated.size() && used + colWidth(c) > across + kSlack) {
            bands.push_back(BandOf(band));
            band = repeated;
            used = repeatedWidth;
        }
        band.push_back(c);
        used += colWidth(c);
    }
    bands.push_back(BandOf(band));
}

double GridPrintLayout::RowsHeight(const RowPage& page) const {
    double height = headerHeight;
    for (int r = page.firstRow; r <= page.lastRow; ++r) {
        height += rowHeight[static_cast<std::size_t>(r)];
    }
    return height;
}

void GridPrintLayout::MakePages(const GridTable& table, double down) {
    const int rows = static_cast<int>(rowHeight.size());
    // The fixed rows head every page, unless they would leave too little room for the data.
    const int fixedRows = std::clamp(table.FixedRows(), 0, rows);
    double fixedHeight = 0;
    for (int r = 0; r < fixedRows; ++r) {
        fixedHeight += rowHeight[static_cast<std::size_t>(r)];
    }
    headerRows = 0;
    headerHeight = 0;
    if (fixedHeight <= down / 2) {
        headerRows = fixedRows;
        headerHeight = fixedHeight;
    }

    pages.clear();
    int next = headerRows;
    if (next >= rows) {
        pages.push_back({next, next - 1});
    }
    while (next < rows) {
        RowPage page{next, next - 1};
        double height = headerHeight;
        // A row taller than the page gets a page of its own, cut at the foot.
        while (next < rows &&
               (page.lastRow < page.firstRow || height + rowHeight[static_cast<std::size_t>(next)] <= down)) {
            height += rowHeight[static_cast<std::size_t>(next)];
            page.lastRow = next++;
        }
        // A total row never starts a page away from the rows it adds up, and a heading never ends
        // one away from the rows under it: the last rows go over with them, while the page keeps
        // one row at least.
        while (next < rows && page.lastRow > page.firstRow &&
               (table.IsTotalRow(next) || page.lastRow < fixedRows)) {
            next = page.lastRow--;
        }
        pages.push_back(page);
    }
    if (noteHeight <= 0) {
        return;
    }
    // The note stays with the table: without room under the last page's rows it goes to the next
    // page together with the last row.
    const RowPage last = pages.back();
    if (RowsHeight(last) + noteHeight > down) {
        if (last.lastRow > last.firstRow) {
            // A total row goes with the row above it.
            int first = last.lastRow;
            while (first - 1 > last.firstRow && table.IsTotalRow(first)) {
                --first;
            }
            pages.back().lastRow = first - 1;
            pages.push_back({first, last.lastRow});
        } else {
            pages.push_back({rows, rows - 1});
        }
    }
    pages.back().note = true;
}

}  // namespace paylode
