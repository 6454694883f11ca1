/*
 * Tests for the list file, an archive holding the debt table as debtlist.tmp and the name and
 * income table as name012.tmp, with optional options and plan members. A save writes only the
 * list's own members and checks that the result opens again. It must leave the old file untouched
 * when refused, read-only, over the size limit or not a list file. An open must refuse damaged
 * members, debts the entry form would refuse and lists of too many debts. It names the file and
 * leaves the caller's tables, plan settings and options as they were. The fixture gives each test
 * a household list in a temporary folder.
 */
#include <ostream>
#include "files/ListFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "../platform/FileSizeLimit.h"
#include "../platform/TempFolder.h"
#include "DebtLists.h"
#include "engine/DebtListLayout.h"
#include "engine/PayoffLimits.h"
#include "files/OptionsFile.h"
#include "platform/Archive.h"
#include "platform/FileSystem.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

// Shared list and folder; each test gets a fresh folder, debt table and names table.
class ListFileTest : public testing::Test {
protected:
    // Row 2's column 5 holds a plain "125.5" instead of formatted money, so the round trip must
    // keep cell text exactly as written.
    void SetUp() override {
        test::MakeDebtList(debts_, test::HouseholdDebts());
        debts_.SetTextMatrix(2, 5, "125.5");  // written back by the results window as a plain number
        test::MakeNames(names_, "3200", "Household");
    }

    // Joins a file name onto the temporary folder.
    std::string Path(const std::string& name) const { return folder_ / name; }

    TempFolder folder_;
    GridTable debts_;
    GridTable names_;
};

// Sorting on column 2 reorders the rows before saving, and open must bring back that order: "Store
// card" is now row 1, and the plain "125.5" has moved with its debt to row 3. The hidden column
// and the header row's height come back too.
TEST_F(ListFileTest, OpenRestoresBothTablesWhole) {
    debts_.Select(3, 2, 3, 2);
    debts_.Sort(SortSetting::NumericAscending);  // saved in the order of the moment
    ASSERT_TRUE(ListFile::Save(Path("household.pyl"), debts_, names_).IsOk());

    GridTable debts;
    GridTable names;
    ASSERT_TRUE(ListFile::Open(Path("household.pyl"), debts, names).IsOk());

    EXPECT_EQ(debts.Save(), debts_.Save());
    EXPECT_EQ(debts.TextMatrix(1, 1), "Store card");
    EXPECT_EQ(debts.TextMatrix(3, 5), "125.5");
    EXPECT_EQ(debts.TextMatrix(3, 6), "Monthly");
    EXPECT_TRUE(debts.ColHidden(5));
    EXPECT_EQ(debts.RowHeight(0), 800);
    EXPECT_EQ(ListFile::Income(names), "3200");
    EXPECT_EQ(ListFile::ListName(names), "Household");
}

// Clearing both names must give empty strings on open, not a missing or default value.
TEST_F(ListFileTest, EmptyNameAndIncomeComeBackEmpty) {
    ListFile::WriteNames(names_, "", "");
    ASSERT_TRUE(ListFile::Save(Path("l.pyl"), debts_, names_).IsOk());
    GridTable debts;
    GridTable names;
    ASSERT_TRUE(ListFile::Open(Path("l.pyl"), debts, names).IsOk());
    EXPECT_EQ(ListFile::Income(names), "");
    EXPECT_EQ(ListFile::ListName(names), "");
}

