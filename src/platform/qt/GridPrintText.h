#pragma once

#include <string>
#include <vector>

#include <QFont>
#include <Qt>

#include "QtAlignment.h"
#include "platform/GridTable.h"

namespace paylode {

// How the texts of a grid table are set on paper. The painter works in twips, so fonts are sized
// in twips too; the device's resolution only enters through the painter's scale.
namespace GridPrintText {

inline constexpr double kTwipsPerPoint = 20.0;
inline constexpr double kCellPadding = 60.0;  // twips between a cell's border and its text

// The size of a cell text that has no size of its own: the program's font.
double BasePoints();
// The size a cell's text is set in, as it comes out on paper.
double CellPoints(const CellStyle& style);
QFont FontInTwips(double points, bool bold);

inline Qt::Alignment Alignment(const GridTable& table, int row, int col) {
    return ToQtAlignment(table.DisplayAlignment(row, col));
}

// A left-aligned text of one line runs on over the empty cells to its right (as the title line of
// a printed list does); `merged(row, col)` says whether a cell belongs to a merged block. The last
// of `cols` (from position k) that the text may use.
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

}  // namespace GridPrintText

}  // namespace paylode
