// The plan's what-ifs belong to the list in the main window: they reach the plan window through the
// results window and come back, mark the list changed, are saved by Save and Save As and come back
// with Open.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include "ListFileCommandsFixture.h"
#include "files/ListFile.h"
#include "platform/Archive.h"
#include "windows/PlanPromoModel.h"
#include "windows/frmDebtFreePlan.h"

namespace paylode {
namespace {

using PlanWhatIfsInTheList = ListFileCommandsTest;

// Creditor 2 at 0 % until the end of 2026, a tax refund in April 2026, debt-free by 2029.
PlanWhatIfs SomeWhatIfs() {
    PlanWhatIfs whatIfs;
    whatIfs.promos = {DebtPromo{"2", PromoPeriod{AnnualRate(0), YearMonth{2026, 12}}}};
    whatIfs.oneOffs = {OneOffPayment{YearMonth{2026, 4}, 1500, "tax refund"}};
    whatIfs.target = YearMonth{2029, 1};
    return whatIfs;
}

TEST_F(PlanWhatIfsInTheList, AreSavedWithTheListAndComeBackWithOpen) {
    AddDebts(2);
    window.SetDataChanged(false);
    window.SetWhatIfs(SomeWhatIfs());
    EXPECT_TRUE(window.DataChanged());
    dialogs.ExpectSaveFileName(Path("plan.pyl"));
    ExpectSaved(Path("plan.pyl"));
    Trigger(window.mnuSaveAs());
    EXPECT_FALSE(window.DataChanged());
    Trigger(window.mnuNew());
    EXPECT_TRUE(window.WhatIfs().Empty());

    dialogs.ExpectOpenFileName(Path("plan.pyl"));
    Trigger(window.mnuOpen());

    EXPECT_EQ(window.WhatIfs(), SomeWhatIfs());
    EXPECT_FALSE(window.DataChanged());

    // Save writes the what-ifs as they are now: none, and the file is as a list without them.
    window.SetWhatIfs(PlanWhatIfs{});
    EXPECT_TRUE(window.DataChanged());
    ExpectSaved(Path("plan.pyl"));
    Trigger(window.mnuSave());
    Archive archive;
    ASSERT_TRUE(Archive::ReadFile(Path("plan.pyl").toStdString(), ListFile::ArchiveLimits(), archive).IsOk());
    EXPECT_EQ(archive.Member("debtplan.tmp"), nullptr);
}

TEST_F(PlanWhatIfsInTheList, TheSameWhatIfsAgainChangeNothing) {
    AddDebts(2);
    window.SetWhatIfs(SomeWhatIfs());
    window.SetDataChanged(false);
    window.SetWhatIfs(SomeWhatIfs());
    EXPECT_FALSE(window.DataChanged());
}

// A deleted debt takes its promotional rate along: a debt added later under the same number does
// not inherit it. Clearing the list keeps the list's own what-ifs.
TEST_F(PlanWhatIfsInTheList, PromotionalRatesGoWithTheirDebts) {
    AddDebts(2);
    window.SetWhatIfs(SomeWhatIfs());
    SelectRow(2);
    dialogs.ExpectMessage(QStringLiteral(" Are you sure you want to delete Creditor 2?"),
                          MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes);
    window.cmdDelete()->click();
    EXPECT_TRUE(window.WhatIfs().promos.empty());
    AddDebts(1);
    EXPECT_EQ(window.vsDebtList().TextMatrix(2, 0), "2");
    EXPECT_TRUE(window.WhatIfs().promos.empty());

    window.SetWhatIfs(SomeWhatIfs());
    dialogs.ExpectMessage(QStringLiteral(" This will clear all payment info, do you want to continue? "),
                          MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes);
    window.cmdClear()->click();
    EXPECT_TRUE(window.WhatIfs().promos.empty());
    EXPECT_EQ(window.WhatIfs().oneOffs, SomeWhatIfs().oneOffs);
    EXPECT_EQ(window.WhatIfs().target, SomeWhatIfs().target);
}

// Calculate Results, Debt-Free Plan: the plan opens with the list's what-ifs; a promotional rate
// typed there is the list's when the windows close, and Save keeps it.
TEST_F(PlanWhatIfsInTheList, PlanWindowChangesThemForTheList) {
    AddDebts(2);
    window.SetWhatIfs(SomeWhatIfs());
    window.SetDataChanged(false);
    std::optional<PromoPeriod> promoOfTheSecond;
    QTimer::singleShot(0, [&] {
        QWidget* results = QApplication::activeModalWidget();
        ASSERT_NE(results, nullptr);
        results->findChild<QPushButton*>(QStringLiteral("cmdPlan"))->click();
        auto* plan = results->findChild<frmDebtFreePlan*>();
        ASSERT_NE(plan, nullptr);
        promoOfTheSecond = plan->Debts()[1].Promo();
        QAbstractItemModel& promos = *plan->findChild<QTableView*>(QStringLiteral("vsPromos"))->model();
        EXPECT_TRUE(promos.setData(promos.index(0, PlanPromoModel::PromoRate), QStringLiteral("3.5")));
        plan->close();
        results->close();
    });
    window.cmdView()->click();

    EXPECT_EQ(promoOfTheSecond, SomeWhatIfs().promos[0].period);
    ASSERT_EQ(window.WhatIfs().promos.size(), 2u);
    EXPECT_EQ(window.WhatIfs().promos[0].entryNumber, "1");
    EXPECT_EQ(window.WhatIfs().promos[0].period.rate, AnnualRate(3.5));
    EXPECT_EQ(window.WhatIfs().oneOffs, SomeWhatIfs().oneOffs);
    EXPECT_TRUE(window.DataChanged());

    dialogs.ExpectSaveFileName(Path("changed.pyl"));
    ExpectSaved(Path("changed.pyl"));
    Trigger(window.mnuSave());
    GridTable debts;
    GridTable names;
    PlanWhatIfs saved;
    ASSERT_TRUE(ListFile::Open(Path("changed.pyl").toStdString(), debts, names, saved).IsOk());
    EXPECT_EQ(saved, window.WhatIfs());
}

// A list file whose plan member is damaged is not opened at all: the list on screen stays whole,
// what-ifs included.
TEST_F(PlanWhatIfsInTheList, DamagedPlanMemberOpensNothing) {
    const QString path = SaveTwoDebtsAs("list.pyl");
    ASSERT_TRUE(
        Archive::AddMembers(path.toStdString(), {{"debtplan.tmp", "{not a table"}}, ListFile::ArchiveLimits())
            .IsOk());
    Trigger(window.mnuNew());
    AddDebts(1);
    window.SetWhatIfs(SomeWhatIfs());
    const std::vector<std::string> row = Row(1);
    dialogs.ExpectMessage(kOpenOverwrite, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes);
    dialogs.ExpectOpenFileName(path);
    dialogs.ExpectAnyMessage();

    Trigger(window.mnuOpen());

    dialogs.VerifyAllShown();
    EXPECT_TRUE(
        dialogs.Messages().back().text.contains(QStringLiteral("its debt-free plan settings are damaged")))
        << dialogs.Messages().back().text.toStdString();
    EXPECT_EQ(dialogs.Messages().back().icon, MessageIcon::Critical);
    EXPECT_EQ(window.DebtCount(), 1);
    EXPECT_EQ(Row(1), row);
    EXPECT_EQ(window.WhatIfs(), SomeWhatIfs());
    EXPECT_TRUE(commands.CurrentListFile().isEmpty());
}

}  // namespace
}  // namespace paylode
