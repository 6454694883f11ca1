/*
 * Tests the debt-free plan window by driving its child widgets, found by object name, through the
 * DebtFreePlanFixture helpers and scripted dialogs. Each test opens the window, changes the order,
 * amount or month, and then reads back several things: the shared DisplayedPlan snapshot from
 * Displayed(), the grid tables, the chart series and the summary sentence. The assertions show
 * what the default open holds: three debts A, B and C owing 1,200 in all, minimums of 190, an
 * extra of 50, and a first payment in May 2026. Settle() runs before any check that depends on
 * deferred replanning. The last two tests reach the plan through the results window and through
 * the static Open.
 */
#include "windows/frmDebtFreePlan.h"

#include <gtest/gtest.h>

#include "engine/PlanTestSupport.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QAreaSeries>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <memory>

#include "DebtFreePlanFixture.h"
#include "ResultsWindowTestSupport.h"
#include "engine/PayoffEngine.h"
#include "engine/PlanDebtList.h"
#include "platform/qt/AmountEdit.h"
#include "platform/qt/GridView.h"
#include "support/CaseName.h"
#include "support/PdfText.h"
#include "support/ScriptedDialogs.h"
#include "windows/MonthEdit.h"
#include "windows/PlanChart.h"
#include "windows/frmDebtCalc.h"

namespace paylode {
namespace {

using test::ColumnTexts;
using test::RowTexts;
using Texts = std::vector<std::string>;

using test::Monthly;

using frmDebtFreePlanTest = DebtFreePlanFixture;

// With "Compare all" chosen, the detail tab and the payoff table follow the best plan, here
// highest rate first. That plan is not drawn as stacked layers.
TEST_F(frmDebtFreePlanTest, OpensComparingAllOrdersWithTheBestMarked) {
    Open();

    EXPECT_EQ(window->windowTitle(), QStringLiteral("Debt-Free Plan"));
    QComboBox* order = Child<QComboBox>("cboOrder");
    EXPECT_EQ(order->currentText(), QStringLiteral("Compare all"));
    EXPECT_EQ(order->itemText(0), QStringLiteral("Compare all"));
    // The five named orders and the person's own.
    EXPECT_EQ(order->count(), 7);
    EXPECT_EQ(Child<MonthEdit>("dtpStart")->date(), QDate(2026, 5, 1));
    EXPECT_EQ(Child<AmountEdit>("txtExtra")->text(), QStringLiteral("50"));

    const GridTable& compare = Table("vsCompare");
    EXPECT_EQ(ColumnTexts(compare, 1),
              (Texts{"Plan", "Highest rate first", "Lowest balance first", "Order of entry",
                     "Highest interest first", "Cash flow first", "Minimum payments only"}));
    const std::shared_ptr<const DisplayedPlan> shown = window->Displayed();
    ASSERT_TRUE(shown->comparison.best.has_value());
    EXPECT_EQ(*shown->comparison.best, PayoffOrder::HighestRate);
    // Column 0 has a blank header and "Best" only on the best plan's row, and that row's plan name
    // at (1, 1) is bold.
    EXPECT_EQ(ColumnTexts(compare, 0), (Texts{" ", "Best", "", "", "", "", ""}));
    EXPECT_TRUE(compare.Style(1, 1).bold);
    EXPECT_EQ(shown->plan.order, PayoffOrder::HighestRate);
    EXPECT_FALSE(shown->stacked);
    EXPECT_TRUE(Summary().startsWith(QStringLiteral(
        "Paying $240.00 a month ($190.00 minimums + $50.00 extra), highest rate first is debt-free in ")))
        << Summary().toStdString();
    EXPECT_EQ(Child<QTabWidget>("tabDetails")->tabText(0),
              QStringLiteral("Highest rate first: debts in payoff order"));
    // A's own minimum pays it off in month 4; C (18 %) takes the extra and goes next.
    EXPECT_EQ(ColumnTexts(Table("vsPayoff"), 0), (Texts{"Creditor", "A", "C", "B", "Total"}));
    // C's 500 owed plus 23.53 of interest gives the 523.53 paid over its 5 months.
    EXPECT_EQ(RowTexts(Table("vsPayoff"), 2), (Texts{"C", "Sep 2026", "5", "$23.53", "$523.53"}));
}

// In compare mode the chart has one line per entry of comparison.plans, in the same order, and no
// stacked areas.
TEST_F(frmDebtFreePlanTest, ChartDrawsOneLinePerPlanFromTheTotalOwedToNothing) {
    Open();

    const std::vector<QLineSeries*> lines = Lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_TRUE(Areas().empty());
    const PlanComparison& comparison = window->Displayed()->comparison;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const PlanOutcome& plan = comparison.plans[i];
        EXPECT_EQ(lines[i]->name().toStdString(), OrderInfo(plan.order).label);
        const QList<QPointF> points = lines[i]->points();
        ASSERT_GE(points.size(), 2);
        // No more points than months; the line starts at all that is owed and ends at nothing in
        // the debt-free month.
        EXPECT_LE(points.size(), plan.months + 1);
        // 1200 is the default debts' total, so every line starts there.
        EXPECT_EQ(points.front().y(), 1200);
        EXPECT_EQ(points.back().y(), 0);
        // The x values are milliseconds since the epoch in UTC, so the last point must fall in the
        // calendar month reached after plan.months payments.
        const QDateTime end = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(points.back().x()), Qt::UTC);
        const YearMonth debtFree = plan.CalendarMonth(plan.months);
        EXPECT_EQ(end.date().year(), debtFree.year);
        EXPECT_EQ(end.date().month(), debtFree.month);
    }
}

