// Every window fits a laptop screen with a panel, grows with its window, and shows every text of
// its tables whole.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <memory>
#include <ostream>
#include <string>

#include "MainWindowFixture.h"
#include "engine/PlanDebtList.h"
#include "platform/qt/GridView.h"
#include "windows/ScreenFit.h"
#include "windows/frmAbout.h"
#include "windows/frmDebtCalc.h"
#include "windows/frmDebtFreePlan.h"
#include "windows/frmHelp.h"
#include "windows/frmPmtSched.h"

namespace paylode {
namespace {

// A 1366x768 laptop screen with a 28-pixel panel at the top, and a larger screen with the same
// panel.
const QRect kLaptop(0, 28, 1366, 740);
// kLarge spans x 0..1599 and y 28..999, because a QRect's right and bottom edges are its left and
// top plus its size less one. kLaptop spans x 0..1365 and y 28..767 in the same way.
const QRect kLarge(0, 28, 1600, 972);

// Formats a rectangle as "x,y WxH", for example QRect(4, 60, 598, 704) gives "4,60 598x704", so
// that failure messages show where a window or control ended up.
std::string Describe(QRect rect) {
    return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " + std::to_string(rect.width()) +
           "x" + std::to_string(rect.height());
}

// The window's frame lies inside the available area, and every named control that shows lies
// inside the window.
void ExpectInside(QWidget& window, QRect available) {
    // frameGeometry includes the window's decoration, so the whole outer window must lie inside
    // the available area, not only its client part.
    EXPECT_TRUE(available.contains(window.frameGeometry()))
        << window.objectName().toStdString() << " at " << Describe(window.frameGeometry());
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        // Only named, visible controls are checked. Unnamed widgets, hidden ones and Qt's own
        // internal children (names starting with "qt_") are skipped.
        if (name.isEmpty() || name.startsWith(QStringLiteral("qt_")) || !control->isVisible()) {
            continue;
        }
        // The control's top-left is mapped into window coordinates, so a control nested in other
        // widgets is compared against the window's own rect, whose origin is 0,0.
        const QRect place(control->mapTo(&window, QPoint(0, 0)), control->size());
        EXPECT_TRUE(window.rect().contains(place))
            << name.toStdString() << " at " << Describe(place) << " outside " << Describe(window.rect());
    }
}

// Each shown cell's text fits its cell as the view lays it out: within the column's width (less
// the cell's margins and grid line), wrapped only where the table wraps, and within the row.
void ExpectColumnsShowTheirTexts(const GridView& view) {
    const QAbstractItemModel& model = *view.model();
    // The room for text is the column width less the focus-frame margin (plus one) on each side
    // and one pixel of grid line. For example, with a metric of 2 the margin is 3, so a 100-pixel
    // column leaves 100 - 6 - 1 = 93.
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    // With word wrap the text may break over lines within the width, and its height is then
    // checked against the row. Without it, the text is measured as one line that must fit the
    // width.
    const int wrap = view.Table()->WordWrap() ? static_cast<int>(Qt::TextWordWrap) : 0;
    for (int col = 0; col < model.columnCount(); ++col) {
        if (view.isColumnHidden(col)) {
            continue;
        }
        const int width = view.columnWidth(col) - 2 * margin - 1;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, col);
            const QString text = model.data(index, Qt::DisplayRole).toString();
            // Empty cells need no room. Cells spanning several columns get more than one column's
            // width, so they are not held to this one.
            if (text.isEmpty() || view.columnSpan(row, col) > 1) {
                continue;
            }
            const QVariant styled = model.data(index, Qt::FontRole);
            // A font set by the model for a cell takes precedence over the view's own font, so the
            // text is measured in the font it is drawn with.
            const QFontMetrics metrics(styled.isValid() ? styled.value<QFont>() : view.font());
            // The 100000-pixel height leaves the bounding box unconstrained vertically, so the
            // measured height is the whole height the text needs.
            const QRect needed = metrics.boundingRect(QRect(0, 0, width, 100000), wrap, text);
            EXPECT_LE(needed.width(), width) << "row " << row << " col " << col << ": " << text.toStdString();
            EXPECT_LE(needed.height(), view.rowHeight(row))
                << "row " << row << " col " << col << ": " << text.toStdString();
        }
    }
}

