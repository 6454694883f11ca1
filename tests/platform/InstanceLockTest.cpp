#include "platform/InstanceLock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ostream>
#include <string>
#include <vector>

#include "OtherUser.h"
#include "TempFolder.h"
#include "platform/FileSystem.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

using test::TempFolder;
using test::WriteText;

TEST(InstanceLockTest, ASecondClaimIsRefusedWhileTheFirstHoldsIt) {
    TempFolder folder;
    InstanceLock::Claim first = InstanceLock::Take(folder / ".paylode.lock");
    ASSERT_NE(first.lock, nullptr);
    EXPECT_FALSE(first.heldElsewhere);

    const InstanceLock::Claim second = InstanceLock::Take(folder / ".paylode.lock");
    EXPECT_EQ(second.lock, nullptr);
    EXPECT_TRUE(second.heldElsewhere);

    first.lock.reset();
    EXPECT_NE(InstanceLock::Take(folder / ".paylode.lock").lock, nullptr);
}

// The lock counts while its process lives, and not a moment longer, however it ends.
TEST(InstanceLockTest, ALockHeldByAKilledProcessIsFree) {
    TempFolder folder;
    const std::string path = folder / ".paylode.lock";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        const InstanceLock::Claim claim = InstanceLock::Take(path);
        const char held = claim.lock ? 'y' : 'n';
        (void)!::write(ready[1], &held, 1);
        ::pause();
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    EXPECT_TRUE(InstanceLock::Take(path).heldElsewhere);

    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);

    EXPECT_NE(InstanceLock::Take(path).lock, nullptr);
}

struct LeftOverCase {
    friend void PrintTo(const LeftOverCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    void (*make)(const std::string& path);
};

class LeftOverLockFileTest : public testing::TestWithParam<LeftOverCase> {};

// What is left at the lock's name stays there untouched; where it can hold no lock, the lock in
// the runtime folder counts alone.
TEST_P(LeftOverLockFileTest, NeverBlocksAStart) {
    TempFolder folder;
    TempFolder runtime;
    const std::string path = folder / ".paylode.lock";
    GetParam().make(path);
    struct stat before {};
    ASSERT_EQ(::lstat(path.c_str(), &before), 0);

    const InstanceLock::Claim first = InstanceLock::Take({path, runtime / "paylode.lock"});
    EXPECT_NE(first.lock, nullptr);
    EXPECT_TRUE(InstanceLock::Take({path, runtime / "paylode.lock"}).heldElsewhere);

    struct stat after {};
    ASSERT_EQ(::lstat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftOverLockFileTest,
    testing::Values(
        LeftOverCase{"Empty", [](const std::string& p) { WriteText(p, ""); }},
        LeftOverCase{"Damaged", [](const std::string& p) { WriteText(p, "\x01\xff garbage\n"); }},
        LeftOverCase{"OfAProcessThatIsGone",
                     [](const std::string& p) { WriteText(p, "1\nPaylode\nhost\n"); }},
        LeftOverCase{"OfThisVeryProcess",
                     [](const std::string& p) { WriteText(p, std::to_string(::getpid()) + "\n"); }},
        LeftOverCase{"Pipe", [](const std::string& p) { ::mkfifo(p.c_str(), 0666); }},
        LeftOverCase{"LinkToNowhere", [](const std::string& p) { ::symlink("/nonexistent/x", p.c_str()); }}),
    test::CaseName());

TEST(InstanceLockTest, AnUnreadableLockFileNeverBlocksAStart) {
    TempFolder folder;
    TempFolder runtime;
    ::chmod(folder.Path().c_str(), 0777);
    ::chmod(runtime.Path().c_str(), 0777);
    const std::string path = folder / ".paylode.lock";
    WriteText(path, "123\n");
    ::chmod(path.c_str(), 0);

    EXPECT_TRUE(test::RunAsOtherUser([&] {
        const InstanceLock::Claim first = InstanceLock::Take({path, runtime / "paylode.lock"});
        return first.lock != nullptr && InstanceLock::Take({path, runtime / "paylode.lock"}).heldElsewhere;
    }));
    EXPECT_EQ(test::ReadText(path), "123\n");
}

TEST(InstanceLockTest, ALockThatCannotBeMadeLetsTheProgramStart) {
    TempFolder folder;
    ::mkdir((folder / ".paylode.lock").c_str(), 0777);
    const InstanceLock::Claim claim = InstanceLock::Take(folder / ".paylode.lock");
    EXPECT_FALSE(claim.heldElsewhere);
    EXPECT_EQ(claim.failure, folder / ".paylode.lock" + ": Is a directory");
}

// A lock file this user can read but not write is locked where it is: replacing it would let two
// starts at once each lock a file of their own.
TEST(InstanceLockTest, AReadOnlyLockFileIsLockedInPlace) {
    TempFolder folder;
    ::chmod(folder.Path().c_str(), 0777);
    const std::string path = folder / ".paylode.lock";
    WriteText(path, "123\n");
    ::chmod(path.c_str(), 0444);
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    EXPECT_TRUE(test::RunAsOtherUser([&path] {
        const InstanceLock::Claim first = InstanceLock::Take(path);
        return first.lock != nullptr && InstanceLock::Take(path).heldElsewhere;
    }));

    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

// A data folder on a read-only file system, or of another account: an existing lock file there
// still locks, and without one the runtime folder's lock keeps the second start out.
TEST(InstanceLockTest, AReadOnlyDataFolderIsStillOneInstance) {
    TempFolder folder;
    TempFolder runtime;
    ::chmod(runtime.Path().c_str(), 0777);
    const std::string withFile = folder / "with";
    const std::string without = folder / "without";
    ::mkdir(withFile.c_str(), 0755);
    ::mkdir(without.c_str(), 0755);
    WriteText(withFile + "/.paylode.lock", "");
    ::chmod((withFile + "/.paylode.lock").c_str(), 0644);
    ::chmod(folder.Path().c_str(), 0755);
    if (::geteuid() != 0) {
        ::chmod(withFile.c_str(), 0555);
        ::chmod(without.c_str(), 0555);
    }

    EXPECT_TRUE(test::RunAsOtherUser([&] {
        const InstanceLock::Claim first = InstanceLock::Take(withFile + "/.paylode.lock");
        return first.lock != nullptr && InstanceLock::Take(withFile + "/.paylode.lock").heldElsewhere;
    }));
    EXPECT_TRUE(test::RunAsOtherUser([&] {
        const std::vector<std::string> paths{without + "/.paylode.lock", runtime / "paylode.lock"};
        const InstanceLock::Claim first = InstanceLock::Take(paths);
        return first.lock != nullptr && InstanceLock::Take(paths).heldElsewhere;
    }));
    EXPECT_FALSE(CheckFileExists(without + "/.paylode.lock"));
}

// Two starts at once: the lock held by a running instance is the first one met, so the second
// start gives way before it takes any lock that could refuse the first.
TEST(InstanceLockTest, TheSecondClaimLeavesEveryLockToTheFirst) {
    TempFolder folder;
    const std::vector<std::string> paths{folder / "data.lock", folder / "runtime.lock"};
    const InstanceLock::Claim first = InstanceLock::Take(paths);
    ASSERT_NE(first.lock, nullptr);
    EXPECT_TRUE(InstanceLock::Take(paths).heldElsewhere);
    EXPECT_TRUE(InstanceLock::Take(folder / "runtime.lock").heldElsewhere);
}

}  // namespace
}  // namespace paylode
