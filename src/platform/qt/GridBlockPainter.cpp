/*
 * Paints a run of rows in two passes. Paint first works out each row's top, which merged spans
 * cover which cells, and one Cell for each thing to draw: a plain shown cell, or the first shown
 * cell of a merged block. It then paints all backgrounds with their grid lines, and all texts
 * after them. Widths come from x_, the left edges of the table columns, and texts take their font,
 * alignment and overflow from GridPrintText. The painter holds references to the caller's table,
 * column list and vectors, so these must outlive it.
 */
#include "GridBlockPainter.h"

#include <algorithm>
#include <string>

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include "GridPrintText.h"
#include "platform/GridTable.h"

namespace paylode {

namespace {

constexpr double kGridLine = 10.0;  // half a point

// The colour is packed with red in the low byte, green next and blue above, so 0x0000FF is pure
// red.
QColor ToQColor(Colour bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

// A cell counts as fixed when it is in a fixed row or a fixed column.
bool IsFixed(const GridTable& table, int row, int col) {
    return row < table.FixedRows() || col < table.FixedCols();
}

}  // namespace

GridBlockPainter::GridBlockPainter(QPainter& painter, const GridTable& table, const std::vector<int>& cols,
                                   const std::vector<double>& x, const std::vector<double>& rowHeight)
    : painter_(painter), table_(table), cols_(cols), x_(x), rowHeight_(rowHeight) {}

double GridBlockPainter::Paint(int firstRow, int lastRow, double top) {
    // With nothing to paint, the y stays at top.
    if (lastRow < firstRow || cols_.empty()) {
        return top;
    }
    // y[i] is the top of row firstRow + i, and the last entry is the bottom of the block. Example:
    // top 100 and heights 200 and 300 give {100, 300, 600}, and Paint returns 600.
    std::vector<double> y{top};
    for (int r = firstRow; r <= lastRow; ++r) {
        y.push_back(y.back() + rowHeight_[static_cast<std::size_t>(r)]);
    }
    auto rowTop = [&](int r) { return y[static_cast<std::size_t>(r - firstRow)]; };

    const int colCount = table_.Cols();
    // owner covers every table column, not only the shown ones. Each entry holds the index in
    // spans of the merged block covering that cell, or -1.
    const std::size_t blockCells = static_cast<std::size_t>(lastRow - firstRow + 1) * colCount;
    std::vector<int> owner(blockCells, -1);
    // Blocks reaching past this page are cut at its edges; each piece shows the text again.
    std::vector<GridSpan> spans = table_.MergedSpans(firstRow, lastRow, 0, colCount - 1);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        GridSpan& span = spans[i];
        // Clamping to the block keeps the owner indexes inside it.
        span.row1 = std::max(span.row1, firstRow);
        span.row2 = std::min(span.row2, lastRow);
        for (int r = span.row1; r <= span.row2; ++r) {
            for (int c = span.col1; c <= span.col2; ++c) {
                owner[static_cast<std::size_t>(r - firstRow) * colCount + c] = static_cast<int>(i);
            }
        }
    }
    auto merged = [&](int row, int col) {
        return owner[static_cast<std::size_t>(row - firstRow) * colCount + col] >= 0;
    };

