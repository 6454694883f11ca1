// What a save writes and over what: exactly the list's own members, never over another program's
// change unasked; and what opening something that is no list file says.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QAction>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "../files/DebtLists.h"
#include "ListFileCommandsFixture.h"
#include "files/ListFile.h"
#include "files/OptionsFile.h"
#include "platform/Archive.h"
#include "platform/FileSystem.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

using test::ReadText;
using test::WriteText;

// The options written into other lists, and expected back from them.
const SavedOptions kOptions{"3", "1", "5", "120"};

std::vector<std::string> MemberNames(const std::string& path) {
    Archive archive;
    // EXPECT rather than ASSERT lets the names still be compared when reading the archive fails.
    EXPECT_TRUE(Archive::ReadFile(path, ListFile::ArchiveLimits(), archive).IsOk());
    return archive.MemberNames();
}

// A list of another person's, with saved options and what-ifs, written as the program writes it.
void WriteOtherList(const std::string& path, const std::string& listName) {
    GridTable debts;
    test::MakeDebtList(debts, {{"Their card", "900", "30", "19.9"}});
    GridTable names;
    test::MakeNames(names, "5000", listName);
    PlanWhatIfs whatIfs;
    whatIfs.target = YearMonth{2031, 6};
    // The list is written with options and a what-if target, so that later checks can tell whether
    // these members survive.
    ASSERT_TRUE(ListFile::Save(path, debts, names, ListFile::Unreadable::Refuse,
                               OptionsFile::Member(kOptions), whatIfs)
                    .IsOk());
}

std::string ListNameIn(const std::string& path) {
    GridTable debts;
    GridTable names;
    EXPECT_TRUE(ListFile::Open(path, debts, names).IsOk());
    // The name comes from the names table after a full open.
    return ListFile::ListName(names);
}

TEST_F(ListFileCommandsTest, SaveAsOfAListWithOptionsToANewFileKeepsItsOptions) {
    SaveTwoDebtsAs("list.pyl");
    // The options are stored in list.pyl before Save As copies the list under a new name.
    ASSERT_TRUE(commands.SaveOptions(kOptions));

    dialogs.ExpectSaveFileName(Path("copy.pyl"));
    ExpectSaved(Path("copy.pyl"));
    Trigger(window.mnuSaveAs());

    // Save As to a new file carries the options into it.
    EXPECT_EQ(OptionsFile::Read(folder_ / "copy.pyl"), kOptions);
    EXPECT_EQ(commands.ReadOptions(), kOptions);
}

TEST_F(ListFileCommandsTest, SaveAsOverAnotherListLeavesNoneOfThatListsMembers) {
    WriteOtherList(folder_ / "theirs.pyl", "Theirs");
    // An extra member is added, which only the other list has.
    ASSERT_TRUE(
        Archive::AddMembers(folder_ / "theirs.pyl", {{"notes.txt", "theirs"}}, ListFile::ArchiveLimits())
            .IsOk());
    AddDebts(2);
    window.Text5()->setText(QStringLiteral("Mine"));

    dialogs.ExpectSaveFileName(Path("theirs.pyl"));
    dialogs.ExpectMessage(kOverwriteList, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes);
    ExpectSaved(Path("theirs.pyl"));
    Trigger(window.mnuSaveAs());

    // Only the debt and names members remain: the added member, the options and the what-ifs are
    // all gone.
    EXPECT_EQ(MemberNames(folder_ / "theirs.pyl"), (std::vector<std::string>{"debtlist.tmp", "name012.tmp"}));
    EXPECT_EQ(OptionsFile::Read(folder_ / "theirs.pyl"), std::nullopt);
    EXPECT_EQ(ListNameIn(folder_ / "theirs.pyl"), "Mine");
    // The commands hold no options either, because the list being saved had none.
    EXPECT_EQ(commands.ReadOptions(), std::nullopt);
}

// Opening a list brings its options along; a new list has none, so they are not saved with it.
TEST_F(ListFileCommandsTest, OptionsComeWithTheOpenedListAndGoWithANewOne) {
    WriteOtherList(folder_ / "theirs.pyl", "Theirs");
    commands.OpenListFile(Path("theirs.pyl"));
    // Opening the list loads its options into the commands.
    EXPECT_EQ(commands.ReadOptions(), kOptions);

    // New drops the options of the opened list.
    Trigger(window.mnuNew());
    AddDebts(1);
    dialogs.ExpectSaveFileName(Path("new.pyl"));
    ExpectSaved(Path("new.pyl"));
    Trigger(window.mnuSaveAs());

    EXPECT_EQ(commands.ReadOptions(), std::nullopt);
    // The new list is saved with only its two members.
    EXPECT_EQ(MemberNames(folder_ / "new.pyl"), (std::vector<std::string>{"debtlist.tmp", "name012.tmp"}));
}

