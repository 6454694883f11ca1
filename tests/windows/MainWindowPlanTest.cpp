// The debt-free plan is the program's main answer: the main window reaches it with a button beside
// "Calculate  Results" and an entry of the Calculate menu with Ctrl+D.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <functional>
#include <optional>
#include <ostream>

#include "MainWindowFixture.h"
#include "PlanWindowProbe.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

using MainWindowPlanTest = MainWindowFixture;

TEST_F(MainWindowPlanTest, ButtonStandsBesideCalculateResultsInsideItsFrame) {
    QPushButton* plan = window.cmdPlan();
    ASSERT_NE(plan, nullptr);
    window.show();
    EXPECT_EQ(plan->text(), QStringLiteral("Debt-Free &Plan"));
    EXPECT_EQ(plan->y(), window.cmdView()->y());
    EXPECT_GT(plan->x(), window.cmdView()->geometry().right());
    EXPECT_LE(plan->geometry().right(), plan->parentWidget()->width());
    EXPECT_GE(plan->width(), plan->sizeHint().width());
    EXPECT_EQ(window.mnuPlan()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
}

TEST_F(MainWindowPlanTest, NeedsADebtAsCalculateResultsDoes) {
    EXPECT_FALSE(window.cmdPlan()->isEnabled());
    EXPECT_FALSE(window.mnuPlan()->isEnabled());
    Add({"Visa", "1500", "45", "18.9"});
    EXPECT_TRUE(window.cmdPlan()->isEnabled());
    EXPECT_TRUE(window.mnuPlan()->isEnabled());
    EXPECT_TRUE(window.mnuResults()->isEnabled());
}

struct OpenCase {
    friend void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    std::function<void(frmDebReduction&)> open;
};

class PlanFromTheMainWindow : public MainWindowFixture, public ::testing::WithParamInterface<OpenCase> {};

// The plan of the list as it stands, without the results window in between.
TEST_P(PlanFromTheMainWindow, OpensThePlanOfTheList) {
    Add({"Visa", "1500", "45", "18.9"});
    Add({"Car Loan", "12450", "325", "6.5", "Monthly"});
    window.show();
    EXPECT_EQ(test::PlanExtraOpenedBy([this] { GetParam().open(window); }), QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PlanFromTheMainWindow,
    ::testing::Values(OpenCase{"Button", [](frmDebReduction& main) { main.cmdPlan()->click(); }},
                      OpenCase{"MenuEntry", [](frmDebReduction& main) { main.mnuPlan()->trigger(); }}),
    test::CaseName());

}  // namespace
}  // namespace paylode
