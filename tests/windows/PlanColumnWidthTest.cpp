#include <QAbstractItemModel>
#include <QTabWidget>
#include <QTableView>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DebtFreePlanFixture.h"

namespace paylode {
namespace {

// The plan's tables on a debt whose creditor's name is 300 characters long, beside the same plan
// with a short name.
class PlanColumnWidthTest : public DebtFreePlanFixture {
protected:
    const std::string longName = std::string(150, 'W') + " " + std::string(149, 'x');

    void OpenWith(const std::string& name) {
        using test::Monthly;
        Open({Monthly(name, 300, 100, 12), Monthly("B", 400, 50, 12), Monthly("C", 500, 40, 18)});
        window->resize(1200, 700);
        Settle();
    }

    // Runs `look` on every table of the window that is in view, with each tab of details shown.
    void ForEachShownView(const std::function<void(const std::string&, QTableView&)>& look) {
        auto* tabs = Child<QTabWidget>("tabDetails");
        ASSERT_NE(tabs, nullptr);
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            Settle();
            for (const char* name : {"vsCompare", "vsPayoff", "vsSchedule", "vsPromos", "vsOneOffs"}) {
                auto* view = Child<QTableView>(name);
                if (view != nullptr && view->isVisible()) {
                    look(name, *view);
                }
            }
        }
    }

    using Widths = std::map<std::string, std::vector<int>>;
    Widths ColumnWidths() {
        Widths widths;
        ForEachShownView([&widths](const std::string& name, QTableView& view) {
            std::vector<int>& columns = widths[name];
            columns.clear();
            for (int col = 0; col < view.model()->columnCount(); ++col) {
                columns.push_back(view.columnWidth(col));
            }
        });
        return widths;
    }
};

TEST_F(PlanColumnWidthTest, LongNameWidensNoColumnBeyondAThirdOfItsViewAndIsWholeInItsTooltip) {
    OpenWith("A");
    const Widths shortName = ColumnWidths();
    window.reset();
    OpenWith(longName);

    const QString name = QString::fromStdString(longName);
    int cellsWithTheName = 0;
    ForEachShownView([&](const std::string& viewName, QTableView& view) {
        SCOPED_TRACE(viewName);
        // A column may keep a width of its own beyond a third; the long name adds nothing above it.
        const int third = view.width() / 3;
        const std::vector<int>& before = shortName.at(viewName);
        for (int col = 0; col < view.model()->columnCount(); ++col) {
            EXPECT_LE(view.columnWidth(col), std::max(third, before.at(static_cast<std::size_t>(col))))
                << "column " << col;
        }
        const QAbstractItemModel& model = *view.model();
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int col = 0; col < model.columnCount(); ++col) {
                const QModelIndex cell = model.index(row, col);
                if (cell.data(Qt::DisplayRole).toString() == name) {
                    EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(), name) << row << "," << col;
                    // The name's own column is cut at a third, whatever width it had.
                    EXPECT_LE(view.columnWidth(col), third) << "column " << col;
                    ++cellsWithTheName;
                }
            }
        }
    });
    // The payoff order, the schedule and the promotional rates name the debt.
    EXPECT_GE(cellsWithTheName, 3);
}

}  // namespace
}  // namespace paylode
