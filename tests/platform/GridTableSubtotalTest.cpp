/*
 * Checks GridTable::Subtotal on two fixed rows followed by five data rows grouped by their
 * "Option" text in column 0, with amounts in columns 1 and 2. A request names the group column (-1
 * for a single grand total at the end) and the column to sum, and can add a caption, format,
 * colours and bold. The tests read back texts, IsTotalRow and styles, and show that a later
 * request over the same grouping refills the total rows it made instead of adding more.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GridTable.h"
#include "platform/NumberFormat.h"

namespace paylode {
namespace {

// A pattern with literal parentheses, which the grid writes as it is given.
constexpr std::string_view kParenthesesFormat = "$(#,###.00)";

GridTable::SubtotalRequest SumRequest(int groupCol, int totalCol) {
    GridTable::SubtotalRequest request;
    request.groupCol = groupCol;
    request.totalCol = totalCol;
    return request;
}

// Two fixed rows, then "Option" rows with amounts in columns 1 and 2, as the comparison fills them.
class GridTableSubtotalTest : public testing::Test {
protected:
    void SetUp() override {
        grid.SetCols(3);
        grid.SetRows(2);
        grid.SetFixedRows(2);
        grid.SetFixedCols(1);
        grid.SetTextMatrix(0, 1, "1000");  // fixed rows are never summed
        grid.SetTextMatrix(1, 1, "Amount");
        grid.AddItem("Option 1\t$1,000.00\t10");
        grid.AddItem("Option 1\t-$12.50\t20.5");
        grid.AddItem("Option 2\t$0.25\t1");
        grid.AddItem("Option 3\t$3.00\tnone");
        grid.AddItem("Option 3\t$4.00\t2");
    }

    // Starting at FixedRows() keeps the header texts out of the compared lists.
    std::vector<std::string> Column(int col) const {
        std::vector<std::string> texts;
        for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
            texts.push_back(grid.TextMatrix(row, col));
        }
        return texts;
    }

    GridTable grid;
};

TEST_F(GridTableSubtotalTest, TotalsEachRunBelowIt) {
    grid.SetColFormat(1, std::string(kParenthesesFormat));
    GridTable::SubtotalRequest request = SumRequest(0, 1);
    request.backColour = kYellow;
    grid.Subtotal(request);

    // Option 1 sums 1,000.00 and -12.50 to 987.50, Option 2 is 0.25 alone, and Option 3 sums 3.00
    // and 4.00 to 7.00.
    EXPECT_EQ(Column(0),
              (std::vector<std::string>{"Option 1", "Option 1", "Total Option 1", "Option 2",
                                        "Total Option 2", "Option 3", "Option 3", "Total Option 3"}));
    EXPECT_EQ(Column(1), (std::vector<std::string>{"$1,000.00", "-$12.50", "$(987.50)", "$0.25", "$(.25)",
                                                   "$3.00", "$4.00", "$(7.00)"}));
    for (int row = 0; row < grid.Rows(); ++row) {
        // Each total is inserted below its run and pushes later rows down, which puts the totals
        // at rows 4, 6 and 9.
        const bool total = row == 4 || row == 6 || row == 9;
        EXPECT_EQ(grid.IsTotalRow(row), total) << row;
        // Column 2 is not the summed column, so the colour covers the whole total row.
        EXPECT_EQ(grid.Style(row, 2).backColour, total ? kYellow : kNoColour) << row;
    }
}

TEST_F(GridTableSubtotalTest, LaterCallForTheSameGroupFillsTheSameRows) {
    grid.Subtotal(SumRequest(0, 1));
    const int rows = grid.Rows();
    GridTable::SubtotalRequest second = SumRequest(0, 2);
    second.format = "##0.00";
    grid.Subtotal(second);

    // Column 2 is written into the existing total rows. Option 1 gives 10 + 20.5 = 30.50, and
    // Option 3 gives 2.00 because "none" adds nothing.
    EXPECT_EQ(grid.Rows(), rows);
    EXPECT_EQ(Column(2), (std::vector<std::string>{"10", "20.5", "30.50", "1", "1.00", "none", "2", "2.00"}));
    // The first call's sums stay, written plain because the column has no format.
    EXPECT_EQ(grid.TextMatrix(4, 1), "987.5");
}

TEST_F(GridTableSubtotalTest, WithoutGroupOneTotalRowAtTheEndWithItsCaption) {
    GridTable::SubtotalRequest request = SumRequest(-1, 1);
    request.caption = "Totals for Option 1";
    request.format = std::string(kParenthesesFormat);
    grid.Subtotal(request);
    request.totalCol = 2;
    request.caption.clear();  // a later call without caption keeps the one the row has
    grid.Subtotal(request);

    // Two fixed rows, five data rows and one total row make 8; the second call adds no row.
    ASSERT_EQ(grid.Rows(), 8);
    EXPECT_TRUE(grid.IsTotalRow(7));
    EXPECT_EQ(grid.TextMatrix(7, 0), "Totals for Option 1");
    // 1,000.00 - 12.50 + 0.25 + 3.00 + 4.00 = 994.75, and column 2 gives 10 + 20.5 + 1 + 2 =
    // 33.50.
    EXPECT_EQ(grid.TextMatrix(7, 1), "$(994.75)");
    EXPECT_EQ(grid.TextMatrix(7, 2), "$(33.50)");
}

TEST_F(GridTableSubtotalTest, WithoutGroupOrCaptionTheRowSaysTotal) {
    grid.Subtotal(SumRequest(-1, 1));
    EXPECT_EQ(grid.TextMatrix(grid.Rows() - 1, 0), "Total");
}

TEST_F(GridTableSubtotalTest, TotalRowsAreNeverSummedAgain) {
    grid.Subtotal(SumRequest(0, 1));
    grid.Subtotal(SumRequest(-1, 1));
    // Three group totals and a grand total give 11 rows. 994.75 is the data rows alone, so 987.5,
    // 0.25 and 7 were not added in again.
    EXPECT_EQ(grid.TextMatrix(grid.Rows() - 1, 1), "994.75");
    grid.Subtotal(SumRequest(-1, 1));
    EXPECT_EQ(grid.TextMatrix(grid.Rows() - 1, 1), "994.75");
    EXPECT_EQ(grid.Rows(), 11);
}

TEST_F(GridTableSubtotalTest, BoldAndForeColourGoOnTheWholeTotalRow) {
    GridTable::SubtotalRequest request = SumRequest(-1, 1);
    request.bold = true;
    request.foreColour = 0x0000FF;
    grid.Subtotal(request);
    const int total = grid.Rows() - 1;
    EXPECT_TRUE(grid.Style(total, 0).bold);
    EXPECT_EQ(grid.Style(total, 2).foreColour, 0x0000FFu);
    EXPECT_FALSE(grid.Style(total - 1, 0).bold);
}

TEST_F(GridTableSubtotalTest, ClearForgetsTotalRows) {
    grid.Subtotal(SumRequest(-1, 1));
    grid.Clear();
    // Clear keeps the row count, so the last row is still there but is no longer a total row and
    // has the default style.
    EXPECT_FALSE(grid.IsTotalRow(grid.Rows() - 1));
    EXPECT_EQ(grid.Style(grid.Rows() - 1, 0), CellStyle{});
}

TEST_F(GridTableSubtotalTest, ColumnsOutsideTheTableChangeNothing) {
    const std::string before = grid.Save();
    // Column 3 is past the three columns, whether used to sum or to group, and -2 is below the
    // grand-total -1.
    grid.Subtotal(SumRequest(0, 3));
    grid.Subtotal(SumRequest(3, 1));
    grid.Subtotal(SumRequest(-2, 1));
    EXPECT_EQ(grid.Save(), before);
}

}  // namespace
}  // namespace paylode
