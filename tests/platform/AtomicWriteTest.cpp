// How a save replaces a user's file: through links, never onto what is no file, never over a
// read-only file, with any legal name, keeping the file's permissions and leaving nothing behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "OtherUser.h"
#include "SmallDisk.h"
#include "TempFolder.h"
#include "platform/FileSystem.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool IsLink(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

TEST(AtomicWriteTest, WritesThroughLinksToTheFinalTargetAndKeepsTheLinks) {
    TempFolder folder;
    ::mkdir((folder / "real").c_str(), 0777);
    WriteText(folder / "real/list.pyl", "old list");
    ::symlink("real/list.pyl", (folder / "relative.pyl").c_str());
    ::symlink((folder / "relative.pyl").c_str(), (folder / "chain.pyl").c_str());

    ASSERT_TRUE(FileSystem::WriteFileAtomically(folder / "chain.pyl", "new list").IsOk());

    EXPECT_EQ(ReadText(folder / "real/list.pyl"), "new list");
    EXPECT_TRUE(IsLink(folder / "chain.pyl"));
    EXPECT_TRUE(IsLink(folder / "relative.pyl"));
    EXPECT_EQ(Entries(folder / "real"), std::vector<std::string>{"list.pyl"});
}

TEST(AtomicWriteTest, ALinkToAMissingFileCreatesItsTarget) {
    TempFolder folder;
    ::symlink("target.pyl", (folder / "link.pyl").c_str());

    ASSERT_TRUE(FileSystem::WriteFileAtomically(folder / "link.pyl", "new list").IsOk());

    EXPECT_TRUE(IsLink(folder / "link.pyl"));
    EXPECT_EQ(ReadText(folder / "target.pyl"), "new list");
}

TEST(AtomicWriteTest, ALinkLoopIsRefused) {
    TempFolder folder;
    ::symlink("b.pyl", (folder / "a.pyl").c_str());
    ::symlink("a.pyl", (folder / "b.pyl").c_str());

    EXPECT_TRUE(FileSystem::WriteFileAtomically(folder / "a.pyl", "x").Failed());
    EXPECT_TRUE(IsLink(folder / "a.pyl"));
}

// What stands at the target and must be left alone; nothing when it cannot be made here.
struct OddTargetCase {
    friend void PrintTo(const OddTargetCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    std::function<bool(const std::string& path)> make;
    mode_t type;
    std::string description;
};

class OddTargetTest : public testing::TestWithParam<OddTargetCase> {};

TEST_P(OddTargetTest, IsRefusedAndLeftAlone) {
    TempFolder folder;
    const std::string path = folder / "list.pyl";
    if (!GetParam().make(path)) {
        GTEST_SKIP() << "a device node can only be made by root";
    }
    ::symlink("list.pyl", (folder / "link.pyl").c_str());

    for (const std::string& target : {path, folder / "link.pyl"}) {
        const Result written = FileSystem::WriteFileAtomically(target, "a list");
        ASSERT_TRUE(written.Failed()) << target;
        EXPECT_EQ(written.Description(), GetParam().description);
    }
    struct stat info {};
    ASSERT_EQ(::lstat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & S_IFMT, GetParam().type);
    EXPECT_EQ(Entries(folder.Path()), (std::vector<std::string>{"link.pyl", "list.pyl"}));
}

const std::string kNotAFile = "it is not a file but a pipe, a device or a socket";

INSTANTIATE_TEST_SUITE_P(
    Cases, OddTargetTest,
    testing::Values(OddTargetCase{"Folder",
                                  [](const std::string& p) { return ::mkdir(p.c_str(), 0777) == 0; }, S_IFDIR,
                                  "it is a folder"},
                    OddTargetCase{"Fifo", [](const std::string& p) { return ::mkfifo(p.c_str(), 0666) == 0; },
                                  S_IFIFO, kNotAFile},
                    // The node of /dev/full: a save as root once replaced the device itself.
                    OddTargetCase{"Device",
                                  [](const std::string& p) {
                                      return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;
                                  },
                                  S_IFCHR, kNotAFile},
                    OddTargetCase{"Socket",
                                  [](const std::string& p) {
                                      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                                      sockaddr_un address{};
                                      address.sun_family = AF_UNIX;
                                      p.copy(address.sun_path, sizeof address.sun_path - 1);
                                      const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address),
                                                                sizeof address) == 0;
                                      ::close(fd);
                                      return bound;
                                  },
                                  S_IFSOCK, kNotAFile}),
    test::CaseName());

TEST(AtomicWriteTest, AFileWithoutWriteBitsIsReadOnlyEvenForRoot) {
    TempFolder folder;
    WriteText(folder / "list.pyl", "old list");
    ::chmod((folder / "list.pyl").c_str(), 0444);

    const Result written = FileSystem::WriteFileAtomically(folder / "list.pyl", "new list");

    ASSERT_TRUE(written.Failed());
    EXPECT_EQ(written.Description(), "it is read-only");
    EXPECT_EQ(ReadText(folder / "list.pyl"), "old list");
    EXPECT_EQ(ModeOf(folder / "list.pyl"), 0444u);
}

// The folder lets the user replace the file, but the file itself is not the user's to write.
TEST(AtomicWriteTest, AFileTheUserMayNotWriteIsReadOnly) {
    TempFolder folder;
    ::chmod(folder.Path().c_str(), 0777);
    WriteText(folder / "list.pyl", "old list");
    ::chmod((folder / "list.pyl").c_str(), test::WritableButNotForOtherUser());
    const std::string path = folder / "list.pyl";

    EXPECT_TRUE(test::RunAsOtherUser([&path] {
        const Result written = FileSystem::WriteFileAtomically(path, "new list");
        return written.Failed() && written.Description() == "it is read-only";
    }));
    ::chmod(path.c_str(), 0644);
    EXPECT_EQ(ReadText(path), "old list");
}

