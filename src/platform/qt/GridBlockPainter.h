#pragma once

#include <vector>

#include <QRectF>

class QPainter;

namespace paylode {

class GridTable;

// Paints blocks of rows of a grid table (the header rows, a page's data rows) in table twips:
// backgrounds, grid lines and texts of the columns given, merged cells merged, a left-aligned text
// running on over its empty neighbours.
class GridBlockPainter {
public:
    // `x` holds the left edge of every table column; a column not in `cols` has no width.
    GridBlockPainter(QPainter& painter, const GridTable& table, const std::vector<int>& cols,
                     const std::vector<double>& x, const std::vector<double>& rowHeight);

    // Paints the rows from `firstRow` to `lastRow` from top `top`; returns the y below them.
    double Paint(int firstRow, int lastRow, double top);

private:
    struct Cell {
        QRectF rect;
        double textRight;  // beyond the rectangle when the text runs on over empty cells
        int row;
        int col;
    };

    int FirstShownCol(int col1, int col2) const;
    void PaintBackground(const Cell& cell, const QRectF& rect);
    void PaintText(const Cell& cell);

    QPainter& painter_;
    const GridTable& table_;
    const std::vector<int>& cols_;
    const std::vector<double>& x_;
    const std::vector<double>& rowHeight_;
};

}  // namespace paylode