    std::vector<Cell> cells;
    for (int r = firstRow; r <= lastRow; ++r) {
        for (std::size_t k = 0; k < cols_.size(); ++k) {
            const int c = cols_[k];
            const int index = owner[static_cast<std::size_t>(r - firstRow) * colCount + c];
            // An unmerged cell spans only itself.
            GridSpan span{r, c, r, c};
            if (index >= 0) {
                span = spans[static_cast<std::size_t>(index)];
                // A block is painted once, from its first shown cell.
                const bool firstShown = span.row1 == r && FirstShownCol(span.col1, span.col2) == c;
                if (!firstShown) {
                    continue;
                }
            }
            // The rectangle starts at x_[c], not at the block's first column, so hidden leading
            // columns add no width.
            const QRectF rect(x_[c], rowTop(span.row1), x_[span.col2 + 1] - x_[c],
                              rowTop(span.row2) + rowHeight_[span.row2] - rowTop(span.row1));
            double textRight = rect.right();
            if (index < 0) {
                // Only unmerged cells may run on. The text's right edge is the left edge of the
                // column after the last one GridPrintText allows.
                textRight = x_[GridPrintText::OverflowLastCol(table_, cols_, k, r, merged) + 1];
            }
            // The row recorded is the block's top row, so a block's style and text come from its
            // top row.
            cells.push_back({rect, textRight, span.row1, c});
        }
    }
    // Texts last, so that a text running on over its empty neighbours is not painted over.
    for (const Cell& cell : cells) {
        PaintBackground(cell, cell.rect);
    }
    for (const Cell& cell : cells) {
        PaintText(cell);
    }
    return y.back();
}

int GridBlockPainter::FirstShownCol(int col1, int col2) const {
    for (int c : cols_) {
        if (c >= col1 && c <= col2) {
            return c;
        }
    }
    return -1;
}

void GridBlockPainter::PaintBackground(const Cell& cell, const QRectF& rect) {
    const CellStyle& style = table_.Style(cell.row, cell.col);
    // An explicit background colour comes first, then light grey for fixed cells, then white.
    if (style.backColour != kNoColour) {
        painter_.fillRect(rect, ToQColor(style.backColour));
    } else if (IsFixed(table_, cell.row, cell.col)) {
        painter_.fillRect(rect, QColor(230, 230, 230));
    } else {
        painter_.fillRect(rect, Qt::white);
    }
    painter_.setPen(QPen(QColor(150, 150, 150), kGridLine));
    // Each rectangle also gets its grid-line outline, including the widened one PaintText asks
    // for.
    painter_.drawRect(rect);
}

void GridBlockPainter::PaintText(const Cell& cell) {
    const QRectF& rect = cell.rect;
    const double textRight = cell.textRight;
    const int row = cell.row;
    const int col = cell.col;
    const CellStyle& style = table_.Style(row, col);
    // This runs after every background is painted, so refilling the wider area covers the lines
    // between the cell and the empty neighbours its text runs on over.
    if (textRight > rect.right()) {
        // The empty cells that the text runs on over look like one cell with it.
        PaintBackground(cell, QRectF(rect.left(), rect.top(), textRight - rect.left(), rect.height()));
    }
    const std::string text = table_.DisplayText(row, col);
    // An empty text needs nothing past the background.
    if (text.empty()) {
        return;
    }
    painter_.setFont(GridPrintText::FontInTwips(GridPrintText::CellPoints(style), style.bold));
    painter_.setPen(style.foreColour != kNoColour ? ToQColor(style.foreColour) : QColor(Qt::black));
    const double padding = GridPrintText::kCellPadding;
    // Padding is taken off both sides of the width that reaches to textRight.
    QRectF textRect(rect.left() + padding, rect.top(), textRight - rect.left() - 2 * padding, rect.height());
    int flags = static_cast<int>(GridPrintText::Alignment(table_, row, col));
    // Text wraps when the table wraps, or when the text holds a line break.
    if (table_.WordWrap() || text.find('\n') != std::string::npos) {
        flags |= Qt::TextWordWrap;
    }
    QString shown = QString::fromStdString(text);
    // Wrapping text with no space cannot break, so it is elided like a single line.
    const bool wraps = (flags & Qt::TextWordWrap) != 0 && shown.contains(QLatin1Char(' '));
    if (!wraps && !shown.contains(QLatin1Char('\n'))) {
        // A line that does not fit ends in an ellipsis, as on screen, rather than being cut.
        shown = QFontMetricsF(painter_.font()).elidedText(shown, Qt::ElideRight, textRect.width());
    }
    painter_.save();
    // The clip keeps a long or wrapped text inside the cell plus its run-on area; save and restore
    // stop the clip from carrying over to the next cell.
    painter_.setClipRect(QRectF(rect.left(), rect.top(), textRight - rect.left(), rect.height()),
                         Qt::IntersectClip);
    painter_.drawText(textRect, flags, shown);
    painter_.restore();
}

}  // namespace paylode
