/*
 * Checks how list files ending in .pyl beside the program reach the user's data folder. They are
 * moved when the program folder is the user's own and copied otherwise, each with a _sys.bkp
 * backup, and a list the user already has is kept. Each test builds a program folder and a data
 * folder under a fresh temporary root, then reads the results back as sorted file names and file
 * contents. Failures come back as message strings, one per file or a single one for a data folder
 * that takes nothing, and the remaining lists still go ahead. SetUpDataFolder and MayMoveListFiles
 * decide where the data folder lies and whether the lists may move.
 */
#include "files/DataFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "../platform/OtherUser.h"
#include "../platform/TempFolder.h"
#include "platform/FileSystem.h"

namespace paylode {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

class DataFolderTest : public testing::Test {
protected:
    // Both folders are made before each test; the 0777 mode is narrowed by the process umask.
    void SetUp() override {
        ::mkdir(program().c_str(), 0777);
        ::mkdir(data().c_str(), 0777);
    }
    std::string program() const { return root_ / "program"; }
    std::string data() const { return root_ / "data"; }
    std::string InProgram(const std::string& name) const { return program() + "/" + name; }
    std::string InData(const std::string& name) const { return data() + "/" + name; }
    // Sorted so that the checks do not depend on the order the folder listing returns.
    std::vector<std::string> Names(const std::string& folder) const {
        std::vector<std::string> names = FileSystem::FolderFileNames(folder);
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder root_;
};

TEST_F(DataFolderTest, InstalledListsMoveWithTheirBackups) {
    WriteText(InProgram("a.pyl"), "list a");
    WriteText(InProgram("b.pyl"), "list b");
    WriteText(InProgram("Overview.rtf"), "help");

    EXPECT_TRUE(DataFolder::MoveListFilesToDataFolder(program(), data(), true).empty());

    // Each list gets a backup that holds its installed bytes, and files not ending in .pyl stay
    // where they are.
    EXPECT_EQ(Names(data()), (std::vector<std::string>{"a.pyl", "a_sys.bkp", "b.pyl", "b_sys.bkp"}));
    EXPECT_EQ(ReadText(InData("b_sys.bkp")), "list b");
    EXPECT_EQ(Names(program()), std::vector<std::string>{"Overview.rtf"});
}

TEST_F(DataFolderTest, OneInstalledListMovesLikeAny) {
    WriteText(InProgram("Sample.pyl"), "sample");
    EXPECT_TRUE(DataFolder::MoveListFilesToDataFolder(program(), data(), true).empty());
    EXPECT_EQ(Names(data()), (std::vector<std::string>{"Sample.pyl", "Sample_sys.bkp"}));
    EXPECT_TRUE(Names(program()).empty());
}

TEST_F(DataFolderTest, TheUsersListOfTheSameNameIsNeverReplaced) {
    WriteText(InProgram("a.pyl"), "installed");
    WriteText(InData("a.pyl"), "the user's list");
    WriteText(InData("a_sys.bkp"), "older backup");

    EXPECT_TRUE(DataFolder::MoveListFilesToDataFolder(program(), data(), true).empty());

    // The user's list is kept, but the backup is replaced with the installed list, and the
    // installed file still leaves the program folder.
    EXPECT_EQ(ReadText(InData("a.pyl")), "the user's list");
    EXPECT_EQ(ReadText(InData("a_sys.bkp")), "installed");
    EXPECT_FALSE(CheckFileExists(InProgram("a.pyl")));
}

TEST_F(DataFolderTest, OnlyNamesEndingInLowerCasePylAreTaken) {
    WriteText(InProgram("A.PYL"), "upper");
    WriteText(InProgram("List.Pyl"), "mixed");
    WriteText(InProgram("listpyl"), "no dot");

    EXPECT_TRUE(DataFolder::MoveListFilesToDataFolder(program(), data(), true).empty());

    // The ending is matched case-sensitively, so A.PYL and List.Pyl stay; listpyl has no dot but
    // still ends in pyl and is taken.
    EXPECT_EQ(Names(program()), (std::vector<std::string>{"A.PYL", "List.Pyl"}));
    EXPECT_EQ(Names(data()), (std::vector<std::string>{"lis_sys.bkp", "listpyl"}));
}

TEST_F(DataFolderTest, AFailedCopyIsShownAndTheMoveGoesOn) {
    WriteText(InProgram("a.pyl"), "list a");
    ::mkdir(InData("a_sys.bkp").c_str(), 0777);  // the backup's name is taken by a folder

    // A folder sitting on the backup's name makes the copy fail. The message starts with the fixed
    // lead and ends with a space and the source path, and the list itself still reaches the data
    // folder.
    const std::vector<std::string> messages = DataFolder::MoveListFilesToDataFolder(program(), data(), true);

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("error copying file : ", 0), 0u);
    EXPECT_EQ(messages[0].substr(messages[0].size() - InProgram("a.pyl").size() - 1),
              " " + InProgram("a.pyl"));
    EXPECT_EQ(ReadText(InData("a.pyl")), "list a");
}

// The installed list may only go where a copy of it is known to be: with the user's list of that
// name staying and no backup made, it stays beside the program, and the message says why in words.
TEST_F(DataFolderTest, AnInstalledListWithoutACopyInTheDataFolderStaysWhereItIs) {
    WriteText(InProgram("Mine.pyl"), "installed list");
    WriteText(InData("Mine.pyl"), "the user's list");
    ::mkdir(InData("Mine_sys.bkp").c_str(), 0777);

    const std::vector<std::string> messages = DataFolder::MoveListFilesToDataFolder(program(), data(), true);

    EXPECT_EQ(ReadText(InProgram("Mine.pyl")), "installed list");
    EXPECT_EQ(ReadText(InData("Mine.pyl")), "the user's list");
    ASSERT_EQ(messages.size(), 1u);
    // The message joins the system's error text, the failing target in parentheses and what became
    // of the source.
    EXPECT_EQ(messages[0], "error copying file : Is a directory (" + InData("Mine_sys.bkp") +
                               "); left in place: " + InProgram("Mine.pyl"));
}

// The data folder's list of that name holding the same bytes is a known copy: the installed list
// goes, and only its backup is missed.
TEST_F(DataFolderTest, AnInstalledListGoesWhenTheDataFolderHoldsTheSameBytes) {
    WriteText(InProgram("Mine.pyl"), "installed list");
    WriteText(InData("Mine.pyl"), "installed list");
    ::mkdir(InData("Mine_sys.bkp").c_str(), 0777);

    // Because the bytes match, the source may go, and the message says only that no backup was
    // made.
    EXPECT_EQ(DataFolder::MoveListFilesToDataFolder(program(), data(), true),
              std::vector<std::string>{"error copying file : Is a directory (" + InData("Mine_sys.bkp") +
                                       "); no backup of: " + InProgram("Mine.pyl")});

    EXPECT_FALSE(CheckFileExists(InProgram("Mine.pyl")));
    EXPECT_EQ(ReadText(InData("Mine.pyl")), "installed list");
}

// A data folder that takes no file (a read-only file system, a folder of another user's) is one
// message for all the lists, in words, and every list stays beside the program.
TEST_F(DataFolderTest, AnUnwritableDataFolderIsToldOnceAndMovesNothing) {
    ::chmod(root_.Path().c_str(), 0755);
    ::chmod(program().c_str(), 0777);
    WriteText(InProgram("a.pyl"), "list a");
    WriteText(InProgram("b.pyl"), "list b");
    ::chmod(InProgram("a.pyl").c_str(), 0666);
    ::chmod(InProgram("b.pyl").c_str(), 0666);
    ::chmod(data().c_str(), 0555);

    // Both modes are tried, and neither may copy a file, because the data folder has mode 0555 and
    // the call runs as another user. The root, the program folder and its lists were opened up to
    // that user beforehand.
    for (const bool mayMove : {true, false}) {
        SCOPED_TRACE(mayMove ? "moved" : "copied");
        // The comparison is made inside the lambda, and its result is what RunAsOtherUser hands
        // back to be checked.
        EXPECT_TRUE(test::RunAsOtherUser([this, mayMove] {
            const std::vector<std::string> messages =
                DataFolder::MoveListFilesToDataFolder(program(), data(), mayMove);
            return messages == std::vector<std::string>{"error copying file : Permission denied (" + data() +
                                                        "); the lists stay in: " + program()};
        }));
        EXPECT_EQ(Names(program()), (std::vector<std::string>{"a.pyl", "b.pyl"}));
        EXPECT_TRUE(Names(data()).empty());
    }
}

// A system-wide install: the program folder cannot be written, so the lists are copied, and a
// later start neither fails nor repeats anything.
TEST_F(DataFolderTest, UnwritableProgramFolderIsCopiedFromOnce) {
    WriteText(InProgram("a.pyl"), "list a");
    WriteText(InProgram("b.pyl"), "list b");

    // Passing false forbids moving, so the lists are copied and stay beside the program.
    EXPECT_TRUE(DataFolder::MoveListFilesToDataFolder(program(), data(), false).empty());

    EXPECT_EQ(Names(program()), (std::vector<std::string>{"a.pyl", "b.pyl"}));
    EXPECT_EQ(Names(data()), (std::vector<std::string>{"a.pyl", "a_sys.bkp", "b.pyl", "b_sys.bkp"}));

    WriteText(InData("a.pyl"), "the user's changes");
    ASSERT_EQ(std::remove(InData("b.pyl").c_str()), 0);
    // A second start keeps the user's edited a.pyl and does not bring back the removed b.pyl.
    EXPECT_TRUE(DataFolder::MoveListFilesToDataFolder(program(), data(), false).empty());

    EXPECT_EQ(ReadText(InData("a.pyl")), "the user's changes");
    EXPECT_FALSE(CheckFileExists(InData("b.pyl")));

    WriteText(InProgram("a.pyl"), "a newer installed list");
    // A changed installed list reaches only the backup; the user's list is left as it is.
    EXPECT_TRUE(DataFolder::MoveListFilesToDataFolder(program(), data(), false).empty());
    EXPECT_EQ(ReadText(InData("a_sys.bkp")), "a newer installed list");
    EXPECT_EQ(ReadText(InData("a.pyl")), "the user's changes");
}

TEST_F(DataFolderTest, SetUpMakesTheDataFolderAndMovesTheLists) {
    WriteText(InProgram("a.pyl"), "list a");
    const std::string localData = root_ / "home/.local/share";

    // With no development folders given, the data folder is made as Paylode under localData, and
    // the lists are kept in it too.
    const DataFolderSetup setup = DataFolder::SetUpDataFolder(program(), localData, {});

    EXPECT_EQ(setup.dataFolder, localData + "/Paylode");
    EXPECT_EQ(setup.listFolder, localData + "/Paylode");
    EXPECT_TRUE(setup.messages.empty());
    EXPECT_EQ(Names(setup.dataFolder), (std::vector<std::string>{"a.pyl", "a_sys.bkp"}));
}

TEST_F(DataFolderTest, DevelopmentFolderKeepsEverythingInPlace) {
    WriteText(InProgram("a.pyl"), "list a");
    const std::string localData = root_ / "local";

    // When the program folder is among the development folders, it serves as the data folder, the
    // list folder is empty, and nothing is made or moved.
    const DataFolderSetup setup =
        DataFolder::SetUpDataFolder(program(), localData, {"/elsewhere", program()});

    EXPECT_EQ(setup.dataFolder, program());
    EXPECT_EQ(setup.listFolder, "");
    EXPECT_FALSE(FileSystem::FolderExists(localData));
    EXPECT_EQ(Names(program()), std::vector<std::string>{"a.pyl"});
}

// Moving the lists out of an installed program's folder would break its package for every user.
struct MoveCase {
    const char* name;
    const char* programFolder;
    bool writable;
    bool root;
    bool mayMove;
};

class MayMoveListFilesTest : public testing::TestWithParam<MoveCase> {};

TEST_P(MayMoveListFilesTest, MovesOnlyOutOfTheUsersOwnFolder) {
    const MoveCase& c = GetParam();
    EXPECT_EQ(DataFolder::MayMoveListFiles(c.programFolder, c.writable, c.root), c.mayMove);
}

// Moving needs a writable folder, a user other than root and a path outside /usr and /opt. A home
// path with a usr folder inside it may still move, so these prefixes are matched only at the start
// of the path.
INSTANTIATE_TEST_SUITE_P(
    Folders, MayMoveListFilesTest,
    testing::Values(MoveCase{"UsersOwnFolder", "/home/ann/paylode", true, false, true},
                    MoveCase{"UsersOwnFolderRunByRoot", "/home/ann/paylode", true, true, false},
                    MoveCase{"PackageFolderRunByRoot", "/usr/lib/paylode", true, true, false},
                    MoveCase{"PackageFolder", "/usr/lib/paylode", false, false, false},
                    MoveCase{"LocalInstallTheUserCanWrite", "/usr/local/lib/paylode", true, false, false},
                    MoveCase{"OptFolderTheUserCanWrite", "/opt/paylode", true, false, false},
                    MoveCase{"ReadOnlyFolder", "/home/ann/paylode", false, false, false},
                    MoveCase{"FolderNamedLikeUsr", "/home/ann/usr/paylode", true, false, true}),
    [](const testing::TestParamInfo<MoveCase>& tested) { return std::string(tested.param.name); });

// As root (CI runs so), a start from a folder root can write still leaves the lists in place.
TEST_F(DataFolderTest, SetUpCopiesTheListsWhenTheyMayNotMove) {
    WriteText(InProgram("a.pyl"), "list a");
    const std::string localData = root_ / "home/.local/share";

    // The skip comes after the list is written but before SetUpDataFolder; without root, the
    // user's own folder would let the list move.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root: a user's own folder lets the lists move";
    }
    const DataFolderSetup setup = DataFolder::SetUpDataFolder(program(), localData, {});

    EXPECT_EQ(Names(setup.dataFolder), (std::vector<std::string>{"a.pyl", "a_sys.bkp"}));
    EXPECT_EQ(Names(program()), std::vector<std::string>{"a.pyl"});
    EXPECT_EQ(ReadText(InProgram("a.pyl")), "list a");
}

TEST(FolderWritableTest, TriesToCreateAFile) {
    TempFolder folder;
    // FolderWritable answers by creating a file, and the empty listing afterwards shows that it
    // removes the file again; /proc takes no new file.
    EXPECT_TRUE(FileSystem::FolderWritable(folder.Path()));
    EXPECT_FALSE(FileSystem::FolderWritable("/proc"));
    EXPECT_EQ(FileSystem::FolderFileNames(folder.Path()).size(), 0u);
}

}  // namespace
}  // namespace paylode
