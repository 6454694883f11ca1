#pragma once

// What every member fuzz target checks of a table that a member reader took: it holds no more than
// the list file's limits allow, every cell and style of it can be read, and it is written and read
// back alike. A failed check stops the run as a crash would.

#include <string>
#include <string_view>

#include "files/ListFile.h"
#include "platform/GridTable.h"

namespace paylode::fuzz {

inline void Check(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

inline void ExpectSound(const GridTable& table) {
    const GridTable::LoadLimits limits = ListFile::TableLimits();
    Check(table.Rows() >= 0 && table.Rows() <= limits.maxRows);
    Check(table.Cols() >= 0 && table.Cols() <= limits.maxCols);
    Check(table.FixedRows() <= table.Rows() && table.FixedCols() <= table.Cols());
    // Every cell, style and mark the table has is there to be read.
    std::size_t bytes = 0;
    for (int row = 0; row < table.Rows(); ++row) {
        bytes += table.MergeRow(row) ? 1 : 0;
        bytes += table.IsTotalRow(row) ? 1 : 0;
        for (int col = 0; col < table.Cols(); ++col) {
            bytes += table.TextMatrix(row, col).size();
            bytes += table.Style(row, col).bold ? 1 : 0;
        }
    }
    (void)bytes;
    const std::string saved = table.Save();
    GridTable again;
    Check(again.Load(saved, limits).IsOk());
    Check(again.Save() == saved);
    (void)table.TextExport();
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace paylode::fuzz
