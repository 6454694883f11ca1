/*
 * Checks GridTable's basic behaviour: cell access outside the table, resizing, the header format
 * string, adding, removing and clearing rows, layout setters, sorting, the current row, selection
 * styles, and the display text, alignment and export derived from cells. TableOf makes one fixed
 * header row with keys in column 0 and each row's 1-based starting position in column 1. Sort
 * tests can therefore see whole rows move and ties keep their order.
 */
#include <ostream>
#include "platform/GridTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "support/CaseName.h"

namespace paylode {
namespace {

// Unlike the subtotal tests' helper, this starts at row 0, so the header text comes first.
std::vector<std::string> Column(const GridTable& grid, int col) {
    std::vector<std::string> texts;
    for (int row = 0; row < grid.Rows(); ++row) {
        texts.push_back(grid.TextMatrix(row, col));
    }
    return texts;
}

// A header row and the given texts as the one data column, a second column holding the row's
// original position, so that moves of whole rows show.
GridTable TableOf(const std::vector<std::string>& keys) {
    GridTable grid;
    grid.SetCols(2);
    grid.SetRows(1);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    grid.SetTextMatrix(0, 0, "Key");
    grid.SetTextMatrix(0, 1, "Was");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // i + 1 makes each data row's number equal its row index under the single fixed row.
        grid.AddItem(keys[i] + "\t" + std::to_string(i + 1));
    }
    return grid;
}

TEST(GridTableTest, OutOfRangeCellsReadEmptyAndIgnoreWrites) {
    GridTable grid;
    grid.SetRows(2);
    grid.SetCols(2);
    // Row 5 and column -1 lie outside the 2x2 table, so both writes are dropped and the reads
    // below return empty text.
    grid.SetTextMatrix(5, 0, "x");
    grid.SetTextMatrix(0, -1, "x");
    EXPECT_EQ(grid.TextMatrix(5, 0), "");
    EXPECT_EQ(grid.TextMatrix(-1, 0), "");
    EXPECT_EQ(grid.TextMatrix(0, 2), "");
    grid.RemoveItem(7);
    grid.RemoveItem(-1);
    EXPECT_EQ(grid.Rows(), 2);
}

TEST(GridTableTest, ResizingKeepsTheCells) {
    GridTable grid;
    grid.SetRows(3);
    grid.SetCols(3);
    grid.SetTextMatrix(1, 1, "kept");
    grid.SetTextMatrix(2, 2, "dropped");
    // Shrinking to 2x2 drops row 2 and column 2, so "dropped" is lost. Growing to 4x3 brings those
    // cells back empty, while (1,1) keeps its text.
    grid.SetRows(2);
    grid.SetCols(2);
    grid.SetRows(4);
    grid.SetCols(3);
    EXPECT_EQ(grid.TextMatrix(1, 1), "kept");
    EXPECT_EQ(grid.TextMatrix(2, 2), "");
    EXPECT_EQ(grid.TextMatrix(3, 2), "");
}

TEST(GridTableTest, FormatStringFillsRowZeroAndKeepsTheColumnCount) {
    GridTable grid;
    grid.SetRows(1);
    grid.SetCols(10);
    // Pieces between "|" fill row 0 from column 0 and keep their spaces. Five pieces leave columns
    // 5 to 9 empty and the column count at 10.
    grid.SetFormatString(" # | Creditor | Principal Balance  |Interest Rate | Payment Amt ");
    EXPECT_EQ(grid.Cols(), 10);
    EXPECT_EQ(grid.TextMatrix(0, 0), " # ");
    EXPECT_EQ(grid.TextMatrix(0, 2), " Principal Balance  ");
    EXPECT_EQ(grid.TextMatrix(0, 4), " Payment Amt ");
    EXPECT_EQ(grid.TextMatrix(0, 5), "");
}

TEST(GridTableTest, AddItemAppendsOrInsertsAndFitsThePieces) {
    GridTable grid;
    grid.SetRows(1);
    grid.SetCols(3);
    // Tab pieces fill the columns in order, so with three columns "d" is dropped and "x" leaves
    // columns 1 and 2 empty.
    grid.AddItem("a\tb\tc\td");
    grid.AddItem("x");
    // Inserting at row 1 pushes the "a" row to row 2 and "x" to row 3, making four rows.
    grid.AddItem("first\t1", 1);
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(1, 0), "first");
    EXPECT_EQ(grid.TextMatrix(1, 1), "1");
    EXPECT_EQ(grid.TextMatrix(1, 2), "");
    EXPECT_EQ(grid.TextMatrix(2, 2), "c");  // the fourth piece has no column
    EXPECT_EQ(grid.TextMatrix(3, 0), "x");
    EXPECT_EQ(grid.TextMatrix(3, 1), "");
}

