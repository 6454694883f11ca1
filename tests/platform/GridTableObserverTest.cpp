/*
 * Checks which callbacks GridTable sends to a GridObserver by having RecordingObserver turn each
 * callback into one line of text. The parameterised test builds a 3x3 table, attaches the observer
 * only after that setup, applies one change and compares the recorded lines. The reset callbacks
 * read the row count while they run, so an "about N" then "reset M" pair shows the count before
 * and after the change. The plain tests cover removing the observer, copying and assigning the
 * table, and destroying it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/GridTable.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

// Records what it is told; at a reset it notes the row count the table had then.
// Records what it hears; leaves the table when it goes first, as every observer must.
class RecordingObserver : public GridObserver {
public:
    explicit RecordingObserver(GridTable& grid) : grid_(&grid) {}
    // Leave does nothing here if the table has already announced its destruction, because grid_ is
    // then null.
    ~RecordingObserver() override { Leave(); }

    void Leave() {
        // grid_ is set to null after removal so that a later call, such as the destructor's call
        // after an explicit Leave, does not remove the observer again.
        if (grid_ != nullptr) {
            grid_->RemoveObserver(this);
            grid_ = nullptr;
        }
    }

    // The count is read at call time, so SetRows(5) on a 3-row table records "about 3" here and
    // "reset 5" below.
    void GridAboutToReset() override { events.push_back("about " + std::to_string(grid_->Rows())); }
    void GridReset() override { events.push_back("reset " + std::to_string(grid_->Rows())); }
    // A range is written as its first cell and then its last, so writing one cell at row 2, column
    // 1 records "cells 2,1-2,1".
    void GridCellsChanged(int row1, int col1, int row2, int col2) override {
        events.push_back("cells " + std::to_string(row1) + "," + std::to_string(col1) + "-" +
                         std::to_string(row2) + "," + std::to_string(col2));
    }
    void GridLayoutChanged() override { events.push_back("layout"); }
    // Clearing grid_ stops the destructor's Leave from calling RemoveObserver on a table that no
    // longer exists.
    void GridDestroyed() override {
        events.push_back("destroyed");
        grid_ = nullptr;
    }

    std::vector<std::string> events;

private:
    GridTable* grid_;
};

struct NotifyCase {
    friend void PrintTo(const NotifyCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    std::function<void(GridTable&)> change;
    std::vector<std::string> events;
};

class GridTableNotifyTest : public testing::TestWithParam<NotifyCase> {};

TEST_P(GridTableNotifyTest, TellsTheObserver) {
    // Column 0 holds "2" above "1", so the Sort case has rows to reorder.
    GridTable grid;
    grid.SetCols(3);
    grid.SetRows(3);
    grid.SetTextMatrix(1, 0, "2");
    grid.SetTextMatrix(2, 0, "1");
    RecordingObserver observer(grid);
    grid.AddObserver(&observer);
    GetParam().change(grid);
    EXPECT_EQ(observer.events, GetParam().events);
    grid.RemoveObserver(&observer);
}

// Row-count and whole-table changes come as a reset pair, one cell as a range, and widths and
// styles as a layout change. Changes that alter nothing expect no lines. Load's "reset 2" is the
// row count of a default table.
INSTANTIATE_TEST_SUITE_P(
    Changes, GridTableNotifyTest,
    testing::Values(
        NotifyCase{"Rows", [](GridTable& g) { g.SetRows(5); }, {"about 3", "reset 5"}},
        NotifyCase{"SameRowCountSaysNothing", [](GridTable& g) { g.SetRows(3); }, {}},
        NotifyCase{"AddItem", [](GridTable& g) { g.AddItem("x"); }, {"about 3", "reset 4"}},
        NotifyCase{"RemoveItem", [](GridTable& g) { g.RemoveItem(1); }, {"about 3", "reset 2"}},
        NotifyCase{"RemoveItemOutOfRangeSaysNothing", [](GridTable& g) { g.RemoveItem(9); }, {}},
        NotifyCase{"Sort",
                   [](GridTable& g) {
                       g.Select(1, 0, 1, 0);
                       g.Sort(SortSetting::GenericAscending);
                   },
                   {"about 3", "reset 3"}},
        NotifyCase{"Clear", [](GridTable& g) { g.Clear(); }, {"about 3", "reset 3"}},
        NotifyCase{"Subtotal",
                   [](GridTable& g) {
                       GridTable::SubtotalRequest request;
                       request.totalCol = 0;
                       g.Subtotal(request);
                   },
                   {"about 3", "reset 4"}},
        NotifyCase{"Load", [](GridTable& g) { (void)g.Load(GridTable().Save()); }, {"about 3", "reset 2"}},
        NotifyCase{"Cell", [](GridTable& g) { g.SetTextMatrix(2, 1, "x"); }, {"cells 2,1-2,1"}},
        NotifyCase{"Width", [](GridTable& g) { g.SetColWidth(1, 500); }, {"layout"}},
        NotifyCase{"Bold", [](GridTable& g) { g.SetBold(0, 0, 1, 1, true); }, {"layout"}},
        NotifyCase{"Batch",
                   [](GridTable& g) {
                       // Nothing is reported until the outer EndUpdate, and then there is one
                       // reset pair. Its "about 11" already counts the 10 rows plus the added row.
                       // The cell and width changes are not reported separately.
                       g.BeginUpdate();
                       g.SetRows(10);
                       g.SetTextMatrix(9, 0, "x");
                       g.BeginUpdate();
                       g.SetColWidth(0, 100);
                       g.EndUpdate();
                       g.AddItem("y");
                       g.EndUpdate();
                   },
                   {"about 11", "reset 11"}},
        NotifyCase{"EmptyBatchSaysNothing",
                   [](GridTable& g) {
                       g.BeginUpdate();
                       g.EndUpdate();
                       g.EndUpdate();  // one too many is ignored
                   },
                   {}}),
    test::CaseName());

TEST(GridTableObserverTest, RemovedObserverHearsNothing) {
    GridTable grid;
    RecordingObserver observer(grid);
    grid.AddObserver(&observer);
    grid.RemoveObserver(&observer);
    grid.SetRows(7);
    EXPECT_TRUE(observer.events.empty());
}

TEST(GridTableObserverTest, CopyTakesTheCellsButNotTheObservers) {
    GridTable grid;
    grid.SetTextMatrix(1, 1, "kept");
    RecordingObserver observer(grid);
    grid.AddObserver(&observer);
    GridTable copy = grid;
    copy.SetRows(9);
    EXPECT_EQ(copy.TextMatrix(1, 1), "kept");
    EXPECT_TRUE(observer.events.empty());

    grid = copy;  // the observed table is replaced whole
    // "about 2" is the default table's row count before the assignment, and "reset 9" is the
    // copy's count.
    EXPECT_EQ(observer.events, (std::vector<std::string>{"about 2", "reset 9"}));
}

TEST(GridTableObserverTest, ADestroyedTableTellsItsObserversOnceAndLetsThemGo) {
    auto grid = std::make_unique<GridTable>();
    RecordingObserver told(*grid);
    RecordingObserver removed(*grid);
    grid->AddObserver(&told);
    grid->AddObserver(&removed);
    removed.Leave();
    // told hears the destruction once and clears its pointer, so its destructor at the end of the
    // test has nothing to remove.
    grid.reset();
    EXPECT_EQ(told.events, (std::vector<std::string>{"destroyed"}));
    EXPECT_TRUE(removed.events.empty());
}

}  // namespace
}  // namespace paylode