// Combo index 0 is "Compare all", so each later index selects one order. A single order adds one
// area per debt under the six comparison lines.
TEST_F(frmDebtFreePlanTest, ChosenOrderStacksItsDebtsUnderItsLine) {
    Open();
    ChooseOrder(2);  // lowest balance first: A, B, C

    const std::shared_ptr<const DisplayedPlan> shown = window->Displayed();
    EXPECT_EQ(shown->plan.order, PayoffOrder::LowestBalance);
    EXPECT_TRUE(shown->stacked);
    EXPECT_EQ(ColumnTexts(Table("vsPayoff"), 0), (Texts{"Creditor", "A", "B", "C", "Total"}));
    EXPECT_TRUE(Summary().contains(QStringLiteral("lowest balance first is debt-free")));
    EXPECT_EQ(Lines().size(), 6u);
    const std::vector<QAreaSeries*> areas = Areas();
    ASSERT_EQ(areas.size(), 3u);
    // The last paid lies at the bottom and runs longest; the first paid lies on top.
    EXPECT_EQ(areas.front()->name(), QStringLiteral("C"));
    EXPECT_EQ(areas.back()->name(), QStringLiteral("A"));
    EXPECT_EQ(areas.back()->upperSeries()->points().front().y(), 1200);
    // A's layer runs from 900 to 1200, so its thickness at the start is the 300 that A owes.
    EXPECT_EQ(areas.back()->lowerSeries()->points().front().y(), 900);
    EXPECT_EQ(areas.front()->lowerSeries()->points().front().y(), 0);

    // Going back to "Compare all" removes the layers.
    ChooseOrder(0);
    EXPECT_TRUE(Areas().empty());
    EXPECT_FALSE(window->Displayed()->stacked);
}

// Eight debts owing 50,438.50 in all: the money axis reaches a little above that, with a stack or
// without.
TEST_F(frmDebtFreePlanTest, StackedDebtsKeepTheScaleOfTheLines) {
    // The debts are a mix of daily and monthly compounding, with an extra of 100.
    Open(
        {PlanDebt{"Visa", 4250, 95, AnnualRate(19.99), Compounding::Daily},
         PlanDebt{"Card", 2180.75, 55, AnnualRate(22.9), Compounding::Daily}, Monthly("Store", 640, 25, 26.5),
         Monthly("Car", 14300, 389.5, 6.25), Monthly("Student", 21750, 230, 4.5),
         Monthly("Medical", 1200, 50, 1.9), Monthly("Personal", 5000, 150, 11.75),
         PlanDebt{"Furniture", 1899.99, 60, AnnualRate(24.99), Compounding::Daily}},
        100);
    // Reads the maximum of the chart's first vertical axis each time it is called, so it picks up
    // any rescaling after an order change.
    const auto top = [this] {
        return qobject_cast<QValueAxis*>(Child<PlanChart>("chtPlan")->chart()->axes(Qt::Vertical).front())
            ->max();
    };
    const qreal lines = top();
    EXPECT_GE(lines, 51000);
    EXPECT_LE(lines, 65000);
    // Each single order adds stacked areas, yet the axis must keep the height it had for the lines
    // alone.
    for (int order = 1; order <= 3; ++order) {
        ChooseOrder(order);
        EXPECT_EQ(top(), lines) << order;
    }
}

