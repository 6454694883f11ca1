/*
 * Checks GridTable's saved JSON text in both directions. A table that uses every saved piece of
 * layout must load back equal and save to identical text. Each damaged text must make Load fail
 * with a description that starts "The table is damaged: ", and the table must keep its previous
 * content. Most damaged texts are made by parsing a full table's save with nlohmann::json,
 * changing one part and dumping it again. Load's limits on rows, columns, cell length and text
 * size are set low so that values just past them can be tested.
 */
#include <gtest/gtest.h>
#include <ostream>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/GridTable.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

using Json = nlohmann::json;

// backColour defaults to kNoColour, so total rows are coloured only when a caller passes a colour.
GridTable::SubtotalRequest SumRequest(int groupCol, int totalCol, Colour back = kNoColour) {
    GridTable::SubtotalRequest request;
    request.groupCol = groupCol;
    request.totalCol = totalCol;
    request.backColour = back;
    return request;
}

// A table that uses every piece of layout a saved table carries.
GridTable FullTable() {
    GridTable grid;
    grid.SetCols(4);
    grid.SetRows(2);
    grid.SetFixedRows(2);
    grid.SetFixedCols(1);
    grid.SetTextMatrix(0, 0, "Title");
    grid.SetTextMatrix(0, 1, "Title");
    grid.SetTextMatrix(1, 2, " Principal Balance  ");
    // Below the two fixed rows, these become rows 2 to 4, with their pieces split on tabs. The
    // texts include quotes, a line break and bytes above ASCII, so the saved text must escape
    // them.
    grid.AddItem("Option 1\t1\tVisa\t$1,234.50");
    grid.AddItem("Option 1\t2\tCaf\xC3\xA9 \"Bar\"\t-$12.50");
    grid.AddItem("Option 2\t1\ttwo\nlines\t$3.00");
    grid.SetColWidth(2, 2400);
    grid.SetColHidden(3, true);
    grid.SetColFormat(3, "$(#,###.00)");
    grid.SetColAlignment(1, CellAlign::RightCenter);
    grid.SetRowHeight(0, 640);
    grid.SetRowHeight(3, 400);
    grid.SetWordWrap(true);
    grid.SetMergeCells(MergeSetting::Free);
    grid.SetMergeRow(0, true);
    grid.SetMergeCol(0, true);
    grid.SetFontSize(0, 0, 0, 3, 12);
    grid.SetBold(0, 0, 0, 3, true);
    grid.Select(0, 0, 0, 3);
    grid.SetSelectionAlignment(CellAlign::CenterCenter);
    // Grouping on column 0 inserts a yellow total row after the two "Option 1" rows and another
    // after "Option 2", giving 7 rows with the sums in column 3.
    grid.Subtotal(SumRequest(0, 3, kYellow));
    // This selection differs from the row 0 selection used for alignment, so the saved cursor and
    // selection are not left at that earlier value.
    grid.Select(2, 1, 3, 2);
    return grid;
}

void ExpectSameTable(const GridTable& a, const GridTable& b) {
    // Rows and columns are asserted first because the loops below read both tables using a's
    // sizes.
    ASSERT_EQ(a.Rows(), b.Rows());
    ASSERT_EQ(a.Cols(), b.Cols());
    EXPECT_EQ(a.FixedRows(), b.FixedRows());
    EXPECT_EQ(a.FixedCols(), b.FixedCols());
    EXPECT_EQ(a.Row(), b.Row());
    EXPECT_EQ(a.Col(), b.Col());
    EXPECT_EQ(a.RowSel(), b.RowSel());
    EXPECT_EQ(a.ColSel(), b.ColSel());
    EXPECT_EQ(a.WordWrap(), b.WordWrap());
    EXPECT_EQ(a.MergeCells(), b.MergeCells());
    for (int c = 0; c < a.Cols(); ++c) {
        EXPECT_EQ(a.ColWidth(c), b.ColWidth(c)) << c;
        EXPECT_EQ(a.ColHidden(c), b.ColHidden(c)) << c;
        EXPECT_EQ(a.ColFormat(c), b.ColFormat(c)) << c;
        EXPECT_EQ(a.ColAlignment(c), b.ColAlignment(c)) << c;
        EXPECT_EQ(a.MergeCol(c), b.MergeCol(c)) << c;
    }
    for (int r = 0; r < a.Rows(); ++r) {
        EXPECT_EQ(a.RowHeight(r), b.RowHeight(r)) << r;
        EXPECT_EQ(a.MergeRow(r), b.MergeRow(r)) << r;
        EXPECT_EQ(a.IsTotalRow(r), b.IsTotalRow(r)) << r;
        for (int c = 0; c < a.Cols(); ++c) {
            EXPECT_EQ(a.TextMatrix(r, c), b.TextMatrix(r, c)) << r << "," << c;
            EXPECT_EQ(a.Style(r, c), b.Style(r, c)) << r << "," << c;
        }
    }
}