TEST(GridTableTest, RemoveItemLeavesTheOtherRows) {
    GridTable grid = TableOf({"1", "2", "3"});
    grid.RemoveItem(2);
    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"Key", "1", "3"}));
}

TEST(GridTableTest, ClearEmptiesCellsAndKeepsTheLayout) {
    GridTable grid = TableOf({"1", "2"});
    grid.SetColWidth(0, 400);
    grid.SetRowHeight(0, 800);
    grid.SetColHidden(1, true);
    grid.SetBold(1, 0, 1, 1, true);
    // Clear empties every cell, the header included, and resets styles. The row count, widths,
    // heights and hidden columns stay.
    grid.Clear();
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 0), "");
    EXPECT_EQ(grid.TextMatrix(2, 1), "");
    EXPECT_EQ(grid.ColWidth(0), 400);
    EXPECT_EQ(grid.RowHeight(0), 800);
    EXPECT_TRUE(grid.ColHidden(1));
    EXPECT_FALSE(grid.Style(1, 0).bold);
}

TEST(GridTableTest, LayoutDefaultsAndSetters) {
    GridTable grid;
    grid.SetRows(2);
    grid.SetCols(2);
    EXPECT_EQ(grid.ColWidth(1), kDefaultColWidth);
    EXPECT_EQ(grid.RowHeight(1), kDefaultRowHeight);
    grid.SetColWidth(1, 3200);
    grid.SetRowHeight(1, 600);
    grid.SetColFormat(1, "$(#,###.00)");
    EXPECT_EQ(grid.ColWidth(1), 3200);
    EXPECT_EQ(grid.RowHeight(1), 600);
    EXPECT_EQ(grid.ColFormat(1), "$(#,###.00)");
    // Column 9 is past the table and reads an empty format.
    EXPECT_EQ(grid.ColFormat(9), "");
}

struct SortCase {
    friend void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    SortSetting setting;
    std::vector<std::string> keys;
    std::vector<std::string> sortedKeys;
    std::vector<std::string> sortedWas;  // where the rows came from: whole rows move, ties keep order
};

class GridSortTest : public testing::TestWithParam<SortCase> {};

TEST_P(GridSortTest, SortsTheDataRowsOnTheSelectedColumn) {
    const SortCase& c = GetParam();
    GridTable grid = TableOf(c.keys);
    // Selecting one cell makes column 0 the key and sorts all data rows.
    // SortWithSeveralRowsSelectedSortsOnlyThose shows that a larger selection limits the sort to
    // the selected rows.
    grid.Select(1, 0, 1, 0);
    grid.Sort(c.setting);
    std::vector<std::string> keys = Column(grid, 0);
    std::vector<std::string> was = Column(grid, 1);
    EXPECT_EQ(keys.front(), "Key");  // the fixed row stays
    EXPECT_EQ(std::vector<std::string>(keys.begin() + 1, keys.end()), c.sortedKeys);
    EXPECT_EQ(std::vector<std::string>(was.begin() + 1, was.end()), c.sortedWas);
}

