/*
 * Tests the Archive zip wrapper end to end. Members round-trip through bytes and files, AddMembers
 * replaces a member of the same name in place or creates a missing file, and ExtractMember reads
 * one member. Failed saves must leave the old file byte for byte. Helpers build a small two-member
 * archive, serialize it and patch raw zip bytes to forge duplicate names or false size fields. The
 * hostile cases feed damaged, oversized or malformed bytes to FromBytes under given limits and
 * require a failure with a description, while the target archive keeps the members it held before.
 */
#include <ostream>
#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "FileSizeLimit.h"
#include "TempFolder.h"
#include "platform/FileSystem.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

// Serializes the archive, recording a failed serialization as a test failure but still returning
// whatever bytes were produced.
std::string Bytes(const Archive& archive) {
    std::string bytes;
    EXPECT_TRUE(archive.ToBytes(bytes).IsOk());
    return bytes;
}

// Two small members in a fixed order; the round-trip tests expect the names back in the order they
// were set.
Archive ListArchive() {
    Archive archive;
    archive.SetMember("debtlist.tmp", "{\"rows\":[]}");
    archive.SetMember("name012.tmp", "{\"names\":[]}");
    return archive;
}

// Replaces every occurrence of `from` by `to` (same length): names sit in the local and the
// central headers, and their checksums do not cover them.
std::string Patched(std::string bytes, const std::string& from, const std::string& to) {
    for (std::size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + 1)) {
        // Replacing to.size() bytes overwrites exactly that many, so the length and every offset
        // stay the same; from and to must be of equal length.
        bytes.replace(at, to.size(), to);
    }
    return bytes;
}

// Stores value lowest byte first, as zip headers hold numbers; 100 becomes the bytes 64 00 00 00
// in hex.
void PutUint32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// Makes both headers of the first entry declare `size` unpacked bytes.
std::string WithDeclaredSize(std::string bytes, std::uint32_t size) {
    // The uncompressed size sits 22 bytes into a local header and 24 bytes into a central
    // directory header; find locates the first of each, which belong to the first entry.
    PutUint32(bytes, bytes.find("PK\x03\x04") + 22, size);
    PutUint32(bytes, bytes.find("PK\x01\x02") + 24, size);
    return bytes;
}

TEST(ArchiveTest, MembersComeBackAsTheyWereWritten) {
    Archive archive = ListArchive();
    // Eight bytes holding an embedded NUL and a high byte, built with an explicit length so the
    // NUL does not end the string.
    archive.SetMember("debtopt.tmp", std::string("\0binary\xff", 8));

    Archive read;
    ASSERT_TRUE(Archive::FromBytes(Bytes(archive), Archive::Limits{}, read).IsOk());

    EXPECT_EQ(read.MemberNames(), (std::vector<std::string>{"debtlist.tmp", "name012.tmp", "debtopt.tmp"}));
    EXPECT_EQ(*read.Member("debtlist.tmp"), "{\"rows\":[]}");
    EXPECT_EQ(*read.Member("debtopt.tmp"), std::string("\0binary\xff", 8));
    // A missing member is a null pointer, not an empty string.
    EXPECT_EQ(read.Member("missing.tmp"), nullptr);
}

TEST(ArchiveTest, AddingAMemberReplacesOneOfTheSameNameAndKeepsTheOthers) {
    TempFolder folder;
    Archive archive = ListArchive();
    archive.SetMember("debtopt.tmp", "options");
    ASSERT_TRUE(archive.WriteFile(folder / "list.pyl", Archive::Limits{}).IsOk());

    // Replacing debtlist.tmp must keep its place in the member order and leave the other two
    // members as they were.
    ASSERT_TRUE(
        Archive::AddMembers(folder / "list.pyl", {{"debtlist.tmp", "new table"}}, Archive::Limits{}).IsOk());

    Archive read;
    ASSERT_TRUE(Archive::ReadFile(folder / "list.pyl", Archive::Limits{}, read).IsOk());
    EXPECT_EQ(read.MemberNames(), (std::vector<std::string>{"debtlist.tmp", "name012.tmp", "debtopt.tmp"}));
    EXPECT_EQ(*read.Member("debtlist.tmp"), "new table");
    EXPECT_EQ(*read.Member("debtopt.tmp"), "options");
    std::string extracted;
    ASSERT_TRUE(
        Archive::ExtractMember(folder / "list.pyl", "name012.tmp", Archive::Limits{}, extracted).IsOk());
    EXPECT_EQ(extracted, "{\"names\":[]}");
    // Extracting a member the archive doesn't hold fails.
    EXPECT_TRUE(
        Archive::ExtractMember(folder / "list.pyl", "other.tmp", Archive::Limits{}, extracted).Failed());
}

