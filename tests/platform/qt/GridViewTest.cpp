#include "platform/qt/GridView.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <memory>
#include <string>

#include "platform/qt/GridModel.h"

namespace paylode {
namespace {

// A table laid out like the results: two fixed header rows, one fixed column, many data rows.
class GridViewTest : public ::testing::Test {
protected:
    GridViewTest() {
        table.SetCols(6);
        table.SetFixedRows(2);
        table.SetFixedCols(1);
        table.SetRows(2);
        table.SetTextMatrix(0, 1, "Old");
        table.SetTextMatrix(0, 2, "Old");
        table.SetTextMatrix(0, 3, "Old");
        table.SetTextMatrix(0, 4, "New");
        table.SetTextMatrix(1, 1, "Creditor");
        table.BeginUpdate();
        for (int i = 1; i <= 500; ++i) {
            table.AddItem("Option 1\t" + std::to_string(i) + "\tname\t$1.00\t$2.00\t");
        }
        table.EndUpdate();
        table.SetRowHeight(0, 600);
        table.SetRowHeight(1, 800);
        table.SetColWidth(1, 1440);
        view.resize(600, 400);
        view.show();
    }

    QPoint CellCentre(int row, int col) const {
        return view.visualRect(view.model()->index(row, col)).center();
    }

    GridTable table;
    GridView view{table};
};

TEST_F(GridViewTest, SizesAreTwipsAtTheScreensResolution) {
    EXPECT_EQ(view.columnWidth(1), view.logicalDpiX());
    EXPECT_EQ(view.rowHeight(1), qRound(800 * view.logicalDpiY() / 1440.0));
    EXPECT_EQ(view.rowHeight(5), qRound(kDefaultRowHeight * view.logicalDpiY() / 1440.0));

    table.SetColHidden(3, true);
    EXPECT_TRUE(view.isColumnHidden(3));
    table.SetColWidth(2, 720);
    EXPECT_EQ(view.columnWidth(2), qRound(view.logicalDpiX() / 2.0));
}

TEST_F(GridViewTest, FixedRowsAndColumnStayInPlaceWhileTheRestScrolls) {
    QTableView* top = view.FixedRowsView();
    QTableView* left = view.FixedColsView();
    ASSERT_TRUE(top->isVisible());
    ASSERT_TRUE(left->isVisible());
    EXPECT_EQ(top->height(), view.rowHeight(0) + view.rowHeight(1));
    EXPECT_EQ(left->width(), view.columnWidth(0));

    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
    ASSERT_GT(view.verticalScrollBar()->value(), 0);
    // The header rows still show rows 0 and 1 at the top, scrolled sideways with the data.
    EXPECT_EQ(top->rowAt(0), 0);
    EXPECT_EQ(top->horizontalScrollBar()->value(), view.horizontalScrollBar()->value());
    // The fixed column follows the rows down and does not move sideways.
    EXPECT_EQ(left->verticalScrollBar()->value(), view.verticalScrollBar()->value());
    EXPECT_EQ(left->columnAt(0), 0);
}

// The results keep "#" and "Creditor" beside the option's label in view, so that a figure far to
// the right can still be matched to its creditor.
TEST_F(GridViewTest, FrozenColumnsStayInViewWhileTheRestScrollsSideways) {
    for (int c = 3; c < 6; ++c) {
        table.SetColWidth(c, 4000);
    }
    view.SetFrozenCols(3);
    QCoreApplication::processEvents();  // the scroll bars follow the new widths
    EXPECT_EQ(view.FrozenCols(), 3);
    QTableView* left = view.FixedColsView();
    ASSERT_TRUE(left->isVisible());
    EXPECT_EQ(left->width(), view.columnWidth(0) + view.columnWidth(1) + view.columnWidth(2));

    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
    ASSERT_GT(view.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(left->columnAt(0), 0);
    EXPECT_EQ(left->columnAt(left->width() - 2), 2);
    EXPECT_EQ(left->horizontalScrollBar()->value(), 0);
    // A cell of a later column scrolled to comes out from under the frozen ones.
    view.scrollTo(view.model()->index(10, 3));
    EXPECT_GE(view.visualRect(view.model()->index(10, 3)).left(), left->width());
}

// One long name widens its column to a third of the view at most; the cell shows it cut short,
// and pointing at it shows it whole.
TEST_F(GridViewTest, ALongTextWidensItsColumnToAThirdOfTheViewAndShowsWholeWhenPointedAt) {
    const std::string name(300, 'N');
    table.SetTextMatrix(7, 2, name);
    EXPECT_LE(view.columnWidth(2), view.width() / 3);
    EXPECT_GT(view.columnWidth(2), view.width() / 4);
    EXPECT_LE(view.ShownColumnsWidth(), view.width());

    // Wider, the view gives the column its third again.
    view.resize(900, 400);
    EXPECT_LE(view.columnWidth(2), 300);
    EXPECT_GT(view.columnWidth(2), 900 / 4);

    view.scrollTo(view.model()->index(7, 2));
    const QRect cell = view.visualRect(view.model()->index(7, 2));
    QHelpEvent pointed(QEvent::ToolTip, cell.center(), view.viewport()->mapToGlobal(cell.center()));
    QCoreApplication::sendEvent(view.viewport(), &pointed);
    EXPECT_EQ(QToolTip::text(), QString::fromStdString(name));

    QToolTip::hideText();
}

TEST_F(GridViewTest, ScrollingToARowKeepsItOutFromUnderTheHeaders) {
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    const QModelIndex target = view.model()->index(20, 2);
    view.scrollTo(target);
    EXPECT_GE(view.visualRect(target).top(), view.rowHeight(0) + view.rowHeight(1));
}

TEST_F(GridViewTest, AClickSetsTheCurrentRow) {
    QSignalSpy clicked(&view, &GridView::gridClicked);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, CellCentre(4, 2));
    EXPECT_EQ(table.Row(), 4);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(GridViewTest, ARightPressReportsTheButtonAndLeavesTheCurrentRow) {
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, CellCentre(3, 2));
    QSignalSpy pressed(&view, &GridView::gridMouseDown);
    QTest::mousePress(view.viewport(), Qt::RightButton, {}, CellCentre(6, 2));
    QTest::mouseRelease(view.viewport(), Qt::RightButton, {}, CellCentre(6, 2));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(table.Row(), 3);
}

TEST_F(GridViewTest, ADoubleClickIsReported) {
    QSignalSpy doubleClicked(&view, &GridView::gridDoubleClicked);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, CellCentre(5, 2));
    EXPECT_EQ(doubleClicked.count(), 1);
    EXPECT_EQ(table.Row(), 5);
}

TEST_F(GridViewTest, ACurrentRowSetByCodeIsShownAsTheSelection) {
    table.SetRow(7);
    view.SyncCurrentRow();
    EXPECT_EQ(view.currentIndex().row(), 7);
    table.RemoveItem(3);
    // The table's current row after a removal is the table's to decide; the view shows it.
    EXPECT_EQ(view.currentIndex().isValid() ? view.currentIndex().row() : 0, table.Row());
}

TEST_F(GridViewTest, EqualNeighboursOfAMergingHeaderRowShowAsOneCell) {
    table.SetMergeCells(MergeSetting::FixedOnly);
    table.SetMergeRow(0, true);
    EXPECT_EQ(view.columnSpan(0, 1), 3);
    EXPECT_EQ(view.FixedRowsView()->columnSpan(0, 1), 3);
    EXPECT_EQ(view.columnSpan(0, 4), 1);
    // Data rows do not merge under the fixed-only setting.
    EXPECT_EQ(view.columnSpan(2, 3), 1);
}

}  // namespace
}  // namespace paylode

