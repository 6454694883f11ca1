/*
 * Tests the file helpers: CheckFileExists, MoveFile, CopyFile, DeleteFile, FolderFileNames,
 * CreateFolder, WriteFileAtomically, ReadFile and the path splitters. Each test builds its files
 * in a fresh TempFolder, calls one helper, then reads the files back with ReadText to check that
 * only the intended file changed. Failures are checked through their FileFailureKind or their
 * description. The parameterized suite runs a move and then a copy on the same files. Every move
 * in that suite fails, so the copy sees the files exactly as the test made them.
 */
#include <ostream>
#include "platform/FileSystem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <string>

#include "FileSizeLimit.h"
#include "TempFolder.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

TEST(CheckFileExistsTest, AnswersYesOnlyForAFile) {
    TempFolder folder;
    WriteText(folder / "list.pyl", "x");
    ::mkdir((folder / "sub").c_str(), 0777);

    EXPECT_TRUE(CheckFileExists(folder / "list.pyl"));
    EXPECT_FALSE(CheckFileExists(folder / "missing.pyl"));
    EXPECT_FALSE(CheckFileExists(folder / "sub"));             // a folder of that name
    // A path whose folder part is a plain file must answer false rather than be treated as an
    // error.
    EXPECT_FALSE(CheckFileExists(folder / "list.pyl/inner"));  // a path through a file
    EXPECT_FALSE(CheckFileExists(""));
}

TEST(FileSystemTest, MoveNeverReplacesAnExistingTarget) {
    TempFolder folder;
    WriteText(folder / "installed.pyl", "installed");
    WriteText(folder / "user.pyl", "user's own");

    // The target already holds the user's file, so the move must fail with ExistingFile and leave
    // both files as they were.
    const FileOutcome moved = FileSystem::MoveFile(folder / "installed.pyl", folder / "user.pyl");

    ASSERT_TRUE(moved.Failed());
    EXPECT_EQ(moved.Error().kind, FileFailureKind::ExistingFile);
    EXPECT_FALSE(moved.Error().description.empty());
    EXPECT_EQ(ReadText(folder / "user.pyl"), "user's own");
    EXPECT_EQ(ReadText(folder / "installed.pyl"), "installed");
}

TEST(FileSystemTest, MoveTakesTheFileAway) {
    TempFolder folder;
    WriteText(folder / "a.pyl", "list a");
    ::mkdir((folder / "data").c_str(), 0777);

    EXPECT_TRUE(FileSystem::MoveFile(folder / "a.pyl", folder / "data/a.pyl").IsOk());

    EXPECT_FALSE(CheckFileExists(folder / "a.pyl"));
    EXPECT_EQ(ReadText(folder / "data/a.pyl"), "list a");
}

struct FailureCase {
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    std::string source;  // relative to the test folder, which holds "file.pyl"
    std::string target;
    FileFailureKind moveKind;
    std::optional<FileFailureKind> copyKind;  // nothing: the copy succeeds
};

// The kind of a failure; nothing for a success.
std::optional<FileFailureKind> KindOf(const FileOutcome& outcome) {
    // Turning success into nullopt lets a case's empty copyKind stand for "the copy succeeds", and
    // EXPECT_EQ compares the optional directly with an expected kind.
    return outcome.Failed() ? std::optional(outcome.Error().kind) : std::nullopt;
}

class FileFailureKindTest : public testing::TestWithParam<FailureCase> {};

TEST_P(FileFailureKindTest, TellsTheKindApart) {
    TempFolder folder;
    WriteText(folder / "file.pyl", "content");
    WriteText(folder / "other.pyl", "other");
    const FailureCase& c = GetParam();

    // The move goes first. Its failure must leave other.pyl untouched, as the next line checks,
    // because other.pyl is the ExistingTarget case's target and the TargetFolderIsAFile case's
    // false folder.
    EXPECT_EQ(KindOf(FileSystem::MoveFile(folder / c.source, folder / c.target)), c.moveKind);
    EXPECT_EQ(ReadText(folder / "other.pyl"), "other");
    EXPECT_EQ(KindOf(FileSystem::CopyFile(folder / c.source, folder / c.target)), c.copyKind);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileFailureKindTest,
    testing::Values(FailureCase{"MissingSource", "gone.pyl", "new.pyl", FileFailureKind::MissingFile,
                                FileFailureKind::MissingFile},
                    FailureCase{"MissingTargetFolder", "file.pyl", "nowhere/new.pyl",
                                FileFailureKind::MissingPath, FileFailureKind::MissingPath},
                    FailureCase{"TargetFolderIsAFile", "file.pyl", "other.pyl/new.pyl",
                                FileFailureKind::MissingPath, FileFailureKind::MissingPath},
                    // A copy replaces; a move refuses.
                    FailureCase{"ExistingTarget", "file.pyl", "other.pyl", FileFailureKind::ExistingFile,
                                std::nullopt}),
    test::CaseName());

TEST(FileSystemTest, CopyReplacesTheTargetWhole) {
    TempFolder folder;
    WriteText(folder / "source.pyl", "new");
    // The target is longer than the source, so reading back exactly "new" shows that the copy
    // truncates rather than overwrites in place.
    WriteText(folder / "target.bkp", "an older and longer content");

    EXPECT_TRUE(FileSystem::CopyFile(folder / "source.pyl", folder / "target.bkp").IsOk());

    EXPECT_EQ(ReadText(folder / "target.bkp"), "new");
    EXPECT_EQ(ReadText(folder / "source.pyl"), "new");
}