TEST(ArchiveTest, AddingToAMissingFileMakesANewArchive) {
    TempFolder folder;
    ASSERT_TRUE(Archive::AddMembers(folder / "new.pyl", {{"debtopt.tmp", "o"}}, Archive::Limits{}).IsOk());
    std::string extracted;
    ASSERT_TRUE(
        Archive::ExtractMember(folder / "new.pyl", "debtopt.tmp", Archive::Limits{}, extracted).IsOk());
    EXPECT_EQ(extracted, "o");
}

TEST(ArchiveTest, AddingToAFileThatIsNoArchiveLeavesIt) {
    TempFolder folder;
    WriteText(folder / "letter.pyl", "Dear reader");

    EXPECT_TRUE(
        Archive::AddMembers(folder / "letter.pyl", {{"debtlist.tmp", "x"}}, Archive::Limits{}).Failed());
    EXPECT_EQ(ReadText(folder / "letter.pyl"), "Dear reader");
}

TEST(ArchiveTest, FailedSaveLeavesTheOldFileByteForByte) {
    TempFolder folder;
    ASSERT_TRUE(ListArchive().WriteFile(folder / "list.pyl", Archive::Limits{}).IsOk());
    const std::string old = ReadText(folder / "list.pyl");
    // 200000 bytes that don't compress well, so the new archive cannot fit under the size limit.
    std::string random(200000, '\0');
    for (std::size_t i = 0; i < random.size(); ++i) {
        random[i] = static_cast<char>((i * 2654435761u) >> 13);  // does not compress away
    }

    Result saved = Result::Ok();
    {
        // Only the save runs within the limit's scope, and the limit is 1000 bytes more than the
        // old file, so the large new member makes the save fail.
        const test::FileSizeLimit limit(old.size() + 1000);
        saved = Archive::AddMembers(folder / "list.pyl", {{"debtlist.tmp", random}}, Archive::Limits{});
    }

    EXPECT_TRUE(saved.Failed());
    EXPECT_EQ(ReadText(folder / "list.pyl"), old);
    // No temporary file is left beside the original after the failure.
    EXPECT_EQ(FileSystem::FolderFileNames(folder.Path()), std::vector<std::string>{"list.pyl"});
}

TEST(ArchiveTest, SaveIntoAFolderThatIsAFileFails) {
    TempFolder folder;
    WriteText(folder / "plain", "a file");
    // Treating a plain file as a folder fails and leaves that file unchanged.
    EXPECT_TRUE(ListArchive().WriteFile(folder / "plain/list.pyl", Archive::Limits{}).Failed());
    EXPECT_EQ(ReadText(folder / "plain"), "a file");
}

struct HostileCase {
    // PrintTo lets gtest print a failing case by its name.
    friend void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    // Builds the case's bytes, so each archive is made only when its test runs.
    std::string (*bytes)();
    Archive::Limits limits;
};

class HostileArchiveTest : public testing::TestWithParam<HostileCase> {};

// libzip's own words for two entries of one name are "File already exists".
TEST(ArchiveTest, TwoMembersOfOneNameAreNamed) {
    Archive archive;
    archive.SetMember("debtlist.tmp", "first");
    // debtlist.tmx is as long as debtlist.tmp, so Patched can rename it in place and leave two
    // entries with one name.
    archive.SetMember("debtlist.tmx", "second");
    Archive read;

    const Result result =
        Archive::FromBytes(Patched(Bytes(archive), "debtlist.tmx", "debtlist.tmp"), {}, read);

    ASSERT_TRUE(result.Failed());
    // The description names the duplicated member.
    EXPECT_EQ(result.Description(), "the archive holds two members named debtlist.tmp");
}

// What a limit would refuse on reading is not written at all.
TEST(ArchiveTest, AnArchiveThatWouldNotOpenAgainIsNotWritten) {
    TempFolder folder;
    WriteText(folder / "list.pyl", "old");
    Archive archive;
    archive.SetMember("debtlist.tmp", std::string(2000, 'x'));
    Archive::Limits limits;
    // A 2000-byte member breaks a 1000-byte member limit, so the write is refused and the old file
    // is left alone.
    limits.maxMemberBytes = 1000;

    const Result written = archive.WriteFile(folder / "list.pyl", limits);

    ASSERT_TRUE(written.Failed());
    EXPECT_EQ(written.Description(), "it would not open again (a member is too large)");
    EXPECT_EQ(ReadText(folder / "list.pyl"), "old");
}