// Generic sorting reads numbers and money texts as amounts and puts them before other texts, which
// it compares ignoring case. The numeric settings read non-numbers as zero, so "none" falls
// between -1 and 5. Equal keys keep their starting order: "Alpha" from row 2 stays before "alpha"
// from row 3, and the 9.9000 rows stay 1 then 3 even in a descending sort.
INSTANTIATE_TEST_SUITE_P(Settings, GridSortTest,
                         testing::Values(SortCase{"GenericNumbersAsNumbers",
                                                  SortSetting::GenericAscending,
                                                  {"10", "9", "100"},
                                                  {"9", "10", "100"},
                                                  {"2", "1", "3"}},
                                         SortCase{"GenericTextsIgnoreCase",
                                                  SortSetting::GenericAscending,
                                                  {"beta", "Alpha", "alpha", "Gamma"},
                                                  {"Alpha", "alpha", "beta", "Gamma"},
                                                  {"2", "3", "1", "4"}},
                                         SortCase{"GenericNumbersBeforeTexts",
                                                  SortSetting::GenericAscending,
                                                  {"b", "2", "a", "1"},
                                                  {"1", "2", "a", "b"},
                                                  {"4", "2", "3", "1"}},
                                         SortCase{"GenericMoneyAsAmounts",
                                                  SortSetting::GenericAscending,
                                                  {"$1,000.00", "$25.00", "-$3.00"},
                                                  {"-$3.00", "$25.00", "$1,000.00"},
                                                  {"3", "2", "1"}},
                                         SortCase{"NumericAscendingMoney",
                                                  SortSetting::NumericAscending,
                                                  {"$9,000.00", "$12.50", "$1,234.50", "$12.50"},
                                                  {"$12.50", "$12.50", "$1,234.50", "$9,000.00"},
                                                  {"2", "4", "3", "1"}},
                                         SortCase{"NumericDescendingRates",
                                                  SortSetting::NumericDescending,
                                                  {"9.9000", "18.9000", "9.9000", "24.0000"},
                                                  {"24.0000", "18.9000", "9.9000", "9.9000"},
                                                  {"4", "2", "1", "3"}},
                                         SortCase{"NumericTextsReadAsZero",
                                                  SortSetting::NumericAscending,
                                                  {"5", "none", "-1"},
                                                  {"-1", "none", "5"},
                                                  {"3", "2", "1"}}),
                         test::CaseName());

TEST(GridTableTest, SortWithSeveralRowsSelectedSortsOnlyThose) {
    GridTable grid = TableOf({"4", "3", "2", "1"});
    // Rows 2 and 3 hold "3" and "2" and are swapped; rows 1 and 4 stay where they are.
    grid.Select(2, 0, 3, 0);
    grid.Sort(SortSetting::NumericAscending);
    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"Key", "4", "2", "3", "1"}));
}

TEST(GridTableTest, RemoveItemKeepsTheCurrentRowOnItsRow) {
    GridTable grid = TableOf({"a", "b", "c"});
    grid.SetRow(3);
    // Row 3 holds "c". Removing row 1 ("a") moves "c" up to row 2, and the current row moves with
    // it.
    grid.RemoveItem(1);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.TextMatrix(grid.Row(), 0), "c");
    // This removes "c" itself, leaving the header and "b".
    grid.RemoveItem(2);
    EXPECT_EQ(grid.Row(), 1);  // its row is gone: the current row stays inside the table
}

TEST(GridTableTest, SortMovesStylesAndHeightsWithTheirRows) {
    GridTable grid = TableOf({"2", "1"});
    // Row 1 holds key "2", so the sort moves it to row 2 together with its height and bold style.
    grid.SetRowHeight(1, 600);
    grid.SetBold(1, 0, 1, 1, true);
    grid.Select(1, 0, 1, 0);
    grid.Sort(SortSetting::NumericAscending);
    EXPECT_EQ(grid.TextMatrix(2, 0), "2");
    EXPECT_EQ(grid.RowHeight(2), 600);
    EXPECT_TRUE(grid.Style(2, 1).bold);
    EXPECT_FALSE(grid.Style(1, 1).bold);
}