TEST(FileSystemTest, DeleteOfAMissingFileIsAMissingFileFailure) {
    TempFolder folder;
    // Deleting nothing counts as a failure, not as a success with nothing to do.
    EXPECT_EQ(KindOf(FileSystem::DeleteFile(folder / "gone.tmp")), FileFailureKind::MissingFile);
}

TEST(FileSystemTest, FolderListingHoldsOnlyFiles) {
    TempFolder folder;
    WriteText(folder / "a.pyl", "");
    WriteText(folder / "B.PYL", "");
    ::mkdir((folder / "c.pyl").c_str(), 0777);

    std::vector<std::string> names = FileSystem::FolderFileNames(folder.Path());
    // Listing order is not fixed, so the names are sorted. In byte order "B.PYL" (0x42) comes
    // before "a.pyl" (0x61).
    std::sort(names.begin(), names.end());

    EXPECT_EQ(names, (std::vector<std::string>{"B.PYL", "a.pyl"}));
    // A missing folder yields an empty list rather than a failure.
    EXPECT_TRUE(FileSystem::FolderFileNames(folder / "missing").empty());
}

TEST(FileSystemTest, CreateFolderReportsAnExistingFolder) {
    TempFolder folder;
    EXPECT_TRUE(FileSystem::CreateFolder(folder / "Paylode").IsOk());
    EXPECT_TRUE(FileSystem::FolderExists(folder / "Paylode"));
    // Creating the same folder twice reports ExistingFile, so callers can tell "already there"
    // from a real failure.
    EXPECT_EQ(KindOf(FileSystem::CreateFolder(folder / "Paylode")), FileFailureKind::ExistingFile);
}

TEST(FileSystemTest, AtomicWriteReplacesTheFile) {
    TempFolder folder;
    WriteText(folder / "list.pyl", "old content that is longer");

    ASSERT_TRUE(FileSystem::WriteFileAtomically(folder / "list.pyl", "new").IsOk());

    EXPECT_EQ(ReadText(folder / "list.pyl"), "new");
    // Only the target remains, so no temporary file from the write is left in the folder.
    EXPECT_EQ(FileSystem::FolderFileNames(folder.Path()), std::vector<std::string>{"list.pyl"});
}

TEST(FileSystemTest, FailedWriteLeavesTheOldFileByteForByte) {
    TempFolder folder;
    const std::string old = "PK old list file bytes";
    WriteText(folder / "list.pyl", old);

    Result written = Result::Ok();
    {
        // The limit lasts only for this block and is restored before the checks below read the
        // file. A 100000-byte write hits the 4096-byte cap, and the write fails instead of the
        // process being signalled.
        const test::FileSizeLimit limit(4096);  // the disk fills up half way
        written = FileSystem::WriteFileAtomically(folder / "list.pyl", std::string(100000, 'x'));
    }

    EXPECT_TRUE(written.Failed());
    EXPECT_FALSE(written.Description().empty());
    EXPECT_EQ(ReadText(folder / "list.pyl"), old);
    // The half-written temporary file is gone as well.
    EXPECT_EQ(FileSystem::FolderFileNames(folder.Path()), std::vector<std::string>{"list.pyl"});
}

TEST(FileSystemTest, WriteIntoAFolderThatIsAFileFails) {
    TempFolder folder;
    WriteText(folder / "plain", "a file");

    EXPECT_TRUE(FileSystem::WriteFileAtomically(folder / "plain/list.pyl", "x").Failed());
    // The folder path itself cannot be replaced by a file.
    EXPECT_TRUE(FileSystem::WriteFileAtomically(folder.Path(), "x").Failed());
    EXPECT_EQ(ReadText(folder / "plain"), "a file");
}

TEST(FileSystemTest, ReadIsCappedAndRefusesWhatIsNotAFile) {
    TempFolder folder;
    WriteText(folder / "big", std::string(1000, 'x'));
    ::mkfifo((folder / "pipe").c_str(), 0666);

    const ResultOf<std::string> whole = FileSystem::ReadFile(folder / "big", 1000);
    ASSERT_TRUE(whole.IsOk());
    EXPECT_EQ(whole.Value().size(), 1000u);
    // The cap includes its own value: 1000 bytes pass with a cap of 1000 but fail with a cap of
    // 999.
    EXPECT_EQ(FileSystem::ReadFile(folder / "big", 999).Description(), "The file is too large");
    EXPECT_TRUE(FileSystem::ReadFile(folder / "pipe", 1000).Failed());  // must not wait
    EXPECT_TRUE(FileSystem::ReadFile(folder.Path(), 1000).Failed());
}

TEST(FileSystemTest, FolderAndTitleOfAPath) {
    // The folder part keeps its trailing slash. A bare name has an empty folder part, as the next
    // check shows.
    EXPECT_EQ(FileSystem::FolderOf("/home/u/budget.pyl"), "/home/u/");
    EXPECT_EQ(FileSystem::FileTitle("/home/u/budget.pyl"), "budget.pyl");
    EXPECT_EQ(FileSystem::FolderOf("budget.pyl"), "");
}

}  // namespace
}  // namespace paylode