TEST(GridTableSaveLoadTest, RoundTripKeepsCellsAndLayout) {
    const GridTable original = FullTable();
    GridTable loaded;
    ASSERT_TRUE(loaded.Load(original.Save()).IsOk());
    ExpectSameTable(original, loaded);
    // The loaded table writes the same text it was read from, so the text is stable across a round
    // trip.
    EXPECT_EQ(loaded.Save(), original.Save());
}

TEST(GridTableSaveLoadTest, LoadedTotalRowsAreFilledAgainNotAdded) {
    GridTable grid;
    ASSERT_TRUE(grid.Load(FullTable().Save()).IsOk());
    const int rows = grid.Rows();
    // A second grouping on column 0 must recognise the loaded total rows and refill them. The row
    // count stays the same, and row 4 gets 1,234.50 minus 12.50 in column 3's format,
    // "$(1,222.00)".
    grid.Subtotal(SumRequest(0, 3));
    EXPECT_EQ(grid.Rows(), rows);
    EXPECT_EQ(grid.TextMatrix(4, 3), "$(1,222.00)");
}

struct DamageCase {
    friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    std::string json;
};

// Each call builds and saves a fresh full table, so every edit starts from the same text.
Json Saved() {
    return Json::parse(FullTable().Save());
}

std::string Edited(const std::function<void(Json&)>& edit) {
    Json json = Saved();
    edit(json);
    return json.dump();
}

class GridTableDamagedLoadTest : public testing::TestWithParam<DamageCase> {};

TEST_P(GridTableDamagedLoadTest, FailsAndLeavesTheTableAsItWas) {
    GridTable grid;
    grid.SetCols(2);
    grid.SetRows(2);
    // The table's own text and width make any partial load visible in its saved text.
    grid.SetTextMatrix(1, 1, "before");
    grid.SetColWidth(1, 1234);
    const std::string before = grid.Save();

    // TooManyRows, TooManyCols and CellTooLong each go one past the limits of 100, 20 and 40 set
    // here.
    const Result result = grid.Load(GetParam().json, {.maxRows = 100, .maxCols = 20, .maxCellChars = 40});

    EXPECT_TRUE(result.Failed());
    // rfind starting at position 0 can match only at the start, so this checks the prefix of the
    // description.
    EXPECT_EQ(result.Description().rfind("The table is damaged: ", 0), 0u) << result.Description();
    EXPECT_EQ(grid.Save(), before);
}

