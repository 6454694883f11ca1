/*
 * Tests the list file commands against a minimal ListWindow that is not the main window.
 * StandInWindow keeps the state the commands read and write in plain members, counts calls to
 * StartNewList, and stores the unload and exit handlers the commands hand it, so a test can call
 * them directly. The fixture attaches the commands once per test. Scripted dialogs answer the save
 * question, and a test that scripts no answer expects none to be asked.
 */
#include "windows/ListWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <functional>

#include "engine/PayoffEngine.h"
#include "platform/GridTable.h"
#include "platform/qt/AmountEdit.h"
#include "support/ScriptedDialogs.h"
#include "windows/AppServices.h"
#include "windows/ListFileCommands.h"

namespace paylode {
namespace {

// Passed to ExpectMessage with its spaces as they stand, so the scripted answer goes to the save
// question the commands ask.
const QString kSaveQuestion = QStringLiteral(" Data has changed.  Do you want to save your changes? ");

// A window of the list that is not the main window: the list file commands work with whatever
// implements `ListWindow`, and only through it.
class StandInWindow : public QMainWindow, public ListWindow {
public:
    // The services are held by value; the fixture builds them from its own dialogs and engine.
    explicit StandInWindow(AppServices services) : services_(services) {}

    QMainWindow& Window() override { return *this; }
    AppServices& Services() override { return services_; }
    GridTable& vsDebtList() override { return debts_; }
    GridTable& vsName() override { return names_; }
    QLineEdit* Text5() const override { return name_; }
    AmountEdit* text1() const override { return income_; }
    int DebtCount() const override { return 0; }
    bool DataChanged() const override { return changed_; }
    void SetDataChanged(bool changed) override { changed_ = changed; }
    const PlanWhatIfs& WhatIfs() const override { return whatIfs_; }
    void SetWhatIfs(PlanWhatIfs whatIfs) override { whatIfs_ = std::move(whatIfs); }
    const DebtLog& Log() const override { return log_; }
    void SetLog(DebtLog log) override { log_ = std::move(log); }
    // Counts instead of clearing anything, so a test can see that New reached the window.
    void StartNewList() override { ++newLists; }
    void EnableDebtCommands() override {}
    void EndUpdateMode() override {}
    QAction* mnuNew() const override { return mnuNew_; }
    QAction* mnuOpen() const override { return mnuOpen_; }
    QAction* mnuSave() const override { return mnuSave_; }
    QAction* mnuSaveAs() const override { return mnuSaveAs_; }
    QAction* mnuExport() const override { return mnuExport_; }
    void SetQueryUnload(std::function<bool()> handler) override { queryUnload = std::move(handler); }
    void SetExitProgram(std::function<void()> handler) override { exitProgram = std::move(handler); }

    int newLists = 0;
    std::function<bool()> queryUnload;
    std::function<void()> exitProgram;

private:
    AppServices services_;
    GridTable debts_;
    GridTable names_;
    // The widgets and actions are parented to the window, so Qt deletes them with it.
    QLineEdit* name_ = new QLineEdit(this);
    AmountEdit* income_ = new AmountEdit(this);
    bool changed_ = false;
    PlanWhatIfs whatIfs_;
    DebtLog log_;
    QAction* mnuNew_ = new QAction(this);
    QAction* mnuOpen_ = new QAction(this);
    QAction* mnuSave_ = new QAction(this);
    QAction* mnuSaveAs_ = new QAction(this);
    QAction* mnuExport_ = new QAction(this);
};

class ListWindowTest : public ::testing::Test {
protected:
    ScriptedDialogs dialogs;
    PayoffEngine engine;
    // Members are built in order of declaration, so dialogs and engine exist when the window is
    // built from them, and commands come last, after the window they attach to.
    StandInWindow window{AppServices{dialogs, engine}};
    ListFileCommands& commands = ListFileCommands::Attach(window, DataFolderSetup{{}, {}, {}});
};

TEST_F(ListWindowTest, CommandsBelongToTheWindowTheyAreAttachedTo) {
    EXPECT_EQ(ListFileCommands::Of(window), &commands);
}

TEST_F(ListWindowTest, NewOnAChangedListAsksToSaveAndNoStartsANewList) {
    // Marking the list changed is what makes New ask; answering No discards the changes and the
    // new list still starts.
    window.SetDataChanged(true);
    dialogs.ExpectMessage(kSaveQuestion, MessageIcon::Question, MessageButtons::YesNoCancel,
                          MessageAnswer::No);

    window.mnuNew()->trigger();

    EXPECT_EQ(window.newLists, 1);
}

TEST_F(ListWindowTest, CancelKeepsTheChangedListAndTheWindowOpen) {
    window.SetDataChanged(true);
    dialogs.ExpectMessage(kSaveQuestion, MessageIcon::Question, MessageButtons::YesNoCancel,
                          MessageAnswer::Cancel);

    // Attach installed this handler. False tells the window not to close, and Cancel leaves the
    // changed flag set.
    ASSERT_TRUE(window.queryUnload);
    EXPECT_FALSE(window.queryUnload());
    EXPECT_TRUE(window.DataChanged());
}

TEST_F(ListWindowTest, ExitOfAnUnchangedListClosesTheWindowWithoutAsking) {
    window.show();
    ASSERT_TRUE(window.exitProgram);

    // No message is scripted: an unchanged list must close without asking, and queryUnload must
    // then allow it.
    window.exitProgram();

    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.queryUnload());
}

}  // namespace
}  // namespace paylode