TEST_F(frmDebtFreePlanTest, PointerShowsTheMonthAndTheBalance) {
    Open();
    ChooseOrder(2);
    auto* chart = Child<PlanChart>("chtPlan");
    const PlanOutcome& plan = window->Displayed()->plan;
    // Lines follow the compare table's order, so index 1 is lowest balance first.
    const QList<QPointF> points = Lines()[1]->points();  // lowest balance first
    // The first point is dated April 2026, the month before the first payment, and shows the full
    // 1,200 still owed.
    EXPECT_EQ(chart->ToolTipText(Lines()[1], points.front()),
              QStringLiteral("Lowest balance first\nApr 2026: $1,200.00"));
    EXPECT_EQ(chart->ToolTipText(Lines()[1], points.back()),
              QString::fromStdString("Lowest balance first\n" +
                                     ShortMonthText(plan.CalendarMonth(plan.months)) + ": $0.00"));
    // Over A's layer before its first payment: what A owes.
    EXPECT_EQ(chart->ToolTipText(Areas().back(), points.front()), QStringLiteral("A\nApr 2026: $300.00"));
}

TEST_F(frmDebtFreePlanTest, ScheduleListsEveryMonthWithAYellowTotal) {
    Open();
    auto* view = Child<QTableView>("vsSchedule");
    // The tester checks the model's consistency as it changes and only logs warnings, so a model
    // fault does not end the test early.
    QAbstractItemModelTester tester(view->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    QAbstractItemModel& model = *view->model();
    const PlanOutcome& plan = window->Displayed()->plan;
    // Each month has one row per payment plus one Total row.
    EXPECT_EQ(model.rowCount(), static_cast<int>(plan.schedule.PaymentCount()) + plan.months);
    EXPECT_EQ(model.headerData(5, Qt::Horizontal).toString(), QStringLiteral("End balance"));
    EXPECT_EQ(model.index(0, 1).data().toString(), QStringLiteral("May 2026"));
    EXPECT_EQ(model.index(0, 2).data().toString(), QStringLiteral("A"));
    // In May 2026 rows 0 to 2 are the three debts' payments and row 3 is the month's Total of 240.
    EXPECT_EQ(model.index(3, 2).data().toString(), QStringLiteral("Total"));
    EXPECT_EQ(model.index(3, 3).data().toString(), QStringLiteral("$240.00"));
    // Only Total rows get the yellow background. Payment rows return no background at all.
    EXPECT_EQ(model.index(3, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 255, 0));
    EXPECT_FALSE(model.index(2, 0).data(Qt::BackgroundRole).isValid());

    // Another order shows its own months.
    ChooseOrder(3);
    EXPECT_EQ(window->Displayed()->plan.order, PayoffOrder::Entry);
    // This is the same model reference taken before the order changed. It must now count the new
    // plan's rows, so the view keeps its model and refreshes it in place.
    EXPECT_EQ(model.rowCount(), static_cast<int>(window->Displayed()->plan.schedule.PaymentCount()) +
                                    window->Displayed()->plan.months);
}

struct ExtraCase {
    // PrintTo is the hook gtest uses to print a parameter, so a failure shows the case name.
    friend void PrintTo(const ExtraCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    QString text;
    std::optional<double> extra;  // empty: refused
};

class frmDebtFreePlanExtra : public DebtFreePlanFixture, public ::testing::WithParamInterface<ExtraCase> {};

// While typed, a text that is no amount is marked beside the box and leaves the plan as it was;
// Enter says why.
TEST_P(frmDebtFreePlanExtra, ReadsMoneyAsTheMainFormDoes) {
    // A refused text leaves the extra at 50 and the budget at 190 + 50 = 240. The problem label is
    // visible only for refused cases.
    Open();
    const ExtraCase& c = GetParam();
    TypeExtra(c.text);
    EXPECT_EQ(window->Displayed()->comparison.extra, c.extra.value_or(50));
    EXPECT_EQ(window->Displayed()->comparison.budget, 190 + c.extra.value_or(50));
    EXPECT_EQ(Child<QLabel>("lblExtraProblem")->isVisible(), !c.extra.has_value());

    // Return shows the critical message only for a refused text. For an accepted one no dialog is
    // expected, and VerifyAllShown fails if one appears.
    if (!c.extra) {
        dialogs.ExpectMessage(kExtraMessage, MessageIcon::Critical, MessageButtons::Ok);
    }
    QTest::keyClick(Child<AmountEdit>("txtExtra"), Qt::Key_Return);
    dialogs.VerifyAllShown();
}

// Worked cases: "$1,250.50" gives 1250.5, " 75 " gives 75 and an empty box gives 0. "100abc" and
// "-25" are refused.
INSTANTIATE_TEST_SUITE_P(
    Amounts, frmDebtFreePlanExtra,
    ::testing::Values(ExtraCase{"MoneyFormat", QStringLiteral("$1,250.50"), 1250.5},
                      ExtraCase{"ThousandsComma", QStringLiteral("1,250"), 1250},
                      ExtraCase{"Plain", QStringLiteral(" 75 "), 75}, ExtraCase{"EmptyIsNone", QString(), 0},
                      ExtraCase{"Letters", QStringLiteral("abc"), std::nullopt},
                      ExtraCase{"NumberThenLetters", QStringLiteral("100abc"), std::nullopt},
                      ExtraCase{"Negative", QStringLiteral("-25"), std::nullopt}),
    test::CaseName());

TEST_F(frmDebtFreePlanTest, NewStartMonthMovesEveryDate) {
    Open();
    // Cell (1, 2) holds a month as three letters, a space and the year, such as "Sep 2026".
    const std::string before = Table("vsCompare").TextMatrix(1, 2);
    Child<MonthEdit>("dtpStart")->setDate(QDate(2027, 5, 1));
    // Lets the deferred replanning after the date change run before the table is read.
    Settle();
    const std::string after = Table("vsCompare").TextMatrix(1, 2);
    // Moving the start a year later keeps the month name and adds exactly one to the year.
    EXPECT_EQ(before.substr(0, 3), after.substr(0, 3));
    EXPECT_EQ(std::stoi(after.substr(4)), std::stoi(before.substr(4)) + 1);
    EXPECT_EQ(window->Displayed()->comparison.start, (YearMonth{2027, 5}));
}

TEST_F(frmDebtFreePlanTest, PlanThatNeverFinishesSaysWhatItNeeds) {
    // A single debt with an extra of 0 that no order pays off within 1000 months.
    Open({Monthly("Big", 10000, 150, 24)}, 0);

    // No row is marked best, and the plan reports that it does not finish in place of a month.
    EXPECT_EQ(RowTexts(Table("vsCompare"), 1),
              (Texts{"", "Highest rate first", "Not within 1000 months", "", "", "", "", ""}));
    EXPECT_TRUE(
        Summary().endsWith(QStringLiteral("is not debt-free within 1000 months: Big is still owing. An extra "
                                          "amount of at least $51.00 a month pays "
                                          "every debt off in time.")))
        << Summary().toStdString();
    // A plan that never finishes draws no line and lists no schedule.
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Child<QTableView>("vsSchedule")->model()->rowCount(), 0);

    TypeExtra(QStringLiteral("51"));
    // At the extra of 51 the summary names, every order but minimums-only finishes, so only that
    // plan's line is missing.
    EXPECT_EQ(Lines().size(), 5u);  // the minimums still never finish
}

TEST_F(frmDebtFreePlanTest, ExportWritesTheSentenceTheTablesAndTheMonths) {
    Open();
    QTemporaryDir dir;
    // The export uses CRLF lines and tab-separated fields. Empty lines are skipped, so indexes
    // count only lines with text.
    const QStringList lines = Export(dir).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0].section(QLatin1Char('\t'), 0, 0), Summary());
    EXPECT_EQ(lines[1].section(QLatin1Char('\t'), 1, 1), QStringLiteral("Plan"));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Best\tHighest rate first\t")));
    EXPECT_TRUE(lines.contains(QStringLiteral("#\tMonth\tCreditor\tPayment\tInterest\tEnd balance\t\t")));
    // A's first month: 300 + 3.00 interest − 100 = 203.00 left.
    EXPECT_TRUE(lines.contains(QStringLiteral("1\tMay 2026\tA\t$100.00\t$3.00\t$203.00\t\t")));
    // The month's Total row: 1,200 + 14.50 interest − 240 = 974.50 owed after May.
    EXPECT_TRUE(lines.contains(QStringLiteral("1\tMay 2026\tTotal\t$240.00\t$14.50\t$974.50\t\t")));
}