// The cases cover several kinds of damage: parse failures (including text cut after 200 characters
// and floods of nesting or values), a top level that is not an object, another format or a later
// version, missing, unknown or repeated parts, wrong value types, out-of-range counts, and entries
// that name rows, columns or settings that don't exist. PartTwice replaces the opening brace so
// that an extra "rows" key comes before the saved one.
INSTANTIATE_TEST_SUITE_P(
    Texts, GridTableDamagedLoadTest,
    testing::Values(
        DamageCase{"Empty", ""}, DamageCase{"NotJson", "rows=3"},
        DamageCase{"Truncated", FullTable().Save().substr(0, 200)}, DamageCase{"NotAnObject", "[1,2,3]"},
        DamageCase{"OtherFormat", Edited([](Json& j) { j["format"] = "spreadsheet"; })},
        DamageCase{"LaterVersion", Edited([](Json& j) { j["version"] = 2; })},
        DamageCase{"MissingCells", Edited([](Json& j) { j.erase("cells"); })},
        DamageCase{"MissingStyles", Edited([](Json& j) { j.erase("styles"); })},
        DamageCase{"UnknownPart", Edited([](Json& j) { j["script"] = 1; })},
        DamageCase{"PartTwice", "{\"rows\":1," + FullTable().Save().substr(1)},
        DamageCase{"NullCell", Edited([](Json& j) { j["cells"][2][1] = nullptr; })},
        DamageCase{"ListWhereNumberBelongs", Edited([](Json& j) { j["cols"] = {4}; })},
        DamageCase{"RowsAsText", Edited([](Json& j) { j["rows"] = "6"; })},
        DamageCase{"NegativeRows", Edited([](Json& j) { j["rows"] = -1; })},
        DamageCase{"TooManyRows", Edited([](Json& j) { j["rows"] = 101; })},
        DamageCase{"HugeRowCount", Edited([](Json& j) { j["rows"] = 18446744073709551615ull; })},
        DamageCase{"TooManyCols", Edited([](Json& j) { j["cols"] = 21; })},
        DamageCase{"FewerCellRows", Edited([](Json& j) { j["cells"].erase(j["cells"].size() - 1); })},
        DamageCase{"ShortRow", Edited([](Json& j) { j["cells"][2].erase(1); })},
        DamageCase{"CellNotText", Edited([](Json& j) { j["cells"][2][1] = 5; })},
        DamageCase{"CellTooLong", Edited([](Json& j) { j["cells"][2][1] = std::string(41, 'x'); })},
        DamageCase{"FixedRowsBeyondRows", Edited([](Json& j) { j["fixedRows"] = 99; })},
        DamageCase{"CurrentRowBeyondRows", Edited([](Json& j) { j["row"] = 99; })},
        DamageCase{"NegativeWidth", Edited([](Json& j) { j["columns"][0]["width"] = -5; })},
        DamageCase{"FractionalHeight", Edited([](Json& j) { j["heights"][0] = 2.5; })},
        DamageCase{"UnknownMerge", Edited([](Json& j) { j["mergeCells"] = 3; })},
        DamageCase{"MergeRowBeyondRows", Edited([](Json& j) { j["mergeRows"] = {99}; })},
        DamageCase{"TotalRowBeyondRows", Edited([](Json& j) {
                       // Going by these cases, a totalRows entry gives a row and then a group
                       // column; row 99 is past the seven rows.
                       j["totalRows"] = {{99, 0}};
                   })},
        DamageCase{"TotalGroupBeyondCols", Edited([](Json& j) {
                       j["totalRows"] = {{2, 9}};
                   })},
        DamageCase{"StyleBeyondCols", Edited([](Json& j) {
                       j["styles"] = {{0, 9, 0, 0, 0, 0, 0}};
                   })},
        DamageCase{"StyleTooShort", Edited([](Json& j) {
                       // Three values are fewer than the seven or eight that the other style cases
                       // give.
                       j["styles"] = {{0, 0, 0}};
                   })},
        DamageCase{"StyleAlignUnknown", Edited([](Json& j) {
                       j["styles"] = {{0, 0, 0, 0, 9, 0, 0}};
                   })},
        DamageCase{"DeepNesting", std::string(100000, '[') + std::string(100000, ']')},
        DamageCase{"DeepInsideCells",
                   Edited([](Json& j) { j["cells"][2][1] = Json::array({Json::array()}); })},
        DamageCase{"FloodOfValues", "[" +
                                        [] {
                                            // Builds 200,001 zeros separated by commas, a flat
                                            // array far larger than any part of a saved table.
                                            std::string s;
                                            for (int i = 0; i < 200000; ++i) {
                                                s += "0,";
                                            }
                                            return s + "0";
                                        }() +
                                        "]"}),
    test::CaseName());