// The options the list has are saved with it; a save replaces the file whole, so options saved
// into the file go only when the list no longer has them.
TEST_F(ListFileTest, SavingAgainWritesTheOptionsTheListHas) {
    // OptionsFile::Save adds options to an existing list file. The five-argument Open returns them
    // in member form, and passing that back to Save is what keeps them in the rewritten file.
    ASSERT_TRUE(ListFile::Save(Path("l.pyl"), debts_, names_).IsOk());
    const SavedOptions options{"3", "1", "5", "120"};
    ASSERT_TRUE(OptionsFile::Save(Path("l.pyl"), options).IsOk());
    GridTable debts;
    GridTable names;
    PlanWhatIfs whatIfs;
    std::optional<std::string> listOptions;
    ASSERT_TRUE(ListFile::Open(Path("l.pyl"), debts, names, whatIfs, listOptions).IsOk());
    ASSERT_EQ(listOptions, OptionsFile::Member(options));

    ListFile::WriteNames(names, "4000", "Renamed");
    ASSERT_TRUE(
        ListFile::Save(Path("l.pyl"), debts, names, ListFile::Unreadable::Refuse, listOptions).IsOk());

    // The options read from the rewritten file are the ones first saved, and the new list name
    // shows that the rewrite happened.
    EXPECT_EQ(OptionsFile::Read(Path("l.pyl")), options);
    ASSERT_TRUE(ListFile::Open(Path("l.pyl"), debts, names).IsOk());
    EXPECT_EQ(ListFile::ListName(names), "Renamed");
}

// Nothing of the file a save replaces survives into the new one: not its options, not its plan,
// not a member of some other program.
TEST_F(ListFileTest, SaveReplacesTheFileWithTheListsOwnMembersOnly) {
    // The first file has options, plan settings and a member of another program. The plain Save
    // that follows passes none of them, so only the two table members may remain.
    PlanWhatIfs theirs;
    theirs.target = YearMonth{2030, 1};
    ASSERT_TRUE(ListFile::Save(Path("other.pyl"), debts_, names_, ListFile::Unreadable::Refuse,
                               OptionsFile::Member(SavedOptions{"3", "1", "5", "120"}), theirs)
                    .IsOk());
    ASSERT_TRUE(
        Archive::AddMembers(Path("other.pyl"), {{"notes.txt", "theirs"}}, ListFile::ArchiveLimits()).IsOk());

    ASSERT_TRUE(ListFile::Save(Path("other.pyl"), debts_, names_).IsOk());

    Archive archive;
    ASSERT_TRUE(Archive::ReadFile(Path("other.pyl"), ListFile::ArchiveLimits(), archive).IsOk());
    EXPECT_EQ(archive.MemberNames(), (std::vector<std::string>{"debtlist.tmp", "name012.tmp"}));
}

// A save never takes a file of the user's beside the list for a temporary file of its own.
TEST_F(ListFileTest, AUsersBackupBesideTheListSurvivesASave) {
    // The second save replaces an existing list, the case where a save would need room for the old
    // file. The user's file under that name must come through both saves unchanged.
    WriteText(Path(".paylode-backup"), "the user's own backup");
    ASSERT_TRUE(ListFile::Save(Path("smith.pyl"), debts_, names_).IsOk());
    ASSERT_TRUE(ListFile::Save(Path("smith.pyl"), debts_, names_).IsOk());
    EXPECT_EQ(ReadText(Path(".paylode-backup")), "the user's own backup");
}

// Temporary members never pass through files of their own names beside the user's list.
TEST_F(ListFileTest, SaveAndOpenLeaveTheFolderAsItWas) {
    // The user's files share the member names. After a save and an open they are unchanged, and
    // the folder holds just them and l.pyl, so no temporary file is left behind.
    WriteText(Path("debtlist.tmp"), "the user's own notes");
    WriteText(Path("name012.tmp"), "more notes");

    ASSERT_TRUE(ListFile::Save(Path("l.pyl"), debts_, names_).IsOk());
    GridTable debts;
    GridTable names;
    ASSERT_TRUE(ListFile::Open(Path("l.pyl"), debts, names).IsOk());

    EXPECT_EQ(ReadText(Path("debtlist.tmp")), "the user's own notes");
    EXPECT_EQ(ReadText(Path("name012.tmp")), "more notes");
    EXPECT_EQ(FileSystem::FolderFileNames(folder_.Path()).size(), 3u);
}