// The question names only the file's base name.
const QString kChangedQuestion =
    QStringLiteral("smith.pyl was changed by another program since you opened it. Overwrite it?");

// Another window or program wrote the list file: the save asks before it writes over that, No
// keeps both their file and this list's unsaved changes, Yes writes.
TEST_F(ListFileCommandsTest, SavingOverAFileChangedSinceItWasSavedAsksFirst) {
    const QString path = SaveTwoDebtsAs("smith.pyl");
    // Another list is written over smith.pyl behind the window's back.
    WriteOtherList(folder_ / "smith.pyl", "Theirs");
    const std::string theirs = ReadText(folder_ / "smith.pyl");
    AddDebts(1);

    dialogs.ExpectMessage(kChangedQuestion, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No);
    Trigger(window.mnuSave());

    // No leaves their bytes in place and keeps this list's unsaved flag.
    EXPECT_EQ(ReadText(folder_ / "smith.pyl"), theirs);
    EXPECT_TRUE(window.DataChanged());

    dialogs.ExpectMessage(kChangedQuestion, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes);
    ExpectSaved(path);
    Trigger(window.mnuSave());

    // Yes writes this window's list, named Household, over theirs.
    EXPECT_EQ(ListNameIn(folder_ / "smith.pyl"), "Household");
    EXPECT_FALSE(window.DataChanged());

    // Its own save is no change by another program.
    AddDebts(1);
    ExpectSaved(path);
    Trigger(window.mnuSave());
    // The save after the window's own write asks nothing, so nothing queued is left waiting.
    EXPECT_EQ(dialogs.PendingCount(), 0);
}

TEST_F(ListFileCommandsTest, SavingOverAFileChangedSinceItWasOpenedAsksFirst) {
    WriteOtherList(folder_ / "smith.pyl", "Smith");
    commands.OpenListFile(Path("smith.pyl"));
    ASSERT_EQ(commands.CurrentListFile(), Path("smith.pyl"));
    // The file is rewritten after it was opened.
    WriteOtherList(folder_ / "smith.pyl", "Written elsewhere");
    AddDebts(1);

    dialogs.ExpectMessage(kChangedQuestion, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No);
    Trigger(window.mnuSave());
    // No leaves the other program's file in place.
    EXPECT_EQ(ListNameIn(folder_ / "smith.pyl"), "Written elsewhere");
    EXPECT_TRUE(window.DataChanged());

    // "Save Options" writes into the file too, and asks the same.
    dialogs.ExpectMessage(kChangedQuestion, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No);
    EXPECT_FALSE(commands.SaveOptions(SavedOptions{"1", "0", "", "10"}));
    // Refusing keeps the options that the file already held.
    EXPECT_EQ(OptionsFile::Read(folder_ / "smith.pyl"), kOptions);
}

