// The plan followed and its journal belong to the list in the main window: a change marks the list
// changed, Save and Save As keep them, Open brings them back and New forgets them.

#include <gtest/gtest.h>

#include <QPushButton>

#include "ListFileCommandsFixture.h"
#include "windows/frmDebtFreePlan.h"

namespace paylode {
namespace {

using DebtLogInTheList = ListFileCommandsTest;

DebtLog SomeLog() {
    DebtLog log;
    FollowedPlan plan;
    plan.start = YearMonth{2026, 5};
    plan.order = PayoffOrder::LowestBalance;
    plan.extra = 50;
    plan.startBalances = {{"1", 1000}, {"2", 2000}};
    plan.budget = 250;
    log.plan = plan;
    log.journal.Record(JournalEntry{YearMonth{2026, 5}, "2", 1900, 120.0});
    log.SetDueDay("1", 15);
    return log;
}

TEST_F(DebtLogInTheList, IsSavedWithTheListAndComesBackWithOpen) {
    AddDebts(2);
    window.SetDataChanged(false);
    window.SetLog(SomeLog());
    EXPECT_TRUE(window.DataChanged());
    dialogs.ExpectSaveFileName(Path("followed.pyl"));
    ExpectSaved(Path("followed.pyl"));
    Trigger(window.mnuSaveAs());
    Trigger(window.mnuNew());
    EXPECT_TRUE(window.Log().Empty());

    dialogs.ExpectOpenFileName(Path("followed.pyl"));
    Trigger(window.mnuOpen());

    EXPECT_EQ(window.Log(), SomeLog());
    EXPECT_FALSE(window.DataChanged());
    window.SetLog(SomeLog());
    EXPECT_FALSE(window.DataChanged());
}

// "Follow this plan" in the plan window opened from the main window is the list's at once.
TEST_F(DebtLogInTheList, FollowingInThePlanWindowChangesTheList) {
    AddDebts(2);
    window.SetDataChanged(false);
    window.findChild<QPushButton*>(QStringLiteral("cmdPlan"))->click();
    auto* plan = window.findChild<frmDebtFreePlan*>();
    ASSERT_NE(plan, nullptr);
    plan->findChild<QPushButton*>(QStringLiteral("cmdFollow"))->click();

    ASSERT_TRUE(window.Log().plan.has_value());
    EXPECT_EQ(window.Log().plan->startBalances.size(), 2u);
    EXPECT_EQ(window.Log().plan->start, plan->Inputs().start);
    EXPECT_TRUE(window.DataChanged());
    plan->close();
}

}  // namespace
}  // namespace paylode