// The default Save refuses to overwrite a file it cannot read as a list and keeps its text.
// Unreadable::Replace overwrites it, and the result opens as a list.
TEST_F(ListFileTest, AFileThatIsNoListFileIsReplacedOnlyWhenAllowed) {
    WriteText(Path("notes.pyl"), "not a list");

    EXPECT_TRUE(ListFile::Save(Path("notes.pyl"), debts_, names_).Failed());
    EXPECT_EQ(ReadText(Path("notes.pyl")), "not a list");

    ASSERT_TRUE(ListFile::Save(Path("notes.pyl"), debts_, names_, ListFile::Unreadable::Replace).IsOk());
    GridTable debts;
    GridTable names;
    EXPECT_TRUE(ListFile::Open(Path("notes.pyl"), debts, names).IsOk());
}

// A hundred more rows make the new file larger than the old one, so it cannot be written within
// old.size() bytes.
TEST_F(ListFileTest, FailedSaveLeavesTheOldFileByteForByte) {
    ASSERT_TRUE(ListFile::Save(Path("l.pyl"), debts_, names_).IsOk());
    const std::string old = ReadText(Path("l.pyl"));
    for (int i = 0; i < 100; ++i) {
        debts_.AddItem(std::to_string(i) + "\tCreditor number " + std::to_string(i * 7919));
    }

    Result saved = Result::Ok();
    {
        // The block limits the size-limit object's lifetime to the save alone.
        const test::FileSizeLimit limit(old.size());
        saved = ListFile::Save(Path("l.pyl"), debts_, names_);
    }

    EXPECT_TRUE(saved.Failed());
    EXPECT_EQ(ReadText(Path("l.pyl")), old);
}

// A list holds as many debts as the entry form takes, and no more.
TEST_F(ListFileTest, AListOfAHundredDebtsOpensAndOneMoreIsRefused) {
    // Rows() counts the header row, so the loop stops with exactly MaxDebts debts; each new row is
    // numbered from the row count before it is added.
    while (debts_.Rows() - 1 < MaxDebts) {
        debts_.AddItem(std::to_string(debts_.Rows()) + "\tDebt\t$100.00\t5.0000\t$10.00\t$0.00\tDaily");
    }
    ASSERT_TRUE(ListFile::Save(Path("full.pyl"), debts_, names_).IsOk());
    GridTable debts;
    GridTable names;
    ASSERT_TRUE(ListFile::Open(Path("full.pyl"), debts, names).IsOk());
    EXPECT_EQ(debts.Rows(), MaxDebts + 1);

    // One debt past MaxDebts: the save fails before any file is created under the new name.
    debts_.AddItem(std::to_string(debts_.Rows()) + "\tDebt\t$100.00\t5.0000\t$10.00\t$0.00\tDaily");
    EXPECT_TRUE(ListFile::Save(Path("over.pyl"), debts_, names_).Failed());
    EXPECT_FALSE(FileSystem::FileExists(Path("over.pyl")));
}

// What the writer puts into a cell, the reader takes back, however long: a creditor of more than
// 4,096 bytes once made a list that saved but never opened again.
TEST_F(ListFileTest, LongTextsComeBackWhole) {
    // Each copy of the three-byte sequence adds three bytes; the creditor, the 10,000-digit income
    // and the 11,000-byte name each run past 4,096 bytes.
    std::string cjk;
    for (int i = 0; i < 2000; ++i) {
        cjk += "\xE5\x80\xBA";  // 6,000 bytes
    }
    debts_.SetTextMatrix(1, 1, cjk);
    ListFile::WriteNames(names_, std::string(10000, '9'), cjk + std::string(5000, 'n'));

    ASSERT_TRUE(ListFile::Save(Path("long.pyl"), debts_, names_).IsOk());
    GridTable debts;
    GridTable names;
    const Result opened = ListFile::Open(Path("long.pyl"), debts, names);

    ASSERT_TRUE(opened.IsOk()) << opened.Description();
    EXPECT_EQ(debts.Save(), debts_.Save());
    EXPECT_EQ(ListFile::ListName(names), cjk + std::string(5000, 'n'));
    EXPECT_EQ(ListFile::Income(names), std::string(10000, '9'));
}

