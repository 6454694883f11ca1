#include <ostream>
#include "files/ListFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "../platform/FileSizeLimit.h"
#include "../platform/TempFolder.h"
#include "DebtLists.h"
#include "files/OptionsFile.h"
#include "platform/Archive.h"
#include "platform/FileSystem.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

class ListFileTest : public testing::Test {
protected:
    void SetUp() override {
        test::MakeDebtList(debts_, test::HouseholdDebts());
        debts_.SetTextMatrix(2, 5, "125.5");  // written back by the results window as a plain number
        test::MakeNames(names_, "3200", "Household");
    }

    std::string Path(const std::string& name) const { return folder_ / name; }

    TempFolder folder_;
    GridTable debts_;
    GridTable names_;
};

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

TEST_F(ListFileTest, EmptyNameAndIncomeComeBackEmpty) {
    ListFile::WriteNames(names_, "", "");
    ASSERT_TRUE(ListFile::Save(Path("l.pyl"), debts_, names_).IsOk());
    GridTable debts;
    GridTable names;
    ASSERT_TRUE(ListFile::Open(Path("l.pyl"), debts, names).IsOk());
    EXPECT_EQ(ListFile::Income(names), "");
    EXPECT_EQ(ListFile::ListName(names), "");
}

TEST_F(ListFileTest, SavingAgainKeepsTheSavedOptions) {
    ASSERT_TRUE(ListFile::Save(Path("l.pyl"), debts_, names_).IsOk());
    const SavedOptions options{"3", "1", "5", "120"};
    ASSERT_TRUE(OptionsFile::Save(Path("l.pyl"), options).IsOk());

    ListFile::WriteNames(names_, "4000", "Renamed");
    ASSERT_TRUE(ListFile::Save(Path("l.pyl"), debts_, names_).IsOk());

    EXPECT_EQ(OptionsFile::Read(Path("l.pyl")), options);
    GridTable debts;
    GridTable names;
    ASSERT_TRUE(ListFile::Open(Path("l.pyl"), debts, names).IsOk());
    EXPECT_EQ(ListFile::ListName(names), "Renamed");
}