// Something that is not a file is named for what it is.
struct NotAFileCase {
    friend void PrintTo(const NotAFileCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    // kind is the words the message uses to name what the path is.
    std::string kind;
    // Makes it in the folder and gives its path; empty when it cannot be made here.
    std::string (*make)(const std::string& folder);
};

class NotAFileTest : public ListFileCommandsTest, public testing::WithParamInterface<NotAFileCase> {};

TEST_P(NotAFileTest, OpenSaysWhatItIsAndKeepsTheList) {
    // The helper returns an empty path when the thing cannot be made on this system.
    const std::string path = GetParam().make(folder_.Path());
    if (path.empty()) {
        GTEST_SKIP() << "cannot make " << GetParam().kind << " here";
    }
    AddDebts(2);
    dialogs.ExpectMessage(QStringLiteral("The file ") + QString::fromStdString(path) +
                              QStringLiteral(" is not a list file: it is ") +
                              QString::fromStdString(GetParam().kind) + QStringLiteral("."),
                          MessageIcon::Critical, MessageButtons::Ok);

    commands.OpenListFile(QString::fromStdString(path));

    EXPECT_EQ(window.DebtCount(), 2);
    // The failed open leaves no current file, and the two debts stay.
    EXPECT_TRUE(commands.CurrentListFile().isEmpty());
    // The calculator says the same.
    GridTable debts;
    GridTable names;
    // ListFile::Open itself fails with the same text that the window shows.
    const Result opened = ListFile::Open(path, debts, names);
    ASSERT_TRUE(opened.Failed());
    EXPECT_EQ(opened.Description(),
              "The file " + path + " is not a list file: it is " + GetParam().kind + ".");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NotAFileTest,
    testing::Values(NotAFileCase{"Pipe", "a pipe",
                                 [](const std::string& folder) {
                                     const std::string path = folder + "/pipe.pyl";
                                     // mkfifo makes a named pipe at the path.
                                     return ::mkfifo(path.c_str(), 0600) == 0 ? path : std::string();
                                 }},
                    NotAFileCase{"Socket", "a socket",
                                 [](const std::string& folder) {
                                     const std::string path = folder + "/socket.pyl";
                                     sockaddr_un address{};
                                     address.sun_family = AF_UNIX;
                                     // sun_path must hold the path and its terminating NUL, so a
                                     // path that is too long skips the case.
                                     if (path.size() >= sizeof address.sun_path) {
                                         return std::string();
                                     }
                                     // The copy includes the terminating NUL.
                                     std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
                                     const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                                     const bool bound =
                                         ::bind(fd, reinterpret_cast<const sockaddr*>(&address),
                                                sizeof address) == 0;
                                     ::close(fd);
                                     return bound ? path : std::string();
                                 }},
                    NotAFileCase{"Device", "a device",
                                 [](const std::string& folder) {
                                     const std::string path = folder + "/device.pyl";
                                     // A symlink to /dev/null makes the path resolve to a
                                     // character device.
                                     return ::symlink("/dev/null", path.c_str()) == 0 ? path : std::string();
                                 }},
                    NotAFileCase{"Folder", "a folder",
                                 [](const std::string& folder) {
                                     const std::string path = folder + "/folder.pyl";
                                     // A directory named like a list file.
                                     return ::mkdir(path.c_str(), 0700) == 0 ? path : std::string();
                                 }}),
    test::CaseName());

// A file whose member would once have crashed the program is refused, and the list that was open
// stays open and unchanged.
TEST_F(ListFileCommandsTest, AListFileWithAMemberBeyondItsTableIsRefusedAndTheListStays) {
    const QString path = SaveTwoDebtsAs("list.pyl");
    const std::string before = window.vsDebtList().Save();
    GridTable debts;
    test::MakeDebtList(debts, {{"Visa", "1000", "25", "14.1"}});
    Archive archive;
    archive.SetMember("debtlist.tmp", debts.Save());
    // The names member declares zero rows and columns, yet it lists a merge row 0.
    archive.SetMember(
        "name012.tmp",
        R"({"format":"paylode-grid","version":1,"rows":0,"cols":0,"fixedRows":0,"fixedCols":0,"row":0,"col":0,)"
        R"("rowSel":0,"colSel":0,"wordWrap":false,"mergeCells":0,"columns":[],"cells":[],"heights":[],)"
        R"("mergeRows":[0],"totalRows":[],"styles":[]})");
    std::string bytes;
    ASSERT_TRUE(archive.ToBytes(bytes).IsOk());
    WriteText(folder_ / "hostile.pyl", bytes);

    // Any message is accepted, and its wording is checked below.
    dialogs.ExpectAnyMessage();
    commands.OpenListFile(Path("hostile.pyl"));

    ASSERT_FALSE(dialogs.Messages().empty());
    // The refusal begins with the path and the words "cannot be opened", followed by the reason.
    EXPECT_TRUE(dialogs.Messages().back().text.startsWith(QStringLiteral("The file ") + Path("hostile.pyl") +
                                                          QStringLiteral(" cannot be opened: ")))
        << dialogs.Messages().back().text.toStdString();
    // The table, the name and the current file all remain those of list.pyl.
    EXPECT_EQ(window.vsDebtList().Save(), before);
    EXPECT_EQ(window.Text5()->text(), QStringLiteral("Household"));
    EXPECT_EQ(commands.CurrentListFile(), path);
}

}  // namespace
}  // namespace paylode