// File names are the system's bytes, whatever they spell.
TEST_F(ListFileTest, ANameThatIsNotUtf8SavesAndOpens) {
    // The name's bytes are not valid UTF-8. The second save replaces the first file, and the
    // folder listing must give the name byte for byte with nothing beside it.
    const std::string path = Path("list \xff\xfe.pyl");
    ASSERT_TRUE(ListFile::Save(path, debts_, names_).IsOk());
    ASSERT_TRUE(ListFile::Save(path, debts_, names_).IsOk());
    GridTable debts;
    GridTable names;
    ASSERT_TRUE(ListFile::Open(path, debts, names).IsOk());
    EXPECT_EQ(debts.Save(), debts_.Save());
    EXPECT_EQ(FileSystem::FolderFileNames(folder_.Path()), std::vector<std::string>{"list \xff\xfe.pyl"});
}

// A save reopens what it wrote, so a negative APR, which open refuses, fails the save. The message
// wraps open's reason, and the old file stays.
TEST_F(ListFileTest, AListThatWouldNotOpenAgainIsNotSaved) {
    ASSERT_TRUE(ListFile::Save(Path("l.pyl"), debts_, names_).IsOk());
    const std::string old = ReadText(Path("l.pyl"));
    debts_.SetTextMatrix(2, 3, "-5.0000");

    const Result saved = ListFile::Save(Path("l.pyl"), debts_, names_);

    ASSERT_TRUE(saved.Failed());
    EXPECT_EQ(saved.Description(),
              "The file " + Path("l.pyl") +
                  " was not saved: it could not be opened again: the APR of its debt in "
                  "row 2 is refused (APR must be entered as a decimal number greater than 1, or 0 "
                  "(for example, 14.1)).");
    EXPECT_EQ(ReadText(Path("l.pyl")), old);
}

// An APR of 0 is the one value below 1 that open accepts, and the cell keeps its four decimals.
TEST_F(ListFileTest, ADebtWithoutInterestSavesAndOpens) {
    debts_.SetTextMatrix(2, 3, "0.0000");
    ASSERT_TRUE(ListFile::Save(Path("l.pyl"), debts_, names_).IsOk());

    GridTable debts;
    GridTable names;
    ASSERT_TRUE(ListFile::Open(Path("l.pyl"), debts, names).IsOk());

    EXPECT_EQ(debts.TextMatrix(2, 3), "0.0000");
}

// With every write bit cleared the save is refused with a read-only message, and the file keeps
// its old bytes.
TEST_F(ListFileTest, AReadOnlyListIsNotReplaced) {
    ASSERT_TRUE(ListFile::Save(Path("l.pyl"), debts_, names_).IsOk());
    const std::string old = ReadText(Path("l.pyl"));
    ::chmod(Path("l.pyl").c_str(), 0444);

    const Result saved = ListFile::Save(Path("l.pyl"), debts_, names_);

    ASSERT_TRUE(saved.Failed());
    EXPECT_EQ(saved.Description(), "The file " + Path("l.pyl") + " was not saved: it is read-only.");
    EXPECT_EQ(ReadText(Path("l.pyl")), old);
}

