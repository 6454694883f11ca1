#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace paylode {

enum class MergeSetting { Never = 0, Free = 1, FixedOnly = 5 };

enum class CellAlign { Default, LeftCenter, CenterCenter, RightCenter };

// A colour as 0xBBGGRR (the program's colours are given as red, green, blue; yellow is 0x00FFFF).
using Colour = std::uint32_t;
inline constexpr Colour kNoColour = 0xFF000000;
inline constexpr Colour kYellow = 0x00FFFF;

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kDefaultRowHeight = 285;  // twips
inline constexpr int kDefaultColWidth = 1000;  // twips

struct CellStyle {
    int fontSizeTenths = 0;  // 0: the table's default font size
    bool bold = false;
    CellAlign align = CellAlign::Default;
    Colour backColour = kNoColour;
    Colour foreColour = kNoColour;

    bool operator==(const CellStyle&) const = default;
};

// The totalGroupCol of a row that is not a total row.
inline constexpr int kDataRowMark = -2;

// One row of a grid table.
struct GridRowData {
    std::vector<std::string> cells;  // always as long as the table has columns
    std::vector<CellStyle> styles;   // empty, or as long as cells once a cell of the row is styled
    int height = kDefaultRowHeight;
    int totalGroupCol = kDataRowMark;  // the group column of a total row; -1 for a grand total
    bool merge = false;
};

// One column of a grid table.
struct GridColData {
    int width = kDefaultColWidth;
    bool hidden = false;
    std::string format;
    CellAlign align = CellAlign::Default;
    bool merge = false;
};

// A grid table's cells and layout as one value: what a save writes and a load replaces at once.
struct GridTableData {
    std::vector<GridRowData> rows;
    std::vector<GridColData> cols;
    int fixedRows = 0;
    int fixedCols = 0;
    int row = 0;
    int col = 0;
    int rowSel = 0;
    int colSel = 0;
    bool wordWrap = false;
    MergeSetting mergeCells = MergeSetting::Never;
};

// Caps for a saved table that comes from outside (a list file).
struct GridLoadLimits {
    int maxRows = 200000;
    int maxCols = 64;
    std::size_t maxCellChars = 4096;                   // bytes of one cell or column format
    std::size_t maxTextBytes = std::size_t{64} << 20;  // the whole text
};

}  // namespace paylode
