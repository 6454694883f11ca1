#include <gtest/gtest.h>

#include <vector>

#include "platform/GridTable.h"

namespace paylode {
namespace {

using Spans = std::vector<GridSpan>;

// The results table's band row: fixed cells only merge, and only in row 0.
GridTable BandTable() {
    GridTable grid;
    grid.SetCols(6);
    grid.SetRows(4);
    grid.SetFixedRows(2);
    grid.SetFixedCols(1);
    grid.AddItem(" \t \tOld\tOld\tOld\tNew", 0);
    grid.AddItem(" \t#\tCreditor\tPrincipal\tRate\tTotal", 1);
    grid.SetRows(5);
    grid.SetMergeCells(MergeSetting::FixedOnly);
    grid.SetMergeRow(0, true);
    grid.SetMergeRow(2, true);
    for (int col = 0; col < 6; ++col) {
        grid.SetTextMatrix(2, col, "same");
        grid.SetTextMatrix(3, col, "same");
    }
    return grid;
}

TEST(GridTableMergeTest, FixedOnlyMergesTheBandRow) {
    const GridTable grid = BandTable();
    // Row 2 asks for merging too, but only its fixed cell could merge and it has no equal fixed neighbour.
    EXPECT_EQ(grid.MergedSpans(0, grid.Rows() - 1, 0, grid.Cols() - 1), (Spans{{0, 0, 0, 1}, {0, 2, 0, 4}}));
    EXPECT_EQ(grid.MergedSpanAt(0, 3), (GridSpan{0, 2, 0, 4}));
    EXPECT_EQ(grid.MergedSpanAt(0, 5), (GridSpan{0, 5, 0, 5}));
}

TEST(GridTableMergeTest, BlocksReachOutsideTheAskedRange) {
    const GridTable grid = BandTable();
    EXPECT_EQ(grid.MergedSpans(0, 0, 3, 3), (Spans{{0, 2, 0, 4}}));
}

TEST(GridTableMergeTest, NeverMergesWhenMergingIsOff) {
    GridTable grid = BandTable();
    grid.SetMergeCells(MergeSetting::Never);
    EXPECT_EQ(grid.MergedSpans(0, grid.Rows() - 1, 0, grid.Cols() - 1), Spans{});
}

// The schedule: a title row merged across, payment numbers and creditors merged down.
class GridTableFreeMergeTest : public testing::Test {
protected:
    void SetUp() override {
        grid.SetRows(2);
        grid.SetFixedCols(0);
        grid.SetFixedRows(2);
        grid.SetCols(3);
        grid.SetMergeCells(MergeSetting::Free);
        for (int col = 0; col < 3; ++col) {
            grid.SetTextMatrix(0, col, "Title");
        }
        grid.SetMergeRow(0, true);
        grid.SetTextMatrix(1, 0, "1");  // a header equal to the first payment number must not merge with it
        grid.AddItem("1\tVisa\t$10.00");
        grid.AddItem("1\tBank\t$10.00");
        grid.AddItem("2\tBank\t$10.00");
        grid.AddItem("2\t\t$5.00");
        grid.AddItem("2\t\t$5.00");
        grid.SetMergeCol(0, true);
        grid.SetMergeCol(1, true);
    }

    GridTable grid;
};

TEST_F(GridTableFreeMergeTest, MergesRowsAcrossAndColumnsDown) {
    EXPECT_EQ(grid.MergedSpans(0, grid.Rows() - 1, 0, grid.Cols() - 1),
              (Spans{{0, 0, 0, 2}, {2, 0, 3, 0}, {3, 1, 4, 1}, {4, 0, 6, 0}}));
}

TEST_F(GridTableFreeMergeTest, VisibleRangeFindsTheWholeBlock) {
    EXPECT_EQ(grid.MergedSpans(5, 6, 0, 2), (Spans{{4, 0, 6, 0}}));
    EXPECT_EQ(grid.MergedSpanAt(5, 0), (GridSpan{4, 0, 6, 0}));
    EXPECT_EQ(grid.MergedSpanAt(5, 1), (GridSpan{5, 1, 5, 1}));  // empty cells never merge
}

}  // namespace
}  // namespace paylode