// Temporary members never pass through files of their own names beside the user's list.
TEST_F(ListFileTest, SaveAndOpenLeaveTheFolderAsItWas) {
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

TEST_F(ListFileTest, AFileThatIsNoListFileIsReplacedOnlyWhenAllowed) {
    WriteText(Path("notes.pyl"), "not a list");

    EXPECT_TRUE(ListFile::Save(Path("notes.pyl"), debts_, names_).Failed());
    EXPECT_EQ(ReadText(Path("notes.pyl")), "not a list");

    ASSERT_TRUE(ListFile::Save(Path("notes.pyl"), debts_, names_, ListFile::Unreadable::Replace).IsOk());
    GridTable debts;
    GridTable names;
    EXPECT_TRUE(ListFile::Open(Path("notes.pyl"), debts, names).IsOk());
}

TEST_F(ListFileTest, FailedSaveLeavesTheOldFileByteForByte) {
    ASSERT_TRUE(ListFile::Save(Path("l.pyl"), debts_, names_).IsOk());
    const std::string old = ReadText(Path("l.pyl"));
    for (int i = 0; i < 100; ++i) {
        debts_.AddItem(std::to_string(i) + "\tCreditor number " + std::to_string(i * 7919));
    }

    Result saved = Result::Ok();
    {
        const test::FileSizeLimit limit(old.size());
        saved = ListFile::Save(Path("l.pyl"), debts_, names_);
    }

    EXPECT_TRUE(saved.Failed());
    EXPECT_EQ(ReadText(Path("l.pyl")), old);
}

TEST_F(ListFileTest, AListOfMoreThanAHundredDebtsOpens) {
    for (int i = 0; i < 150; ++i) {
        debts_.AddItem(std::to_string(debts_.Rows()) + "\tDebt\t$100.00\t5.0000\t$10.00\t$0.00\tDaily");
    }
    ASSERT_TRUE(ListFile::Save(Path("long.pyl"), debts_, names_).IsOk());
    GridTable debts;
    GridTable names;
    ASSERT_TRUE(ListFile::Open(Path("long.pyl"), debts, names).IsOk());
    EXPECT_EQ(debts.Rows(), 154);
}

// What the writer puts into a cell, the reader takes back, however long: a creditor of more than
// 4,096 bytes once made a list that saved but never opened again.
TEST_F(ListFileTest, LongTextsComeBackWhole) {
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
    const std::string path = Path("list \xff\xfe.pyl");
    ASSERT_TRUE(ListFile::Save(path, debts_, names_).IsOk());
    ASSERT_TRUE(ListFile::Save(path, debts_, names_).IsOk());
    GridTable debts;
    GridTable names;
    ASSERT_TRUE(ListFile::Open(path, debts, names).IsOk());
    EXPECT_EQ(debts.Save(), debts_.Save());
    EXPECT_EQ(FileSystem::FolderFileNames(folder_.Path()), std::vector<std::string>{"list \xff\xfe.pyl"});
}

TEST_F(ListFileTest, AListThatWouldNotOpenAgainIsNotSaved) {
    ASSERT_TRUE(ListFile::Save(Path("l.pyl"), debts_, names_).IsOk());
    const std::string old = ReadText(Path("l.pyl"));
    debts_.SetTextMatrix(2, 3, "-5.0000");

    const Result saved = ListFile::Save(Path("l.pyl"), debts_, names_);

    ASSERT_TRUE(saved.Failed());
    EXPECT_EQ(saved.Description(),
              "The file " + Path("l.pyl") +
                  " was not saved: it could not be opened again: the APR of its debt in "
                  "row 2 is refused (APR must be enter as a decimal number, greater than 1 "
                  "(for example, 14.1)).");
    EXPECT_EQ(ReadText(Path("l.pyl")), old);
}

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
    friend void PrintTo(const RefusedRowCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    int col;
    std::string cell;
    std::string reason;
};

class RefusedRowTest : public ListFileTest, public testing::WithParamInterface<RefusedRowCase> {};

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

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedRowTest,
    testing::Values(
        RefusedRowCase{
            "NegativeRate", 3, "-5.0000",
            "the APR of its debt in row 2 is refused (APR must be enter as a decimal number, greater "
            "than 1 (for example, 14.1))"},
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

    const Result opened = ListFile::OpenBytes(bytes, "twice.pyl", debts, names);

    ASSERT_TRUE(opened.Failed());
    EXPECT_NE(opened.Description().find("holds two members named debtlist.tmp"), std::string::npos)
        << opened.Description();
}

// A file that is no list file, or a damaged one, changes neither table.
struct DamagedCase {
    friend void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    void (*make)(const std::string& path, const GridTable& debts, const GridTable& names);
};

class DamagedListFileTest : public ListFileTest, public testing::WithParamInterface<DamagedCase> {};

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

void AddMembers(const std::string& path, std::vector<std::pair<std::string, std::string>> members) {
    ASSERT_TRUE(Archive::AddMembers(path, members, ListFile::ArchiveLimits()).IsOk());
}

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
                        GridTable three;
                        three.SetCols(3);
                        three.SetRows(2);
                        AddMembers(p, {{"debtlist.tmp", three.Save()}, {"name012.tmp", n.Save()}});
                    }},
        DamagedCase{"NamesWithoutCells",
                    [](const std::string& p, const GridTable& d, const GridTable&) {
                        GridTable none;
                        none.SetRows(0);
                        AddMembers(p, {{"debtlist.tmp", d.Save()}, {"name012.tmp", none.Save()}});
                    }}),
    test::CaseName());

}  // namespace
}  // namespace paylode