TEST(GridTableTest, SelectionAlignmentAppliesToTheSelectedCells) {
    GridTable grid;
    grid.SetRows(3);
    grid.SetCols(3);
    grid.Select(0, 0, 0, 2);
    grid.SetSelectionAlignment(CellAlign::CenterCenter);
    EXPECT_EQ(grid.Style(0, 2).align, CellAlign::CenterCenter);
    EXPECT_EQ(grid.Style(1, 0).align, CellAlign::Default);
    // Font size 12 is stored in tenths, as 120.
    grid.SetFontSize(0, 0, 0, 2, 12);
    EXPECT_EQ(grid.Style(0, 1).fontSizeTenths, 120);
}

TEST(GridTableTest, PlainNumbersShowInTheirColumnsFormat) {
    GridTable grid = TableOf({"480.634615", "$1,234.50", "-12.5", "abc", ""});
    grid.SetColFormat(0, "$(#,###.00)");
    // 480.634615 is rounded to two places in the column's pattern. Below, -12.5 keeps its minus
    // sign outside the pattern, and texts that are not plain numbers show unchanged.
    EXPECT_EQ(grid.DisplayText(1, 0), "$(480.63)");
    EXPECT_EQ(grid.DisplayText(2, 0), "$1,234.50");  // already a money text
    EXPECT_EQ(grid.DisplayText(3, 0), "-$(12.50)");
    EXPECT_EQ(grid.DisplayText(4, 0), "abc");
    EXPECT_EQ(grid.DisplayText(5, 0), "");
    EXPECT_EQ(grid.DisplayText(1, 1), "1");  // a column without a format shows its text
    grid.SetTextMatrix(0, 0, "36");
    EXPECT_EQ(grid.DisplayText(0, 0), "36");  // header cells are never formatted
    EXPECT_EQ(grid.TextMatrix(1, 0), "480.634615");
}

TEST(GridTableTest, DisplayAlignmentPutsAmountsRightUnlessACellOrColumnSaysOtherwise) {
    GridTable grid = TableOf({"$1,234.50", "Visa", "$(12.50)"});
    // Header row 0 is aligned left, money texts such as "$1,234.50" and "$(12.50)" go right, and
    // "Visa" goes left. A column alignment then overrides this rule, and a cell's own alignment
    // overrides the column's.
    EXPECT_EQ(grid.DisplayAlignment(0, 0), CellAlign::LeftCenter);
    EXPECT_EQ(grid.DisplayAlignment(1, 0), CellAlign::RightCenter);
    EXPECT_EQ(grid.DisplayAlignment(2, 0), CellAlign::LeftCenter);
    EXPECT_EQ(grid.DisplayAlignment(3, 0), CellAlign::RightCenter);
    grid.SetColAlignment(0, CellAlign::CenterCenter);
    EXPECT_EQ(grid.DisplayAlignment(1, 0), CellAlign::CenterCenter);
    grid.Select(2, 0, 2, 0);
    grid.SetSelectionAlignment(CellAlign::RightCenter);
    EXPECT_EQ(grid.DisplayAlignment(2, 0), CellAlign::RightCenter);
}

TEST(GridTableTest, TextExportQuotesCellsThatWouldBreakTheLine) {
    GridTable grid;
    grid.SetRows(2);
    grid.SetCols(3);
    grid.SetColHidden(2, true);
    grid.SetTextMatrix(0, 0, "#");
    grid.SetTextMatrix(0, 2, "hidden");
    grid.SetTextMatrix(1, 0, "13 payments \n( 1 year 1 month)");
    grid.SetTextMatrix(1, 1, "say \"hi\"");
    grid.SetTextMatrix(1, 2, "a\tb");
    // Cells are joined by tabs and each row ends with CRLF. The hidden column is still written. A
    // cell holding a line break, quote or tab is wrapped in double quotes, with any quotes inside
    // it doubled.
    EXPECT_EQ(grid.TextExport(),
              "#\t\thidden\r\n"
              "\"13 payments \n( 1 year 1 month)\"\t\"say \"\"hi\"\"\"\t\"a\tb\"\r\n");
}

}  // namespace
}  // namespace paylode