// A debt that the entry form would refuse gives the calculation nonsense (a negative rate gave
// negative interest, a payment of 1e308 a total of $0.00): the file is refused, naming the row
// and the field, and neither table changes.
struct RefusedRowCase {
    // col is the column changed in row 2, and reason is the text between "cannot be opened: " and
    // the closing full stop.
    friend void PrintTo(const RefusedRowCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    int col;
    std::string cell;
    std::string reason;
};

// Uses the list fixture together with one parameter per refused cell.
class RefusedRowTest : public ListFileTest, public testing::WithParamInterface<RefusedRowCase> {};

// The file is put together with Archive directly, so the save's own reopening check never sees the
// bad cell. The table given to Open already holds another list, and it must still hold that list
// afterwards.
TEST_P(RefusedRowTest, RefusesTheFileNamingTheRowAndTheField) {
    GridTable bad;
    ASSERT_TRUE(bad.Load(debts_.Save()).IsOk());
    bad.SetTextMatrix(2, GetParam().col, GetParam().cell);
    ASSERT_TRUE(Archive::AddMembers(Path("bad.pyl"),
                                    {{"debtlist.tmp", bad.Save()}, {"name012.tmp", names_.Save()}},
                                    ListFile::ArchiveLimits())
                    .IsOk());
    GridTable debts;
    test::MakeDebtList(debts, {{"Previous", "50", "5", "2"}});
    const std::string before = debts.Save();
    GridTable names;

    const Result opened = ListFile::Open(Path("bad.pyl"), debts, names);

    ASSERT_TRUE(opened.Failed());
    EXPECT_EQ(opened.Description(),
              "The file " + Path("bad.pyl") + " cannot be opened: " + GetParam().reason + ".");
    EXPECT_EQ(debts.Save(), before);
}

// The cases cover a negative rate, a payment of 1e308 and a principal over a billion. They also
// cover a principal that is not a number, an empty creditor and a compound period other than Daily
// or Monthly.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedRowTest,
    testing::Values(
        RefusedRowCase{
            "NegativeRate", 3, "-5.0000",
            "the APR of its debt in row 2 is refused (APR must be entered as a decimal number greater "
            "than 1, or 0 (for example, 14.1))"},
        RefusedRowCase{
            "PaymentOf1e308", 4, "1e308",
            "the Minimum Monthly Payment of its debt in row 2 is refused (Monthly Payment must not be "
            "more than 1,000,000,000!)"},
        RefusedRowCase{
            "PrincipalAboveABillion", 2, "$2,000,000,000.00",
            "the Principal Balance of its debt in row 2 is refused (Principal Balance must not be more "
            "than 1,000,000,000!)"},
        RefusedRowCase{
            "PrincipalNotANumber", 2, "lots",
            "the Principal Balance of its debt in row 2 is refused (Principal Balance must be numeric "
            "and greater than 0!)"},
        RefusedRowCase{"NoCreditor", 1, "",
                       "the Creditor Name of its debt in row 2 is refused (Please enter Creditor Name)"},
        RefusedRowCase{
            "WeeklyCompounding", 6, "Weekly",
            "the Compound Period of its debt in row 2 is refused (Compound Period must be Daily or "
            "Monthly)"}),
    test::CaseName());

// Two members are stored under different names of the same length, 12 bytes, so renaming the
// second in the raw bytes keeps every size and offset. Every copy of its name is rewritten, giving
// an archive with two members named debtlist.tmp.
TEST_F(ListFileTest, TwoMembersOfOneNameAreNamedInTheMessage) {
    Archive archive;
    archive.SetMember("debtlist.tmp", debts_.Save());
    archive.SetMember("debtlist.tmx", debts_.Save());
    archive.SetMember("name012.tmp", names_.Save());
    std::string bytes;
    ASSERT_TRUE(archive.ToBytes(bytes).IsOk());
    for (std::size_t at = bytes.find("debtlist.tmx"); at != std::string::npos;
         at = bytes.find("debtlist.tmx")) {
        bytes.replace(at, 12, "debtlist.tmp");
    }
    GridTable debts;
    GridTable names;

    // OpenBytes takes the archive from memory, and the second argument is the file name used in
    // messages.
    const Result opened = ListFile::OpenBytes(bytes, "twice.pyl", debts, names);

    ASSERT_TRUE(opened.Failed());
    EXPECT_NE(opened.Description().find("holds two members named debtlist.tmp"), std::string::npos)
        << opened.Description();
}

// A file that is no list file, or a damaged one, changes neither table.
struct DamagedCase {
    friend void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    // Builds the file at path from the fixture's tables; a case that writes nothing leaves the
    // file missing.
    void (*make)(const std::string& path, const GridTable& debts, const GridTable& names);
};

class DamagedListFileTest : public ListFileTest, public testing::WithParamInterface<DamagedCase> {};