// A window counts as resizable when it offers a maximise button and its minimum size is below its
// maximum in both directions.
void ExpectResizable(const QWidget& window) {
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMaximizeButtonHint) << window.objectName().toStdString();
    EXPECT_LT(window.minimumWidth(), window.maximumWidth()) << window.objectName().toStdString();
    EXPECT_LT(window.minimumHeight(), window.maximumHeight()) << window.objectName().toStdString();
}

// The growing widget takes all the room the window gains; `fixed` keeps its place.
void ExpectGrowsWithTheWindow(QWidget& window, const QWidget& growing, const QWidget& fixed) {
    const QSize before = growing.size();
    const QPoint place = fixed.mapTo(&window, QPoint(0, 0));
    // The window grows by 120x90. The growing widget must then grow by exactly that much, so no
    // other widget took any of the room, while the fixed control's place in the window stays the
    // same.
    window.resize(window.size() + QSize(120, 90));
    EXPECT_EQ(growing.size(), before + QSize(120, 90)) << growing.objectName().toStdString();
    EXPECT_EQ(fixed.mapTo(&window, QPoint(0, 0)), place) << fixed.objectName().toStdString();
}

// Each test starts with three debts in the fixture's main window, plus a name and an income, so
// that tables and windows are measured with wide real texts.
class WindowFitTest : public MainWindowFixture {
protected:
    WindowFitTest() {
        // Wide texts: a long name, amounts in the millions, and a payment that was once cut.
        Add({"Store Card With A Rather Long Name", "1234567.89", "25000", "22.99"});
        Add({"Visa", "1500", "95", "18.9"});
        Add({"Car Loan", "12450", "325", "6.5", "Monthly"});
        // The results and schedule windows opened below take this name and income text from the
        // main window.
        window.Text5()->setText(QStringLiteral("Smith Household"));
        window.text1()->setText(QStringLiteral("4250"));
    }

    // The results window is built from the main window's table, engine, name and income. It is
    // shown before it is returned, so that its geometry and the visibility of its controls are
    // laid out for the checks.
    std::unique_ptr<frmDebtCalc> OpenResults() {
        auto results = std::make_unique<frmDebtCalc>(
            DebtCalcSetup{window.vsDebtList(), window.Services().engine, dialogs, window.Text5()->text(),
                          window.text1()->text(), 10},
            &window);
        results->show();
        return results;
    }

    // Looks up the results table by its object name "vsRecalcDebt".
    static GridView& ResultsTable(const frmDebtCalc& results) {
        return *results.findChild<GridView*>(QStringLiteral("vsRecalcDebt"));
    }

    // Finds the button by object name and clicks it. Its clicked handlers run before Click
    // returns, so the next check sees their effect.
    static void Click(const QWidget& parent, const char* name) {
        parent.findChild<QAbstractButton*>(QLatin1String(name))->click();
    }
};

// A new list's table shows all its columns beside a vertical scroll bar, none behind the edge.
TEST(NewMainWindowTest, ShowsEveryColumnOfTheDebtTable) {
    // A window of its own rather than the fixture's, so its table holds no added debts.
    ScriptedDialogs dialogs;
    PayoffEngine engine;
    frmDebReduction window(AppServices{dialogs, engine});
    window.show();
    const GridView& table = *window.vsDebtListView();
    // The scroll bar's width is added so that the shown columns fit even when a vertical scroll
    // bar sits beside them in the viewport.
    const int scrollBar = table.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &table);
    EXPECT_LE(table.ShownColumnsWidth() + scrollBar, table.viewport()->width());
}

TEST_F(WindowFitTest, MainWindowFitsALaptopScreen) {
    ScreenFit::FitTo(&window, kLaptop);
    ExpectInside(window, kLaptop);
    ExpectColumnsShowTheirTexts(*window.vsDebtListView());
}

