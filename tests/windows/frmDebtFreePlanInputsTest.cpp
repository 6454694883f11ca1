// The plan window's inputs as one value: each control edits it, the plans follow it exactly, the
// window follows the debt list while open, its settings go back to the list and come back, months
// are typed whole, and the chart tells what is owed under the pointer.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QPointer>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <vector>

#include "DebtFreePlanFixture.h"
#include "ResultsWindowTestSupport.h"
#include "engine/DebtFreePlan.h"
#include "engine/PlanComparison.h"
#include "engine/PlanDebtList.h"
#include "presenters/PlanTexts.h"
#include "support/CaseName.h"
#include "windows/MonthEdit.h"
#include "windows/PlanCommand.h"
#include "windows/PlanPromoModel.h"

namespace paylode {
namespace {

// Every figure the window shows is the figure a fresh comparison of its inputs gives: no plan is
// left over from earlier inputs (the minimums baseline is kept only while it stays right).
void ExpectShowsFreshPlans(const frmDebtFreePlan& window) {
    const PlanWindowInputs& in = window.Inputs();
    const PlanComparison fresh =
        ComparePlans(PlanInputs{in.debts, in.extra, in.start, in.oneOffs}, kPayoffOrders, false);
    const DisplayedPlan& shown = *window.Displayed();
    ASSERT_EQ(shown.comparison.plans.size(), fresh.plans.size());
    for (std::size_t k = 0; k < fresh.plans.size(); ++k) {
        const PlanOutcome& a = shown.comparison.plans[k];
        const PlanOutcome& b = fresh.plans[k];
        EXPECT_EQ(a.order, b.order);
        EXPECT_EQ(a.months, b.months) << OrderInfo(b.order).key;
        EXPECT_EQ(a.totalInterest, b.totalInterest) << OrderInfo(b.order).key;
        EXPECT_EQ(a.totalPaid, b.totalPaid);
        EXPECT_EQ(a.remaining, b.remaining);
        EXPECT_EQ(a.payoffSequence, b.payoffSequence);
    }
    EXPECT_EQ(shown.comparison.best, fresh.best);
    EXPECT_EQ(shown.comparison.extra, in.extra);
    const PayoffOrder order = in.order.value_or(fresh.best.value_or(PayoffOrder::HighestRate));
    const PlanOutcome full = SimulatePlan(PlanRequest{in.debts, in.extra, in.start, order, true, in.oneOffs});
    EXPECT_EQ(shown.plan.order, order);
    EXPECT_EQ(shown.plan.totalInterest, full.totalInterest);
    ASSERT_EQ(shown.plan.schedule.Months(), full.schedule.Months());
    for (int month = 1; month <= full.schedule.Months(); ++month) {
        const auto a = shown.plan.schedule.Month(month);
        const auto b = full.schedule.Month(month);
        ASSERT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << "month " << month;
    }
}

class PlanWindowValue : public DebtFreePlanFixture {
protected:
    QAbstractItemModel& Promos() const { return *Child<QTableView>("vsPromos")->model(); }
};

TEST_F(PlanWindowValue, EachChangeLeavesThePlansOfTheNewInputs) {
    Open();
    ExpectShowsFreshPlans(*window);
    TypeExtra(QStringLiteral("75"));
    ExpectShowsFreshPlans(*window);
    ChooseOrder(2);
    Settle();
    ExpectShowsFreshPlans(*window);
    // A promotional rate changes the baseline, which must not be the one kept from before.
    ASSERT_TRUE(Promos().setData(Promos().index(2, PlanPromoModel::PromoRate), QStringLiteral("0")));
    Settle();
    ExpectShowsFreshPlans(*window);
    Child<MonthEdit>("dtpStart")->setDate(QDate(2027, 1, 1));
    Settle();
    ExpectShowsFreshPlans(*window);
    Child<QSlider>("sldExtra")->setValue(205);
    ChooseOrder(0);
    Settle();
    ExpectShowsFreshPlans(*window);
    EXPECT_EQ(window->Inputs().extra, 205);
}

// A text that is no amount is marked and leaves the plans as they are: nothing is planned for it.
TEST_F(PlanWindowValue, TextThatIsNoAmountPlansNothing) {
    Open();
    TypeExtra(QStringLiteral("12"));
    const auto before = window->Displayed();
    QTest::keyClick(Child<AmountEdit>("txtExtra"), Qt::Key_X);
    Settle();
    EXPECT_TRUE(Child<QLabel>("lblExtraProblem")->isVisible());
    EXPECT_EQ(window->Displayed(), before);
    EXPECT_EQ(window->Inputs().extra, 12);
}

// The slider writes the box without the box writing the slider back: 47 stays 47 in the box though
// the slider moves in steps of 5.
TEST_F(PlanWindowValue, SliderAndBoxDoNotFeedEachOther) {
    Open();
    auto* slider = Child<QSlider>("sldExtra");
    EXPECT_EQ(slider->singleStep(), 5);
    EXPECT_EQ(slider->pageStep(), 50);
    EXPECT_GE(slider->maximum(), 5000);
    TypeExtra(QStringLiteral("47"));
    EXPECT_EQ(slider->value(), 47);
    EXPECT_EQ(Child<AmountEdit>("txtExtra")->text(), QStringLiteral("47"));
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_PageUp);
    Settle();
    EXPECT_EQ(Child<AmountEdit>("txtExtra")->text(), QStringLiteral("97"));
    EXPECT_EQ(window->Displayed()->comparison.extra, 97);
    QTest::keyClick(slider, Qt::Key_Right);
    Settle();
    EXPECT_EQ(window->Displayed()->comparison.extra, 102);
}

// Print and export take their words from the plan shown, whatever the labels hold.
TEST_F(PlanWindowValue, ExportTakesTheSentenceOfThePlanNotOfTheLabel) {
    Open();
    const QString sentence = Summary();
    Child<QLabel>("lblSummary")->setText(QStringLiteral("something else"));
    QTemporaryDir folder;
    const QString exported = Export(folder);
    EXPECT_TRUE(exported.contains(sentence)) << exported.toStdString();
    EXPECT_FALSE(exported.contains(QStringLiteral("something else")));
}

// The window opened on a debt list follows the list while open, with the promotional rates kept by
// the debts' numbers, and hands every change of its what-ifs and settings back at once.
class PlanWindowOnAList : public ::testing::Test {
protected:
    void SetUp() override {
        test::FillDebtList(debtList, {{"Car Loan", "600", "30", "9"}, {"Visa", "300", "100", "18"}});
        whatIfs.promos = {DebtPromo{"2", PromoPeriod{AnnualRate(0), YearMonth{2030, 1}}}};
        whatIfs.settings = PlanSettings{200.0, PayoffOrder::LowestBalance, YearMonth{2029, 4}};
        window = frmDebtFreePlan::ShowFor(
            &owner, PlanListSource{debtList, dialogs, QStringLiteral("Home"), whatIfs,
                                   [this](const PlanWhatIfs& kept) { handedBack.push_back(kept); }});
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override { delete window.data(); }

    template <typename T>
    T* Child(const char* name) const {
        return window->findChild<T*>(QLatin1String(name));
    }

    GridTable debtList;
    PlanWhatIfs whatIfs;
    ScriptedDialogs dialogs;
    QWidget owner;
    QPointer<frmDebtFreePlan> window;
    std::vector<PlanWhatIfs> handedBack;
};

TEST_F(PlanWindowOnAList, OpensModelessWithTheSavedSettings) {
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(Child<AmountEdit>("txtExtra")->text(), QStringLiteral("200"));
    EXPECT_EQ(Child<QComboBox>("cboOrder")->currentText(), QStringLiteral("Lowest balance first"));
    EXPECT_EQ(Child<MonthEdit>("dtpStart")->date(), QDate(2029, 4, 1));
    EXPECT_EQ(window->Displayed()->comparison.extra, 200);
    EXPECT_EQ(window->Displayed()->plan.order, PayoffOrder::LowestBalance);
    EXPECT_EQ(window->WhatIfs(), whatIfs);
    // A second opening brings the same window forward.
    EXPECT_EQ(frmDebtFreePlan::ShowFor(&owner, PlanListSource{debtList, dialogs, QString(), whatIfs}),
              window);
}

// The payment schedule's months start with the open plan's first payment, and with the month after
// this one again once the plan is closed.
TEST_F(PlanWindowOnAList, TheOpenPlansFirstPaymentIsTheSchedulesFirstMonth) {
    EXPECT_EQ(OpenPlanFirstMonth(), (YearMonth{2029, 4}));
    window->close();
    EXPECT_EQ(OpenPlanFirstMonth(), std::nullopt);
}

TEST_F(PlanWindowOnAList, FollowsTheDebtList) {
    DebtFields fields;
    fields.creditor = "Store";
    fields.principal = "150";
    fields.payment = "25";
    fields.rate = "21";
    fields.compounding = "Monthly";
    AppendDebtRow(debtList, MakeDebtRowTexts(fields).Value());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(window->Displayed()->comparison.debts.size(), 3u);
    EXPECT_EQ(window->Displayed()->comparison.debts[2].creditor, "Store");
    // Visa keeps its rate by its number.
    EXPECT_EQ(window->Debts()[1].Promo(), (PromoPeriod{AnnualRate(0), YearMonth{2030, 1}}));
    ExpectShowsFreshPlans(*window);

    debtList.RemoveItem(1);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(window->Displayed()->comparison.debts.size(), 2u);
    EXPECT_EQ(window->Displayed()->comparison.debts[0].creditor, "Visa");
    EXPECT_EQ(window->WhatIfs().promos, whatIfs.promos);
}

TEST_F(PlanWindowOnAList, HandsBackEachChangeOfItsSettings) {
    auto* box = Child<AmountEdit>("txtExtra");
    box->setText(QStringLiteral("350"));
    QCoreApplication::processEvents();
    ASSERT_FALSE(handedBack.empty());
    EXPECT_EQ(handedBack.back().settings.extra, 350);
    Child<QComboBox>("cboOrder")->setCurrentIndex(0);
    EXPECT_EQ(handedBack.back().settings.order, std::nullopt);
    Child<MonthEdit>("dtpStart")->setDate(QDate(2031, 2, 1));
    EXPECT_EQ(handedBack.back().settings.start, (YearMonth{2031, 2}));
    EXPECT_EQ(handedBack.back().promos, whatIfs.promos);
}

TEST(PlanWindowShowFor, ListThatCannotBePlannedOpensNothing) {
    GridTable debtList;
    test::FillDebtList(debtList, {{"Visa", "300", "100", "18"}});
    debtList.SetTextMatrix(1, 6, "Weekly");
    ScriptedDialogs dialogs;
    dialogs.ExpectMessage(
        QStringLiteral("The 'Compound Period' must be Daily or Monthly; it is 'Weekly' for Visa."),
        MessageIcon::Critical, MessageButtons::Ok);
    QWidget owner;
    EXPECT_EQ(frmDebtFreePlan::ShowFor(&owner, PlanListSource{debtList, dialogs, QString(), PlanWhatIfs{}}),
              nullptr);
    dialogs.VerifyAllShown();
    EXPECT_EQ(owner.findChild<frmDebtFreePlan*>(), nullptr);
}

// Months as people type them.
struct TypedMonthCase {
    const char* name;
    const char* typed;
    std::optional<YearMonth> month;
};

class TypedMonths : public ::testing::TestWithParam<TypedMonthCase> {};

TEST_P(TypedMonths, AreReadAsOneMonth) {
    EXPECT_EQ(ReadTypedMonth(GetParam().typed), GetParam().month);
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedMonths,
                         ::testing::Values(TypedMonthCase{"NumberSlashYear", "4/2027", YearMonth{2027, 4}},
                                           TypedMonthCase{"TwoDigitNumber", "04/2027", YearMonth{2027, 4}},
                                           TypedMonthCase{"ShortName", "Apr 2027", YearMonth{2027, 4}},
                                           TypedMonthCase{"LongNameAnyCase", "DECEMBER 2028",
                                                          YearMonth{2028, 12}},
                                           TypedMonthCase{"IsoOrder", "2027-04", YearMonth{2027, 4}},
                                           TypedMonthCase{"TwoDigitYear", "11/27", YearMonth{2027, 11}},
                                           TypedMonthCase{"Spaces", "  9 - 2030 ", YearMonth{2030, 9}},
                                           TypedMonthCase{"MonthThirteen", "13/2027", std::nullopt},
                                           TypedMonthCase{"NoYear", "April", std::nullopt},
                                           TypedMonthCase{"ThreeParts", "1/4/2027", std::nullopt},
                                           TypedMonthCase{"NotAName", "Apx 2027", std::nullopt},
                                           TypedMonthCase{"Empty", "", std::nullopt}),
                         test::CaseName());

// Typed whole into the field and taken as Tab leaves it for the next control.
TEST_F(PlanWindowValue, MonthIsTypedWholeAndTabLeavesTheField) {
    Open();
    auto* start = Child<MonthEdit>("dtpStart");
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    start->setFocus();
    start->selectAll();
    QTest::keyClicks(start, QStringLiteral("4/2027"));
    QTest::keyClick(start, Qt::Key_Tab);
    Settle();
    EXPECT_FALSE(start->hasFocus());
    EXPECT_EQ(start->date(), QDate(2027, 4, 1));
    EXPECT_EQ(start->text(), QStringLiteral("April 2027"));
    EXPECT_EQ(window->Displayed()->comparison.start, (YearMonth{2027, 4}));

    // A text that is no month goes back to the month held; Up steps a month.
    start->setFocus();
    start->selectAll();
    QTest::keyClicks(start, QStringLiteral("soon"));
    QTest::keyClick(start, Qt::Key_Up);
    EXPECT_EQ(start->date(), QDate(2027, 5, 1));
    EXPECT_EQ(start->text(), QStringLiteral("May 2027"));
}

// At the narrowest the window goes, the month fields still show their whole month.
TEST_F(PlanWindowValue, ANarrowWindowShowsWholeMonths) {
    Open();
    window->show();
    window->resize(window->minimumSizeHint().width(), window->height());
    Settle();
    for (const char* name : {"dtpStart", "dtpTarget"}) {
        auto* field = Child<MonthEdit>(name);
        field->setDate(QDate(2028, 9, 1));
        EXPECT_GE(field->contentsRect().width(), field->fontMetrics().horizontalAdvance(field->text()))
            << name;
    }
}

// Pointing anywhere over the plot tells the month and what each plan owes at its end.
TEST_F(PlanWindowValue, ChartTellsTheMonthAndEachBalanceUnderThePointer) {
    Open();
    auto* chart = Child<PlanChart>("chtPlan");
    const PlanComparison& comparison = window->Displayed()->comparison;
    const auto* line = qobject_cast<QLineSeries*>(chart->chart()->series().front());
    ASSERT_NE(line, nullptr);
    // The first point is before the first payment; two average months on is the end of June.
    constexpr double kTwoMonthsMs = 2 * 365.2425 / 12 * 24 * 60 * 60 * 1000;
    const QPointF value(line->points().front().x() + kTwoMonthsMs, 10);
    const QString text = chart->MonthToolTipText(value);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Jun 2026\n"))) << text.toStdString();
    for (const PlanOutcome& plan : comparison.plans) {
        EXPECT_TRUE(text.contains(QString::fromStdString(std::string(OrderInfo(plan.order).label) + ": " +
                                                         PlanMoneyText(plan.remaining[2]))))
            << text.toStdString();
    }

    chart->resize(600, 400);
    QCoreApplication::processEvents();
    const QPoint inside =
        chart->mapFromScene(chart->chart()->mapToScene(chart->chart()->plotArea().center()));
    QHelpEvent help(QEvent::ToolTip, inside, chart->viewport()->mapToGlobal(inside));
    QApplication::sendEvent(chart->viewport(), &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Minimum payments only: $")))
        << QToolTip::text().toStdString();
    QToolTip::hideText();
}

}  // namespace
}  // namespace paylode
