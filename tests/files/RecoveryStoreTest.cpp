/*
 * Checks the crash-recovery store in a fresh temporary folder. A write saves a copy of the debt
 * list, its names table, the plan's what-ifs and optionally a debt log, together with a note that
 * Find hands back as the recovery info. Read restores those tables, and a later write replaces the
 * earlier copy. Remove clears the copy, and a copy whose note is gone is not offered.
 */
#include "files/RecoveryStore.h"

#include <gtest/gtest.h>

#include "../platform/TempFolder.h"
#include "DebtLists.h"
#include "files/ListFile.h"
#include "platform/FileSystem.h"

namespace paylode {
namespace {

using test::TempFolder;

class RecoveryStoreTest : public testing::Test {
protected:
    void SetUp() override {
        test::MakeDebtList(debts_, test::HouseholdDebts());
        test::MakeNames(names_, "3200", "Smith");
        whatIfs_.target = YearMonth{2029, 12};
    }

    TempFolder folder_;
    // Declared after folder_ because members are built in declaration order, so the folder exists
    // before the store is built on its path.
    RecoveryStore store_{folder_.Path()};
    GridTable debts_;
    GridTable names_;
    PlanWhatIfs whatIfs_;
    // The note written with each copy; Find must return a value equal to it field by field.
    const RecoveryInfo info_{"/home/ann/smith.pyl", "14:32", "2026-12-17"};
};

TEST_F(RecoveryStoreTest, NothingToRecoverInAFreshFolder) {
    EXPECT_FALSE(store_.Find());
}

TEST_F(RecoveryStoreTest, TheCopyBringsBackTheListItsNamesAndWhatIfs) {
    ASSERT_TRUE(store_.Write(info_, debts_, names_, whatIfs_).IsOk());
    EXPECT_EQ(store_.Find(), info_);
    // The copy sits directly in the store's folder; FolderOf gives the folder with a trailing
    // slash, so one is appended for the comparison.
    EXPECT_EQ(FileSystem::FolderOf(store_.CopyPath()), folder_.Path() + "/");

    GridTable debts;
    GridTable names;
    PlanWhatIfs whatIfs;
    ASSERT_TRUE(store_.Read(debts, names, whatIfs).IsOk());
    // The saved forms are compared, so any difference in the tables' content shows up as unequal
    // text.
    EXPECT_EQ(debts.Save(), debts_.Save());
    EXPECT_EQ(ListFile::ListName(names), "Smith");
    EXPECT_EQ(whatIfs, whatIfs_);
}

// Months of typed statement balances are unsaved changes like the debts: a crash must not lose them.
TEST_F(RecoveryStoreTest, TheCopyBringsBackTheJournalAndDueDays) {
    DebtLog log;
    log.journal.Record(JournalEntry{YearMonth{2027, 1}, "1", 1234.5, 100.0});
    log.journal.Record(JournalEntry{YearMonth{2027, 2}, "2", 880.0});
    log.SetDueDay("1", 15);
    ASSERT_TRUE(store_.Write(info_, debts_, names_, whatIfs_, log).IsOk());

    GridTable debts;
    GridTable names;
    PlanWhatIfs whatIfs;
    DebtLog read;
    ASSERT_TRUE(store_.Read(debts, names, whatIfs, read).IsOk());
    EXPECT_EQ(read, log);
}

TEST_F(RecoveryStoreTest, ALaterCopyReplacesTheEarlierOne) {
    ASSERT_TRUE(store_.Write(info_, debts_, names_, whatIfs_).IsOk());
    // Dropping a row makes the second copy differ from the first, so equal rows afterwards show
    // that the later write won.
    debts_.RemoveItem(1);
    // Its path field is empty, and this note still replaces the earlier one.
    const RecoveryInfo later{"", "14:34", "2026-12-17"};
    ASSERT_TRUE(store_.Write(later, debts_, names_, whatIfs_).IsOk());
    EXPECT_EQ(store_.Find(), later);
    GridTable debts;
    GridTable names;
    PlanWhatIfs whatIfs;
    ASSERT_TRUE(store_.Read(debts, names, whatIfs).IsOk());
    EXPECT_EQ(debts.Rows(), debts_.Rows());
}

TEST_F(RecoveryStoreTest, RemoveLeavesNothingToOffer) {
    ASSERT_TRUE(store_.Write(info_, debts_, names_, whatIfs_).IsOk());
    store_.Remove();
    EXPECT_FALSE(store_.Find());
    EXPECT_FALSE(FileSystem::FileExists(store_.CopyPath()));
    // A second Remove, with nothing left to remove, must not fail the test.
    store_.Remove();
}

// A crash between the copy and its note leaves a copy nobody is asked about.
TEST_F(RecoveryStoreTest, ACopyWithoutItsNoteIsNotOffered) {
    ASSERT_TRUE(store_.Write(info_, debts_, names_, whatIfs_).IsOk());
    // Deleting only the note, and not the copy, stands for a crash that came after the copy was
    // written.
    ASSERT_TRUE(FileSystem::DeleteFile(store_.NotePath()).IsOk());
    EXPECT_FALSE(store_.Find());
}

}  // namespace
}  // namespace paylode