// Each button click changes what the results table holds, so the texts are checked again after
// every change of view.
TEST_F(WindowFitTest, ResultsFitALaptopScreenInEveryView) {
    std::unique_ptr<frmDebtCalc> results = OpenResults();
    ScreenFit::FitTo(results.get(), kLaptop);
    ExpectInside(*results, kLaptop);
    ExpectColumnsShowTheirTexts(ResultsTable(*results));

    Click(*results, "cmdViewDtls");
    ExpectColumnsShowTheirTexts(ResultsTable(*results));

    Click(*results, "optDebt(3)");
    Click(*results, "cmdCalc");
    ExpectInside(*results, kLaptop);
    ExpectColumnsShowTheirTexts(ResultsTable(*results));
}

// Every button of the window shows its whole caption.
void ExpectCaptionsWhole(const QWidget& window) {
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisible()) {
            // The size hint's width is what the style needs to draw the whole caption; a narrower
            // button cuts it off.
            EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
        }
    }
}

// The windows are checked at the size they open with, without ScreenFit.
TEST_F(WindowFitTest, ButtonsOfTheMainAndResultsWindowsShowTheirCaptions) {
    ExpectCaptionsWhole(window);
    std::unique_ptr<frmDebtCalc> results = OpenResults();
    ExpectCaptionsWhole(*results);
}

TEST_F(WindowFitTest, ResultsSummaryShowsEveryColumnOnALargeScreen) {
    std::unique_ptr<frmDebtCalc> results = OpenResults();
    // Maximised: the window takes the whole available area but its frame.
    const QRect frame = results->frameGeometry();
    const QRect inner = results->geometry();
    results->setGeometry(
        kLarge.marginsRemoved(QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                                       frame.right() - inner.right(), frame.bottom() - inner.bottom())));
    const GridView& table = ResultsTable(*results);
    EXPECT_LE(table.ShownColumnsWidth(), table.viewport()->width());
    ExpectInside(*results, kLarge);
}

TEST_F(WindowFitTest, ScheduleHelpPlanAndAboutFitALaptopScreen) {
    std::unique_ptr<frmDebtCalc> results = OpenResults();
    // The schedule is declared after results, so it is destroyed first, before the window that is
    // its parent.
    frmPmtSched schedule(window.Services().engine, PayoffOrder::HighestRate, window.Text5()->text(),
                         window.DebtCount(), YearMonth{2027, 1}, dialogs, results.get());
    schedule.show();
    ScreenFit::FitTo(&schedule, kLaptop);
    ExpectInside(schedule, kLaptop);
    ExpectColumnsShowTheirTexts(*schedule.findChild<GridView*>(QStringLiteral("vsPmtSched")));

    frmHelp help(&window);
    help.show();
    ScreenFit::FitTo(&help, kLaptop);
    ExpectInside(help, kLaptop);

    // The plan window gets the debts read from the main window's table.
    frmDebtFreePlan plan(DebtFreePlanSetup{ReadPlanDebts(window.vsDebtList()).Value().debts, dialogs, 100,
                                           window.Text5()->text()},
                         &window);
    plan.show();
    ScreenFit::FitTo(&plan, kLaptop);
    ExpectInside(plan, kLaptop);

    frmAbout about(&window);
    about.show();
    ScreenFit::FitTo(&about, kLaptop);
    ExpectInside(about, kLaptop);
}

