#pragma once

#include <vector>

#include "platform/GridTable.h"

class QWidget;

namespace paylode {

// The width in pixels each column of `table` needs so that its widest text, header or cell, shows
// whole in the cell's own font on `view`, margins and grid line included; 0 for a hidden column.
// In a table that wraps its texts, a text may break at its blanks into the lines its row holds.
// Only rows first..last are measured (all of them by default). A text merged across columns is
// left out: its block has the room of all its columns.
std::vector<int> WidestTextWidths(const GridTable& table, const QWidget& view, int firstRow = 0,
                                  int lastRow = -1);

}  // namespace paylode
