/*
 * Tests how RecoveryCommand keeps, offers and drops a copy of unsaved changes, with a temporary
 * data folder of its own. Keep writes the copy only while the list has changes, and saving or
 * EndCleanly removes it. OfferRecovery asks whether to recover. Yes loads the copy into the
 * window, while No asks a second question that either deletes the copy or goes back to the first.
 * LeaveCopyOfSmith rebuilds what a crashed session leaves behind, then starts a new list, as the
 * next start would find it.
 */
#include "windows/RecoveryCommand.h"

#include "ListFileCommandsFixture.h"
#include "files/ListFile.h"
#include "platform/FileSystem.h"

namespace paylode {
namespace {

// The data folder is a folder of the test's own; the list files are saved in the fixture's.
class RecoveryCommandTest : public ListFileCommandsTest {
protected:
    // data_ is declared before recovery, so its folder exists by the time Attach is given its
    // path.
    RecoveryCommandTest()
        : recovery(RecoveryCommand::Attach(window, commands, QString::fromStdString(data_.Path()))) {}

    // Find yields a value only when a recovery note is present.
    bool CopyLeft() const { return recovery.Store().Find().has_value(); }

    // A copy as a crashed session of smith.pyl leaves it: three debts where the file has two.
    void LeaveCopyOfSmith(const std::string& time) {
        const QString smith = SaveTwoDebtsAs("smith.pyl");
        // This makes three debts, while the saved file holds two.
        AddDebts(1);
        window.Text5()->setText(QStringLiteral("Smith family"));
        // The list has changes, so Keep writes the copy and its note.
        recovery.Keep();
        ASSERT_TRUE(CopyLeft());
        // The note as it was written at `time`, today.
        RecoveryInfo info = *recovery.Store().Find();
        // The note is rewritten with a fixed time, so the question text is known in advance. The
        // date stays as written, which is today. The note is one key=value line each for list,
        // time and date.
        info.time = time;
        ASSERT_TRUE(FileSystem::WriteFileAtomically(
                        recovery.Store().NotePath(),
                        "list=" + info.listFile + "\ntime=" + time + "\ndate=" + info.date + "\n")
                        .IsOk());
        // As the next start finds it: no list open.
        window.SetDataChanged(false);
        // DataChanged was cleared just before, so New meets no unsaved changes and leaves an empty
        // window.
        commands.NewList();
        smith_ = smith;
    }

    void ExpectQuestion(MessageAnswer answer) {
        // The question names the file by its bare name and the time from the note.
        dialogs.ExpectMessage(QStringLiteral("Recover unsaved changes to smith.pyl from 14:32?"),
                              MessageIcon::Question, MessageButtons::RecoverDiscard, answer);
    }
    void ExpectDiscardQuestion(MessageAnswer answer) {
        dialogs.ExpectMessage(QStringLiteral("Discard the unsaved changes to smith.pyl for good?"),
                              MessageIcon::Question, MessageButtons::YesNo, answer);
    }

    test::TempFolder data_;
    RecoveryCommand& recovery;
    QString smith_;
};

TEST_F(RecoveryCommandTest, ACopyIsKeptOnlyWhileTheListHasChanges) {
    recovery.Keep();
    // Nothing has changed yet, so nothing is written.
    EXPECT_FALSE(CopyLeft());
    AddDebts(2);
    recovery.Keep();
    ASSERT_TRUE(CopyLeft());
    // An untitled list is recorded with an empty list file.
    EXPECT_EQ(recovery.Store().Find()->listFile, "");
    // Not beside the user's files: in the data folder.
    EXPECT_EQ(FileSystem::FolderOf(recovery.Store().CopyPath()), data_.Path() + "/");

    dialogs.ExpectSaveFileName(Path("smith.pyl"));
    ExpectSaved(Path("smith.pyl"));
    window.mnuSaveAs()->trigger();
    EXPECT_FALSE(CopyLeft()) << "a save removes the copy";
}

TEST_F(RecoveryCommandTest, AChangeOfThePlansSettingsWritesTheCopyAtOnce) {
    AddDebts(1);
    PlanWhatIfs whatIfs;
    whatIfs.target = YearMonth{2029, 12};
    // Setting the plan's what-ifs writes the copy without any call to Keep.
    window.SetWhatIfs(whatIfs);
    ASSERT_TRUE(CopyLeft());
    GridTable debts;
    GridTable names;
    PlanWhatIfs kept;
    // The copy holds the plan's settings along with the debts and names.
    ASSERT_TRUE(recovery.Store().Read(debts, names, kept).IsOk());
    EXPECT_EQ(kept, whatIfs);
}

TEST_F(RecoveryCommandTest, ACleanEndLeavesNoCopy) {
    AddDebts(1);
    recovery.Keep();
    recovery.EndCleanly();
    EXPECT_FALSE(CopyLeft());
}

TEST_F(RecoveryCommandTest, RecoverBringsTheChangesBackToTheirListFile) {
    LeaveCopyOfSmith("14:32");
    ExpectQuestion(MessageAnswer::Yes);

    recovery.OfferRecovery();

    EXPECT_EQ(window.DebtCount(), 3);
    EXPECT_EQ(window.Text5()->text(), QStringLiteral("Smith family"));
    // The recovered changes belong to smith.pyl again, so Save writes them there.
    EXPECT_EQ(commands.CurrentListFile(), smith_);
    EXPECT_TRUE(window.DataChanged()) << "the changes are still to be saved";
    EXPECT_TRUE(CopyLeft()) << "and their copy stays until they are";
}

TEST_F(RecoveryCommandTest, DiscardAsksAgainThenRemovesTheCopy) {
    LeaveCopyOfSmith("14:32");
    ExpectQuestion(MessageAnswer::No);
    ExpectDiscardQuestion(MessageAnswer::Yes);

    recovery.OfferRecovery();

    EXPECT_EQ(window.DebtCount(), 0);
    EXPECT_FALSE(CopyLeft());
}

// The answers come in order: No, then No to discarding, which asks the first question again, then
// Yes.
TEST_F(RecoveryCommandTest, ASecondThoughtAfterDiscardAsksTheQuestionAgain) {
    LeaveCopyOfSmith("14:32");
    ExpectQuestion(MessageAnswer::No);
    ExpectDiscardQuestion(MessageAnswer::No);
    ExpectQuestion(MessageAnswer::Yes);

    recovery.OfferRecovery();

    EXPECT_EQ(window.DebtCount(), 3);
}

TEST_F(RecoveryCommandTest, NoCopyNoQuestion) {
    recovery.OfferRecovery();
    // Without a copy, OfferRecovery shows no message at all.
    EXPECT_TRUE(dialogs.Messages().empty());
}

}  // namespace
}  // namespace paylode