namespace paylode {
namespace {

// A schedule-like table: the payment number stands once for the rows of its payment.
TEST(GridViewFreeMergeTest, EqualNeighboursInAMergingColumnShowAsOneCellWhereverTheViewScrolls) {
    GridTable table;
    table.SetCols(3);
    table.SetFixedCols(0);
    table.SetRows(1);
    table.BeginUpdate();
    for (int payment = 1; payment <= 2000; ++payment) {
        for (int debt = 0; debt < 3; ++debt) {
            table.AddItem(std::to_string(payment) + "\tDebt " + std::to_string(debt) + "\t$1.00");
        }
    }
    table.SetMergeCells(MergeSetting::Free);
    table.SetMergeCol(0, true);
    table.EndUpdate();
    GridView view(table);
    view.resize(400, 300);
    view.show();

    EXPECT_EQ(view.rowSpan(1, 0), 3);
    EXPECT_EQ(view.rowSpan(1, 1), 1);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    const int last = table.Rows() - 1;
    EXPECT_EQ(view.rowSpan(last - 2, 0), 3);
}

// A window destroys its table members before Qt deletes its child widgets; a view left behind
// must then show nothing and never reach the table again.
TEST(GridViewLifetimeTest, ATableDestroyedFirstLeavesAnEmptyViewThatStaysUsable) {
    auto table = std::make_unique<GridTable>();
    table->SetRows(5);
    table->SetCols(4);
    table->SetMergeCells(MergeSetting::Free);
    table->SetRow(2);
    GridView view(*table);
    QAbstractItemModelTester tester(view.model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    view.resize(300, 200);
    view.show();
    view.SyncCurrentRow();

    table.reset();

    EXPECT_EQ(view.Table(), nullptr);
    EXPECT_EQ(view.Model().Table(), nullptr);
    EXPECT_EQ(view.model()->rowCount(), 0);
    EXPECT_EQ(view.model()->columnCount(), 0);
    view.SyncCurrentRow();
    view.resize(320, 240);
    view.scrollTo(QModelIndex());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
}

}  // namespace
}  // namespace paylode