TEST_P(HostileArchiveTest, IsRefusedAndChangesNothing) {
    Archive archive;
    archive.SetMember("kept.tmp", "kept");

    // The archive already holds kept.tmp, so the test can see that a refused read left it as it
    // was.
    const Result read = Archive::FromBytes(GetParam().bytes(), GetParam().limits, archive);

    EXPECT_TRUE(read.Failed());
    EXPECT_FALSE(read.Description().empty());
    EXPECT_EQ(archive.MemberNames(), std::vector<std::string>{"kept.tmp"});
}

// One member may hold 1 MiB (1u << 20), and all members together 1.5 MiB (3u << 19 is 1572864
// bytes).
Archive::Limits Small() {
    Archive::Limits limits;
    limits.maxMemberBytes = 1u << 20;
    limits.maxTotalBytes = 3u << 19;
    return limits;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileArchiveTest,
    testing::Values(HostileCase{"Empty", [] { return std::string(); }, {}},
                    HostileCase{"PlainText", [] { return std::string("debtlist.tmp\tname012.tmp\n"); }, {}},
                    HostileCase{"Truncated",
                                [] {
                                    const std::string bytes = Bytes(ListArchive());
                                    // Dropping the last 10 bytes cuts into the
                                    // end-of-central-directory record that closes every zip.
                                    return bytes.substr(0, bytes.size() - 10);
                                },
                                {}},
                    HostileCase{"DamagedData",
                                [] {
                                    Archive archive;
                                    archive.SetMember("debtlist.tmp", std::string(5000, 'a') + "tail");
                                    std::string bytes = Bytes(archive);
                                    bytes[bytes.find("debtlist.tmp") + 20] ^= 0x55;  // inside the packed data
                                    return bytes;
                                },
                                {}},
                    HostileCase{"DuplicateNames",
                                [] {
                                    Archive archive;
                                    archive.SetMember("debtlist.tmp", "first");
                                    archive.SetMember("debtlist.tmx", "second");
                                    return Patched(Bytes(archive), "debtlist.tmx", "debtlist.tmp");
                                },
                                {}},
                    HostileCase{"Folder",
                                [] {
                                    Archive archive;
                                    // A name that ends in a slash is a folder entry, which reading
                                    // refuses.
                                    archive.SetMember("debtlist.tmp/", "");
                                    return Bytes(archive);
                                },
                                {}},
                    HostileCase{"TooManyEntries",
                                [] {
                                    Archive archive;
                                    // 17 members are refused under default limits, so the default
                                    // entry limit must be below 17.
                                    for (int i = 0; i < 17; ++i) {
                                        archive.SetMember("m" + std::to_string(i), "x");
                                    }
                                    return Bytes(archive);
                                },
                                {}},
                    // A small file that unpacks to more than a member may hold.
                    HostileCase{"MemberTooLarge",
                                [] {
                                    Archive archive;
                                    // One byte over the 1 MiB member limit of Small(); zeros pack
                                    // well, so the file itself stays small.
                                    archive.SetMember("debtlist.tmp", std::string((1u << 20) + 1, '0'));
                                    return Bytes(archive);
                                },
                                Small()},
                    // The entry claims to be tiny; the bytes that come out are what is counted.
                    HostileCase{"DeclaredSizeLies",
                                [] {
                                    Archive archive;
                                    // 2 MiB of zeros while both headers claim 100 bytes; only
                                    // counting the bytes actually unpacked catches it against the
                                    // 1 MiB member limit.
                                    archive.SetMember("debtlist.tmp", std::string(2u << 20, '0'));
                                    return WithDeclaredSize(Bytes(archive), 100);
                                },
                                Small()},
                    HostileCase{"MembersTogetherTooLarge",
                                [] {
                                    Archive archive;
                                    // Each member is exactly 1 MiB, within the member limit, but
                                    // together they make 2 MiB, over the 1.5 MiB total.
                                    archive.SetMember("a", std::string(1u << 20, '0'));
                                    archive.SetMember("b", std::string(1u << 20, '0'));
                                    return Bytes(archive);
                                },
                                Small()},
                    HostileCase{"FileTooLarge", [] { return Bytes(ListArchive()); },
                                [] {
                                    Archive::Limits limits;
                                    // A 100-byte cap on the archive file itself, smaller than even
                                    // the two-member list archive.
                                    limits.maxArchiveBytes = 100;
                                    return limits;
                                }()}),
    test::CaseName());

}  // namespace
}  // namespace paylode