// A table without rows or without columns has nothing an entry may name: a merge, total or style
// of row 0 or column 0 once wrote past the end of its empty lists.
std::string EmptyEdited(int rows, int cols, const std::function<void(Json&)>& edit) {
    GridTable grid;
    grid.SetCols(cols);
    grid.SetRows(rows);
    Json json = Json::parse(grid.Save());
    edit(json);
    return json.dump();
}

// Runs the same damaged-load test on entries that name row 0 or column 0 of a table with none. It
// also covers entries just outside a full table: group -2 below the -1 grand-total group, a style
// range that ends before it starts or past column 3, and a style on row 7 of a seven-row table.
INSTANTIATE_TEST_SUITE_P(
    EntriesBeyondTheTable, GridTableDamagedLoadTest,
    testing::Values(DamageCase{"MergeRowOfNoRows", EmptyEdited(0, 0, [](Json& j) { j["mergeRows"] = {0}; })},
                    DamageCase{"StyleOfNoColumns", EmptyEdited(1, 0,
                                                               [](Json& j) {
                                                                   j["styles"] = {{0, 0, 0, 0, 1, 0, 0, 0}};
                                                               })},
                    DamageCase{"StyleOfNoRows", EmptyEdited(0, 3,
                                                            [](Json& j) {
                                                                j["styles"] = {{0, 0, 0, 0, 1, 0, 0, 0}};
                                                            })},
                    DamageCase{"TotalRowOfNoRows", EmptyEdited(0, 2,
                                                               [](Json& j) {
                                                                   // -1 is the grand-total group, so only the missing
                                                                   // row 0 makes this entry wrong.
                                                                   j["totalRows"] = {{0, -1}};
                                                               })},
                    DamageCase{"TotalGroupOfNoColumns", EmptyEdited(1, 0,
                                                                    [](Json& j) {
                                                                        j["totalRows"] = {{0, 0}};
                                                                    })},
                    DamageCase{"NegativeMergeRow", Edited([](Json& j) { j["mergeRows"] = {-1}; })},
                    DamageCase{"TotalGroupBelowGrandTotal", Edited([](Json& j) {
                                   j["totalRows"] = {{2, -2}};
                               })},
                    DamageCase{"StyleEndsBeforeItStarts", Edited([](Json& j) {
                                   j["styles"] = {{0, 2, 1, 0, 0, 0, 0, 0}};
                               })},
                    DamageCase{"StyleEndsBeyondCols", Edited([](Json& j) {
                                   j["styles"] = {{0, 0, 4, 0, 0, 0, 0, 0}};
                               })},
                    DamageCase{"StyleOfRowBeyondRows", Edited([](Json& j) {
                                   j["styles"] = {{7, 0, 0, 0, 0, 0, 0, 0}};
                               })}),
    test::CaseName());

// An empty table saved as the program saves it opens again, its cursor at 0.
TEST(GridTableSaveLoadTest, EmptyTablesOpenAgain) {
    // Tables of 0x0, 1x0 and 0x3 must load their own save and save the same text again.
    for (const auto& [rows, cols] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 3}}) {
        GridTable grid;
        grid.SetCols(cols);
        grid.SetRows(rows);
        GridTable loaded;
        ASSERT_TRUE(loaded.Load(grid.Save()).IsOk()) << rows << "x" << cols;
        EXPECT_EQ(loaded.Save(), grid.Save());
    }
}

TEST(GridTableSaveLoadTest, TextLargerThanTheLimitIsRefusedUnread) {
    GridTable grid;
    const std::string saved = FullTable().Save();
    // The limit is one byte below the text's size.
    const Result result = grid.Load(saved, {.maxTextBytes = saved.size() - 1});
    EXPECT_TRUE(result.Failed());
    // A row count equal to a default table's shows that the failed Load changed nothing.
    EXPECT_EQ(grid.Rows(), GridTable().Rows());
}

}  // namespace
}  // namespace paylode