TEST_F(frmDebtFreePlanTest, PrintPutsTheSentenceTablesAndChartOnPaper) {
    Open();
    ChooseOrder(2);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("plan.pdf"));
    // The scripted printer dialog sends the print to this PDF path.
    dialogs.ExpectPrinterDialogToPdf(pdf);

    Child<QPushButton>("cmdPrint")->click();

    dialogs.VerifyAllShown();
    EXPECT_EQ(PdfText::Title(pdf), QStringLiteral("Debt-Free Plan"));
    const QString text = PdfText::Text(pdf).simplified();
    const QStringList inOrder = {QStringLiteral("Debt-Free Plan for Home"),
                                 Summary().simplified().left(60),
                                 QStringLiteral("Order of entry"),
                                 QStringLiteral("Lowest balance first: debts in payoff order"),
                                 QStringLiteral("Total"),
                                 QStringLiteral("Page 1 of")};
    qsizetype at = 0;
    // Each part is searched from where the previous one was found, which checks their order on the
    // page. max keeps a miss (−1) from moving the search back to the start.
    for (const QString& part : inOrder) {
        const qsizetype found = text.indexOf(part, at);
        EXPECT_GE(found, 0) << part.toStdString() << "\n" << text.toStdString();
        at = std::max(at, found);
    }
    // The chart is drawn: the page is far from blank between the tables.
    const QImage page = PdfText::PageImage(pdf, 1);
    int coloured = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor pixel = page.pixelColor(x, y);
            // A pixel with saturation above 60 counts as coloured. The chart's series supply
            // colour where text and grid lines would not.
            coloured += pixel.saturation() > 60 ? 1 : 0;
        }
    }
    // More than one pixel in 50 must be coloured.
    EXPECT_GT(coloured, page.width() * page.height() / 50);
}

