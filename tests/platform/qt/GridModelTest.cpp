/*
 * Tests GridModel, a Qt item model that reads a GridTable's cells and follows its changes. A
 * single added, changed or removed row reaches the model as rowsInserted, dataChanged or
 * rowsRemoved, while sorting, loading and changes inside BeginUpdate/EndUpdate reach it as one
 * modelReset. The fixture binds the model to its table and attaches a QAbstractItemModelTester
 * that checks the model after every change. Further tests cover text alignment, font and
 * background roles, which cells can be selected, and a model destroyed before its table.
 */
#include "platform/qt/GridModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QFont>
#include <QSignalSpy>
#include <functional>
#include <string>

#include "support/CaseName.h"

namespace paylode {
namespace {

// A debt-list-like table: one header row, one fixed number column, money in column 2.
class GridModelTest : public ::testing::Test {
protected:
    // Row 0 and column 0 are fixed, so debts start at row 1 and data cells start at column 1.
    GridModelTest() {
        table.SetCols(4);
        table.SetRows(1);
        table.SetFixedRows(1);
        table.SetFixedCols(1);
        table.SetFormatString(" # | Creditor | Principal Balance  | Note ");
    }

    QString Text(int row, int col) const { return model.data(model.index(row, col)).toString(); }
    Qt::Alignment Alignment(int row, int col) const {
        return model.data(model.index(row, col), Qt::TextAlignmentRole).value<Qt::Alignment>();
    }