// The caller's tables already hold another list, so any partial load would show up as a change.
TEST_P(DamagedListFileTest, IsRefusedNamingTheFileAndChangesNothing) {
    const std::string path = Path("bad.pyl");
    GetParam().make(path, debts_, names_);
    GridTable debts;
    test::MakeDebtList(debts, {{"Previous", "50", "5", "12"}});
    GridTable names;
    test::MakeNames(names, "10", "Previous list");
    const std::string debtsBefore = debts.Save();
    const std::string namesBefore = names.Save();

    const Result opened = ListFile::Open(path, debts, names);

    ASSERT_TRUE(opened.Failed());
    EXPECT_NE(opened.Description().find(path), std::string::npos) << opened.Description();
    EXPECT_EQ(debts.Save(), debtsBefore);
    EXPECT_EQ(names.Save(), namesBefore);
}

// ASSERT_TRUE can be used only in a function that returns nothing, hence this helper.
void AddMembers(const std::string& path, std::vector<std::pair<std::string, std::string>> members) {
    ASSERT_TRUE(Archive::AddMembers(path, members, ListFile::ArchiveLimits()).IsOk());
}

// Cases with no file, an empty file or plain text, an archive lacking either member, a member that
// is not a table, and tables of the wrong shape.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedListFileTest,
    testing::Values(
        DamagedCase{"Missing", [](const std::string&, const GridTable&, const GridTable&) {}},
        DamagedCase{"Empty",
                    [](const std::string& p, const GridTable&, const GridTable&) { WriteText(p, ""); }},
        DamagedCase{"TextFile", [](const std::string& p, const GridTable&,
                                   const GridTable&) { WriteText(p, "1\tVisa\n"); }},
        DamagedCase{"NoDebtList",
                    [](const std::string& p, const GridTable&, const GridTable& n) {
                        AddMembers(p, {{"name012.tmp", n.Save()}});
                    }},
        DamagedCase{"NoNames",
                    [](const std::string& p, const GridTable& d, const GridTable&) {
                        AddMembers(p, {{"debtlist.tmp", d.Save()}});
                    }},
        // The debt list is loaded before the names: a damaged names member must not leave
        // the debts of the file in the table.
        DamagedCase{"DamagedNames",
                    [](const std::string& p, const GridTable& d, const GridTable&) {
                        AddMembers(p, {{"debtlist.tmp", d.Save()}, {"name012.tmp", "{\"format\":"}});
                    }},
        DamagedCase{"DamagedDebtList",
                    [](const std::string& p, const GridTable&, const GridTable& n) {
                        AddMembers(p, {{"debtlist.tmp", "not a table"}, {"name012.tmp", n.Save()}});
                    }},
        DamagedCase{"NotADebtListLayout",
                    [](const std::string& p, const GridTable&, const GridTable& n) {
                        // A valid table of three columns and two rows, but not laid out as a debt
                        // list.
                        GridTable three;
                        three.SetCols(3);
                        three.SetRows(2);
                        AddMembers(p, {{"debtlist.tmp", three.Save()}, {"name012.tmp", n.Save()}});
                    }},
        DamagedCase{"NamesWithoutCells",
                    [](const std::string& p, const GridTable& d, const GridTable&) {
                        // A valid names table of zero rows, so it has no cell to hold the name or
                        // income.
                        GridTable none;
                        none.SetRows(0);
                        AddMembers(p, {{"debtlist.tmp", d.Save()}, {"name012.tmp", none.Save()}});
                    }}),
    test::CaseName());

// Members that are well-formed saved tables with entries beyond their table, and debt lists the
// entry form would never make: each is refused with the file's name, before anything changes.
// The first two are tables of no columns and of no rows whose entries once wrote past the end of
// their empty lists.
const std::string kStyleOfNoColumns =
    R"({"format":"paylode-grid","version":1,"rows":1,"cols":0,"fixedRows":0,"fixedCols":0,"row":0,"col":0,)"
    R"("rowSel":0,"colSel":0,"wordWrap":false,"mergeCells":0,"columns":[],"cells":[[]],"heights":[285],)"
    R"("mergeRows":[],"totalRows":[],"styles":[[0,0,0,0,1,0,0,0]]})";