TEST_F(WindowFitTest, TablesAndTheHelpTextTakeTheRoomAWindowGains) {
    ExpectResizable(window);
    ExpectGrowsWithTheWindow(window, *window.vsDebtListView(), *window.cmdEnter());

    std::unique_ptr<frmDebtCalc> results = OpenResults();
    ExpectResizable(*results);
    ExpectGrowsWithTheWindow(*results, ResultsTable(*results),
                             *results->findChild<QWidget*>(QStringLiteral("cmdCalc")));

    frmPmtSched schedule(window.Services().engine, PayoffOrder::HighestRate, window.Text5()->text(),
                         window.DebtCount(), YearMonth{2027, 1}, dialogs, results.get());
    schedule.show();
    ExpectResizable(schedule);
    ExpectGrowsWithTheWindow(schedule, *schedule.findChild<QWidget*>(QStringLiteral("vsPmtSched")),
                             *schedule.findChild<QWidget*>(QStringLiteral("cmdPrint")));

    frmHelp help(&window);
    help.show();
    ExpectResizable(help);
    // The help window's text browser is found by type, not by name: the first QTextBrowser child.
    const QSize text = help.findChild<QTextBrowser*>()->size();
    help.resize(help.size() + QSize(120, 90));
    EXPECT_EQ(help.findChild<QTextBrowser*>()->size(), text + QSize(120, 90));

    frmDebtFreePlan plan(DebtFreePlanSetup{ReadPlanDebts(window.vsDebtList()).Value().debts, dialogs, 100,
                                           window.Text5()->text()},
                         &window);
    plan.show();
    // The plan window is only checked for being resizable, not for which widget grows.
    ExpectResizable(plan);
}

// The size and place a window opens at, for a frame that the window manager has not told yet.
struct FitCase {
    // Printing the case's name makes gtest messages show it instead of the struct's bytes.
    friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    QRect place;
    QSize laidOut;
    bool keepPlace;
    // place is the geometry the window asks for, laidOut its laid-out size, keepPlace whether its
    // position is to be kept, and fitted the client geometry expected back.
    QRect fitted;
};

class ScreenFitCases : public ::testing::TestWithParam<FitCase> {};

// The expected values follow from the room x 4..1361 (1358 wide) and y 60..763 (704 high). A
// 400x300 window centred is at x 4 + (1358 - 400) / 2 = 483 and y 60 + (704 - 300) / 2 = 262. A
// 749-high window is cut to 704. A dialog at 1200,700 moves to x 1361 - 400 + 1 = 962 and y 763 -
// 300 + 1 = 464.
TEST_P(ScreenFitCases, OpensWithinTheAvailableArea) {
    const FitCase& c = GetParam();
    const QMargins frame = ScreenFit::EstimatedFrame();
    const QRect fitted = ScreenFit::Fit(c.place, c.laidOut, frame, kLaptop, c.keepPlace);
    EXPECT_EQ(fitted, c.fitted) << Describe(fitted);
    // The fitted client rectangle, with the estimated frame around it, must lie inside kLaptop, so
    // the whole window opens on screen.
    EXPECT_TRUE(kLaptop.contains(fitted.marginsAdded(frame)));
}

// The room inside kLaptop less the estimated frame (4, 32, 4, 4): x 4..1361, y 60..763.
INSTANTIATE_TEST_SUITE_P(
    Windows, ScreenFitCases,
    ::testing::Values(FitCase{"TallWindowShrinksToTheRoom", QRect(0, 0, 598, 749), QSize(598, 749), false,
                              QRect(384, 60, 598, 704)},
                      FitCase{"SmallWindowKeepsItsSizeCentred", QRect(0, 0, 400, 300), QSize(400, 300), false,
                              QRect(483, 262, 400, 300)},
                      FitCase{"DialogKeepsAPlaceInside", QRect(100, 200, 400, 300), QSize(400, 300), true,
                              QRect(100, 200, 400, 300)},
                      FitCase{"DialogOffTheBottomRightMovesBackIn", QRect(1200, 700, 400, 300),
                              QSize(400, 300), true, QRect(962, 464, 400, 300)},
                      FitCase{"DialogAboveThePanelMovesBelowIt", QRect(-50, 0, 400, 300), QSize(400, 300),
                              true, QRect(4, 60, 400, 300)},
                      FitCase{"WideAndTallWindowTakesTheWholeRoom", QRect(30, 30, 1339, 765),
                              QSize(1339, 765), true, QRect(23, 60, 1339, 704)}),
    [](const ::testing::TestParamInfo<FitCase>& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace paylode