    // table is declared before model, so it is built first and outlives the model that holds it.
    GridTable table;
    GridModel model{table};
    // Any fault the tester finds is a Qt warning, which fails the test.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Warning};
};

// Sorting column 2 in descending numeric order puts 35,000 first and 200 last, giving Store at row
// 1 and Bank at row 3. Removing row 2 then takes out Visa, and Bank moves up to row 2.
TEST_F(GridModelTest, FollowsRowsAddedRemovedAndSorted) {
    table.AddItem("1\tVisa\t$1,500.00\tb");
    table.AddItem("2\tBank\t$200.00\ta");
    table.AddItem("3\tStore\t$35,000.00\tc");
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(Text(2, 1), QStringLiteral("Bank"));

    table.Select(1, 2, 1, 2);
    table.Sort(SortSetting::NumericDescending);
    EXPECT_EQ(Text(1, 1), QStringLiteral("Store"));
    EXPECT_EQ(Text(3, 1), QStringLiteral("Bank"));

    table.RemoveItem(2);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(Text(2, 1), QStringLiteral("Bank"));

    // An AddItem with an index inserts at that row instead of appending.
    table.AddItem("9\tFirst\t$1.00\t", 1);
    EXPECT_EQ(Text(1, 1), QStringLiteral("First"));

    table.Clear();
    EXPECT_EQ(Text(1, 1), QString());
    table.SetRows(1);
    EXPECT_EQ(model.rowCount(), 1);
    table.SetCols(10);
    EXPECT_EQ(model.columnCount(), 10);
}

// One debt added, changed or deleted reaches a view as that row, never as a reset: the view keeps
// its scroll position, selection and layout. Loading or sorting the list is still a reset.
struct OneRowChange {
    const char* name;
    std::function<void(GridTable&)> change;
    // For each signal, the row it should name; -1 means the signal must not come at all.
    int inserted;  // -1: none
    int removed;
    int changed;
};

class GridModelRowTest : public GridModelTest, public ::testing::WithParamInterface<OneRowChange> {};

TEST_P(GridModelRowTest, OneDebtIsOneRowNotAReset) {
    table.AddItem("1\tVisa\t$1,500.00\tb");
    table.AddItem("2\tBank\t$200.00\ta");
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    GetParam().change(table);

    EXPECT_EQ(resets.count(), 0);
    // The second argument of rowsInserted and rowsRemoved is the first row affected.
    const auto rowOf = [](const QSignalSpy& spy) { return spy.isEmpty() ? -1 : spy.first().at(1).toInt(); };
    EXPECT_EQ(rowOf(inserted), GetParam().inserted);
    EXPECT_EQ(rowOf(removed), GetParam().removed);
    // Every dataChanged must cover just the expected row, from its top-left to its bottom-right
    // index.
    for (const QList<QVariant>& signal : changed) {
        EXPECT_EQ(signal.at(0).toModelIndex().row(), GetParam().changed);
        EXPECT_EQ(signal.at(1).toModelIndex().row(), GetParam().changed);
    }
    EXPECT_EQ(changed.isEmpty(), GetParam().changed == -1);
    EXPECT_EQ(model.rowCount(), table.Rows());
}

INSTANTIATE_TEST_SUITE_P(
    Debts, GridModelRowTest,
    ::testing::Values(
        OneRowChange{"Added",
                     [](GridTable& grid) {
                         // As the entry form adds a debt: a row, then its cells.
                         grid.SetRows(grid.Rows() + 1);
                         // Row 3 is the row that SetRows has just added, after the heading and the
                         // two debts.
                         grid.SetTextMatrix(3, 1, "Store");
                         grid.SetTextMatrix(3, 2, "$35.00");
                     },
                     3, -1, 3},
        OneRowChange{"AddedBefore", [](GridTable& grid) { grid.AddItem("9\tFirst\t$1.00\t", 1); }, 1, -1, -1},
        OneRowChange{"Updated",
                     [](GridTable& grid) {
                         // Two edits on one row: each may send its own dataChanged, and every one
                         // must name row 2.
                         grid.SetTextMatrix(2, 1, "Bank of Somewhere");
                         grid.SetTextMatrix(2, 2, "$250.00");
                     },
                     -1, -1, 2},
        OneRowChange{"Deleted", [](GridTable& grid) { grid.RemoveItem(1); }, -1, 1, -1},
        OneRowChange{"ShrunkByOne", [](GridTable& grid) { grid.SetRows(grid.Rows() - 1); }, -1, 2, -1}),
    test::CaseName());

// The sort, the batch of additions and the Load must each give exactly one reset. The batch must
// give no rowsInserted, only the reset at EndUpdate.
TEST_F(GridModelTest, BulkChangesAreStillOneReset) {
    table.AddItem("1\tVisa\t$1,500.00\tb");
    table.AddItem("2\tBank\t$200.00\ta");
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    table.Select(1, 2, 1, 2);
    table.Sort(SortSetting::NumericAscending);
    EXPECT_EQ(resets.count(), 1);

    // Rows added inside an update are told once, as a reset, at its end.
    table.BeginUpdate();
    table.AddItem("3\tStore\t$35,000.00\tc");
    table.AddItem("4\tCar\t$9,000.00\td");
    EXPECT_EQ(resets.count(), 1);
    table.EndUpdate();
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(model.rowCount(), 5);

    const std::string saved = table.Save();
    // Loading the same saved content still counts as a reset.
    ASSERT_TRUE(table.Load(saved).IsOk());
    EXPECT_EQ(resets.count(), 3);
}

TEST_F(GridModelTest, ACellEditReachesTheViewAsThatCell) {
    table.AddItem("1\tVisa\t$1.00\t");
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    table.SetTextMatrix(1, 1, "Master");
    ASSERT_FALSE(changed.isEmpty());
    // The last signal is read, and the test asks only that its range contain cell (1,1), not that
    // it equal it.
    const QModelIndex topLeft = changed.last().at(0).toModelIndex();
    const QModelIndex bottomRight = changed.last().at(1).toModelIndex();
    EXPECT_LE(topLeft.row(), 1);
    EXPECT_GE(bottomRight.row(), 1);
    EXPECT_LE(topLeft.column(), 1);
    EXPECT_GE(bottomRight.column(), 1);
    EXPECT_EQ(Text(1, 1), QStringLiteral("Master"));
}

TEST_F(GridModelTest, TwoLineTextsKeepTheirLineBreak) {
    table.AddItem("1\tVisa\t13 payments \n( 1 year 1 month)\t");
    EXPECT_EQ(Text(1, 2), QStringLiteral("13 payments \n( 1 year 1 month)"));
}

// "$1,500.00" and "-12.5" are read as amounts and stand right; "Visa" stands left.
TEST_F(GridModelTest, AmountsStandRightAndTextsLeftUnlessTheColumnSaysOtherwise) {
    table.AddItem("1\tVisa\t$1,500.00\t-12.5");
    EXPECT_EQ(Alignment(1, 1), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(Alignment(1, 2), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(Alignment(1, 3), Qt::AlignRight | Qt::AlignVCenter);

    table.SetColAlignment(1, CellAlign::CenterCenter);
    EXPECT_EQ(Alignment(1, 1), Qt::AlignCenter);

    // This selection covers heading row 0, so the selection alignment reaches heading cells too.
    table.Select(0, 0, 0, 3);
    table.SetSelectionAlignment(CellAlign::RightCenter);
    EXPECT_EQ(Alignment(0, 1), Qt::AlignRight | Qt::AlignVCenter);
}

TEST_F(GridModelTest, CellStylesShowAsFontAndColours) {
    table.AddItem("1\tVisa\t$1.00\t");
    // Styles are set for cell (1,1) and cell (1,2) only; cell (1,3) has no font, so it gives no
    // FontRole value.
    table.SetBold(1, 1, 1, 1, true);
    table.SetFontSize(1, 2, 1, 2, 12);
    const QFont bold = model.data(model.index(1, 1), Qt::FontRole).value<QFont>();
    EXPECT_TRUE(bold.bold());
    const QFont large = model.data(model.index(1, 2), Qt::FontRole).value<QFont>();
    EXPECT_EQ(large.pointSizeF(), 12.0);
    EXPECT_FALSE(model.data(model.index(1, 3), Qt::FontRole).isValid());

    GridTable::SubtotalRequest total;
    total.totalCol = 2;
    total.backColour = kYellow;
    total.caption = "Totals";
    table.Subtotal(total);
    // Scans every row and keeps the last one that IsTotalRow reports.
    int totalRow = -1;
    for (int r = 0; r < table.Rows(); ++r) {
        if (table.IsTotalRow(r)) {
            totalRow = r;
        }
    }
    ASSERT_GE(totalRow, 1);
    const QBrush back = model.data(model.index(totalRow, 2), Qt::BackgroundRole).value<QBrush>();
    EXPECT_EQ(back.color(), QColor(Qt::yellow));
    // Header cells look like headers; plain data cells keep the view's own background.
    EXPECT_TRUE(model.data(model.index(0, 1), Qt::BackgroundRole).isValid());
    EXPECT_FALSE(model.data(model.index(1, 1), Qt::BackgroundRole).isValid());
}

TEST_F(GridModelTest, OnlyDataCellsCanBeSelected) {
    table.AddItem("1\tVisa\t$1.00\t");
    // Cells in the fixed row and the fixed column are not selectable; data cells are selectable
    // but not editable.
    EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsSelectable);
    EXPECT_FALSE(model.flags(model.index(1, 0)) & Qt::ItemIsSelectable);
    EXPECT_TRUE(model.flags(model.index(1, 1)) & Qt::ItemIsSelectable);
    EXPECT_FALSE(model.flags(model.index(1, 1)) & Qt::ItemIsEditable);
}

TEST(GridModelLifetime, AModelDestroyedBeforeItsTableLeavesTheTableUsable) {
    GridTable table;
    {
        GridModel model(table);
        // The inner scope destroys the model, and the later SetRows must not reach it.
        table.SetRows(3);
    }
    table.SetRows(5);
    EXPECT_EQ(table.Rows(), 5);
}

}  // namespace
}  // namespace paylode