// Declares zero rows and columns yet lists row 0 in mergeRows, an entry beyond its table.
const std::string kMergeRowOfNoRows =
    R"({"format":"paylode-grid","version":1,"rows":0,"cols":0,"fixedRows":0,"fixedCols":0,"row":0,"col":0,)"
    R"("rowSel":0,"colSel":0,"wordWrap":false,"mergeCells":0,"columns":[],"cells":[],"heights":[],)"
    R"("mergeRows":[0],"totalRows":[],"styles":[]})";

// One member replaced with bad content; every case must be refused before anything is loaded into
// the caller's state.
struct RefusedMemberCase {
    friend void PrintTo(const RefusedMemberCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    std::string member;  // the member replaced
    // The member's content, made from the list's debts and names.
    std::string (*content)(GridTable& debts, const GridTable& names);
    std::string reason;  // what the refusal says after "cannot be opened: "
};

class RefusedMemberTest : public ListFileTest, public testing::WithParamInterface<RefusedMemberCase> {};

// The member set last replaces the debt list or names set before it, or adds an options or plan
// member. The plan target and options are set beforehand and must come through the failed open
// unchanged. rfind with position 0 tests that the message starts with the expected text.
TEST_P(RefusedMemberTest, IsRefusedNamingTheFileAndNothingChanges) {
    GridTable fileDebts;
    ASSERT_TRUE(fileDebts.Load(debts_.Save()).IsOk());
    Archive archive;
    archive.SetMember("debtlist.tmp", debts_.Save());
    archive.SetMember("name012.tmp", names_.Save());
    archive.SetMember(GetParam().member, GetParam().content(fileDebts, names_));
    std::string bytes;
    ASSERT_TRUE(archive.ToBytes(bytes).IsOk());
    GridTable debts;
    test::MakeDebtList(debts, {{"Previous", "50", "5", "12"}});
    GridTable names;
    test::MakeNames(names, "10", "Previous list");
    PlanWhatIfs whatIfs;
    whatIfs.target = YearMonth{2029, 3};
    std::optional<std::string> options = "previous options";
    const std::string debtsBefore = debts.Save();
    const std::string namesBefore = names.Save();

    const Result opened = ListFile::OpenBytes(bytes, "/lists/smith.pyl", debts, names, whatIfs, options);

    ASSERT_TRUE(opened.Failed());
    EXPECT_EQ(
        opened.Description().rfind("The file /lists/smith.pyl cannot be opened: " + GetParam().reason, 0), 0u)
        << opened.Description();
    EXPECT_EQ(debts.Save(), debtsBefore);
    EXPECT_EQ(names.Save(), namesBefore);
    EXPECT_EQ(whatIfs.target, (YearMonth{2029, 3}));
    EXPECT_EQ(options, "previous options");
}

// Each added debt is numbered with the row count before it is added, which keeps numbers running
// on from the existing rows; returns the saved table.
std::string AddDebts(GridTable& debts, int count) {
    for (int i = 0; i < count; ++i) {
        debts.AddItem(std::to_string(debts.Rows()) + "\tDebt\t$100.00\t5.0000\t$10.00\t$0.00\tDaily");
    }
    return debts.Save();
}

// Replaces the # of the debt in row 2 and returns the table saved.
std::string NumberedAs(GridTable& debts, const char* number) {
    debts.SetTextMatrix(2, DebtListColumns::Number, number);
    return debts.Save();
}

// Every member kind is refused on both malformed tables, and the options also on bad text and on
// too few columns. The debt list is refused for one debt too many, for a # that is not a positive
// whole number without a leading zero and below 32768, and for a # already used.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedMemberTest,
    testing::Values(RefusedMemberCase{"DebtListStyleOfNoColumns", "debtlist.tmp",
                                      [](GridTable&, const GridTable&) { return kStyleOfNoColumns; },
                                      "its debt list is damaged"},
                    RefusedMemberCase{"DebtListMergeRowOfNoRows", "debtlist.tmp",
                                      [](GridTable&, const GridTable&) { return kMergeRowOfNoRows; },
                                      "its debt list is damaged"},
                    RefusedMemberCase{"NamesStyleOfNoColumns", "name012.tmp",
                                      [](GridTable&, const GridTable&) { return kStyleOfNoColumns; },
                                      "its list name and income is damaged"},
                    RefusedMemberCase{"NamesMergeRowOfNoRows", "name012.tmp",
                                      [](GridTable&, const GridTable&) { return kMergeRowOfNoRows; },
                                      "its list name and income is damaged"},
                    RefusedMemberCase{"OptionsStyleOfNoColumns", "debtopt.tmp",
                                      [](GridTable&, const GridTable&) { return kStyleOfNoColumns; },
                                      "its saved options are damaged"},
                    RefusedMemberCase{"OptionsMergeRowOfNoRows", "debtopt.tmp",
                                      [](GridTable&, const GridTable&) { return kMergeRowOfNoRows; },
                                      "its saved options are damaged"},
                    RefusedMemberCase{"OptionsNotATable", "debtopt.tmp",
                                      [](GridTable&, const GridTable&) { return std::string("{"); },
                                      "its saved options are damaged"},
                    RefusedMemberCase{"OptionsTooNarrow", "debtopt.tmp",
                                      [](GridTable&, const GridTable&) {
                                          // A valid table of one row and two columns, too narrow
                                          // for saved options.
                                          GridTable narrow;
                                          narrow.SetRows(1);
                                          narrow.SetCols(2);
                                          return narrow.Save();
                                      },
                                      "its saved options are not laid out as such"},
                    RefusedMemberCase{"WhatIfsStyleOfNoColumns", "debtplan.tmp",
                                      [](GridTable&, const GridTable&) { return kStyleOfNoColumns; },
                                      "its debt-free plan settings are damaged"},
                    RefusedMemberCase{"WhatIfsMergeRowOfNoRows", "debtplan.tmp",
                                      [](GridTable&, const GridTable&) { return kMergeRowOfNoRows; },
                                      "its debt-free plan settings are damaged"},
                    RefusedMemberCase{"MoreDebtsThanTheFormTakes", "debtlist.tmp",
                                      [](GridTable& d, const GridTable&) {
                                          // The list has Rows() - 1 debts, so this adds enough
                                          // rows to reach exactly MaxDebts + 1 debts; with 4 debts
                                          // and MaxDebts of 100 it adds 97.
                                          return AddDebts(d, MaxDebts + 1 - (d.Rows() - 1));
                                      },
                                      "its debt list holds 101 debts; a list holds at most 100"},
                    RefusedMemberCase{"NumberThatIsNoNumber", "debtlist.tmp",
                                      [](GridTable& d, const GridTable&) { return NumberedAs(d, "two"); },
                                      "the # of its debt in row 2 is not a whole number"},
                    RefusedMemberCase{"NumberZero", "debtlist.tmp",
                                      [](GridTable& d, const GridTable&) { return NumberedAs(d, "0"); },
                                      "the # of its debt in row 2 is not a whole number"},
                    RefusedMemberCase{"NumberWithALeadingZero", "debtlist.tmp",
                                      [](GridTable& d, const GridTable&) { return NumberedAs(d, "02"); },
                                      "the # of its debt in row 2 is not a whole number"},
                    RefusedMemberCase{"NegativeNumber", "debtlist.tmp",
                                      [](GridTable& d, const GridTable&) { return NumberedAs(d, "-2"); },
                                      "the # of its debt in row 2 is not a whole number"},
                    RefusedMemberCase{"NumberBeyondTheCalculations", "debtlist.tmp",
                                      [](GridTable& d, const GridTable&) { return NumberedAs(d, "32768"); },
                                      "the # of its debt in row 2 is not a whole number"},
                    RefusedMemberCase{"NumberGivenTwice", "debtlist.tmp",
                                      [](GridTable& d, const GridTable&) { return NumberedAs(d, "1"); },
                                      "its debts in row 2 and an earlier row are both #1"}),
    test::CaseName());

}  // namespace
}  // namespace paylode