TEST(AtomicWriteTest, TheNewFileKeepsTheOldFilesPermissions) {
    TempFolder folder;
    WriteText(folder / "list.pyl", "old list");
    ::chmod((folder / "list.pyl").c_str(), 0640);

    ASSERT_TRUE(FileSystem::WriteFileAtomically(folder / "list.pyl", "new list").IsOk());

    EXPECT_EQ(ModeOf(folder / "list.pyl"), 0640u);
}

TEST(AtomicWriteTest, ANewFileGetsTheUsualPermissions) {
    TempFolder folder;
    const mode_t mask = ::umask(022);

    const Result written = FileSystem::WriteFileAtomically(folder / "list.pyl", "new list");

    ::umask(mask);
    ASSERT_TRUE(written.IsOk());
    EXPECT_EQ(ModeOf(folder / "list.pyl"), 0644u);
}

// Any name the folder allows saves: the temporary name must not be longer than the target's.
TEST(AtomicWriteTest, TheLongestLegalNamesSave) {
    TempFolder folder;
    const std::string ascii = std::string(251, 'a') + ".pyl";
    std::string cjk;
    while (cjk.size() + 3 <= 251) {
        cjk += "\xE5\x80\xBA";  // 债, three bytes
    }
    cjk += ".pyl";
    for (const std::string& name : {ascii, cjk, std::string(248, 'b') + ".pyl"}) {
        ASSERT_LE(name.size(), 255u);
        WriteText(folder / name, "old list");
        ASSERT_TRUE(FileSystem::WriteFileAtomically(folder / name, "new list").IsOk()) << name.size();
        EXPECT_EQ(ReadText(folder / name), "new list");
    }
    EXPECT_EQ(Entries(folder.Path()).size(), 3u);
}

// A file named as a save names its temporary file for that very file.
std::string MakeTempFile(const std::string& folder, const std::string& content) {
    const std::string made = folder + "/made";
    WriteText(made, content);
    struct stat info {};
    EXPECT_EQ(::stat(made.c_str(), &info), 0);
    const std::string name = FileSystem::TemporaryName(info.st_ino);
    EXPECT_EQ(::rename(made.c_str(), (folder + "/" + name).c_str()), 0);
    return name;
}

// A save that died left its temporary file; the next save into the folder removes it, but never a
// temporary file that a running save holds, one that was only just made, or a file of the user's,
// whatever its name: only a file whose name was made for it is taken for a temporary file.
TEST(AtomicWriteTest, TheNextSaveRemovesStaleTemporaryFilesOnly) {
    TempFolder folder;
    const std::string dead = MakeTempFile(folder.Path(), "half a list");
    const std::string live = MakeTempFile(folder.Path(), "a list being written");
    const std::string fresh = MakeTempFile(folder.Path(), "");
    WriteText(folder / ".paylode-Dead01", "the user's, named as temporary files once were");
    WriteText(folder / ".paylode-notes.txt", "the user's");
    WriteText(folder / ".list.pyl.Ab3xYz", "not this program's name");
    // The user's copy of a temporary file: its name was made for another file.
    WriteText(folder / "copy", "the user's copy");
    const std::string copied = FileSystem::TemporaryName(1);
    ASSERT_EQ(::rename((folder / "copy").c_str(), (folder / copied).c_str()), 0);
    const int lock = ::open((folder / live).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);

    ASSERT_TRUE(FileSystem::WriteFileAtomically(folder / "list.pyl", "new list").IsOk());
    ::close(lock);

    std::vector<std::string> expected{
        ".list.pyl.Ab3xYz", ".paylode-Dead01", ".paylode-notes.txt", copied, fresh, live, "list.pyl"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(folder.Path()), expected) << dead << " should be gone";
}

// A user's own file beside a list, named like a temporary file of the program, outlives saves.
TEST(AtomicWriteTest, AUsersBackupBesideTheListSurvivesTheSave) {
    TempFolder folder;
    WriteText(folder / ".paylode-backup", "my own notes");
    WriteText(folder / "list.pyl", "old list");

    ASSERT_TRUE(FileSystem::WriteFileAtomically(folder / "list.pyl", "new list").IsOk());
    ASSERT_TRUE(FileSystem::WriteFileAtomically(folder / "list.pyl", "newer list").IsOk());

    EXPECT_EQ(ReadText(folder / ".paylode-backup"), "my own notes");
    EXPECT_EQ(Entries(folder.Path()), (std::vector<std::string>{".paylode-backup", "list.pyl"}));
}

TEST(AtomicWriteTest, ADiskThatFillsUpLeavesTheOldFileAndNothingElse) {
    const test::SmallDisk disk(64 * 1024);
    if (!disk.Mounted()) {
        GTEST_SKIP() << disk.SkipReason();
    }
    const std::string old(20000, 'o');
    WriteText(disk / "list.pyl", old);

    const Result written = FileSystem::WriteFileAtomically(disk / "list.pyl", std::string(60000, 'n'));

    ASSERT_TRUE(written.Failed());
    EXPECT_EQ(written.Description(), std::strerror(ENOSPC));
    EXPECT_EQ(ReadText(disk / "list.pyl"), old);
    EXPECT_EQ(Entries(disk.Path()), std::vector<std::string>{"list.pyl"});
    // With room again, the same save goes through.
    ASSERT_TRUE(FileSystem::WriteFileAtomically(disk / "list.pyl", std::string(30000, 'n')).IsOk());
    EXPECT_EQ(Entries(disk.Path()), std::vector<std::string>{"list.pyl"});
}

}  // namespace
}  // namespace paylode