TEST_F(frmDebtFreePlanTest, CancelledPrinterDialogPrintsNothing) {
    Open();
    // The printer dialog is answered with cancel, and no other dialog may follow it.
    dialogs.ExpectPrinterDialog(false);
    Child<QPushButton>("cmdPrint")->click();
    dialogs.VerifyAllShown();
    // Exactly one printer dialog was shown.
    EXPECT_EQ(dialogs.PrinterDialogsShown(), 1);
}

// The results window's new button opens the plan with its additional amount, and reads the debts in
// the order they were entered although the results window sorted the list.
TEST(frmDebtCalcPlanButton, OpensThePlanWithTheAdditionalAmount) {
    GridTable debtList;
    test::FillDebtList(debtList, {{"Car Loan", "600", "30", "9"}, {"Visa", "300", "100", "18"}});
    PayoffEngine engine;
    ScriptedDialogs dialogs;
    frmDebtCalc results(DebtCalcSetup{debtList, engine, dialogs, QStringLiteral("Home"), QString(), -1});
    results.show();
    // The results window's box holds "75abc", yet the plan opens with 75 extra. The plan's own box
    // refuses such text.
    results.findChild<QLineEdit*>(QStringLiteral("txtAddPmt2"))->setText(QStringLiteral("75abc"));
    auto* button = results.findChild<QPushButton*>(QStringLiteral("cmdPlan"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text().remove(u'&'), QStringLiteral("Debt-Free Plan"));
    // The results window has sorted Visa to the first row, but the plan still receives Car Loan
    // first.
    ASSERT_EQ(debtList.TextMatrix(1, 1), "Visa");  // sorted by rate

    button->click();
    // The plan opens beside the results, which stay usable.
    auto* plan = results.findChild<frmDebtFreePlan*>();
    ASSERT_NE(plan, nullptr);
    EXPECT_TRUE(plan->isVisible());
    EXPECT_FALSE(plan->isModal());
    // The snapshot is taken while the window is open. The shared pointer keeps it alive after
    // close.
    const std::shared_ptr<const DisplayedPlan> shown = plan->Displayed();
    plan->close();

    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->comparison.extra, 75);
    ASSERT_EQ(shown->comparison.debts.size(), 2u);
    EXPECT_EQ(shown->comparison.debts[0].creditor, "Car Loan");
}

TEST(frmDebtCalcPlanButton, ListThatCannotBePlannedIsRefused) {
    GridTable debtList;
    test::FillDebtList(debtList, {{"Visa", "300", "100", "18"}});
    // Column 6 is set to a compounding period the plan refuses.
    debtList.SetTextMatrix(1, 6, "Weekly");
    ScriptedDialogs dialogs;
    dialogs.ExpectMessage(
        QStringLiteral("The 'Compound Period' must be Daily or Monthly; it is 'Weekly' for Visa."),
        MessageIcon::Critical, MessageButtons::Ok);
    PlanWhatIfs whatIfs;
    whatIfs.target = YearMonth{2030, 1};
    // When Open refuses the list, it shows the message and returns the given what-ifs unchanged.
    EXPECT_EQ(frmDebtFreePlan::Open(nullptr, dialogs, debtList, 0, QString(), whatIfs), whatIfs);
    dialogs.VerifyAllShown();
}

}  // namespace
}  // namespace paylode
