#include "platform/InstanceLock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ostream>
#include <string>

#include "OtherUser.h"
#include "TempFolder.h"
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

TEST_P(LeftOverLockFileTest, NeverBlocksAStart) {
    TempFolder folder;
    const std::string path = folder / ".paylode.lock";
    GetParam().make(path);
    EXPECT_NE(InstanceLock::Take(path).lock, nullptr);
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
    ::chmod(folder.Path().c_str(), 0777);
    const std::string path = folder / ".paylode.lock";
    WriteText(path, "123\n");
    ::chmod(path.c_str(), 0);

    EXPECT_TRUE(test::RunAsOtherUser([&path] { return InstanceLock::Take(path).lock != nullptr; }));
}

TEST(InstanceLockTest, ALockThatCannotBeMadeLetsTheProgramStart) {
    TempFolder folder;
    ::mkdir((folder / ".paylode.lock").c_str(), 0777);
    const InstanceLock::Claim claim = InstanceLock::Take(folder / ".paylode.lock");
    EXPECT_FALSE(claim.heldElsewhere);
}

}  // namespace
}  // namespace paylode
