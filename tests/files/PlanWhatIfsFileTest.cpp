// The plan's what-ifs in a list file: the member "debtplan.tmp" beside the members that were there
// before, which stay byte for byte what they were.

#include "files/PlanWhatIfsFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "DebtLists.h"
#include "files/ListFile.h"
#include "files/OptionsFile.h"
#include "platform/Archive.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

using test::TempFolder;

// Visa is #1, Car loan #2, Store card #3.
PlanWhatIfs SomeWhatIfs() {
    // Two promos (Visa at 0 % until 2026-12, Store card at 2.9 % until 2027-03), two one-off
    // payments, one of them with cents, and a target month. Enough to fill every kind of row.
    PlanWhatIfs whatIfs;
    whatIfs.promos = {DebtPromo{"1", PromoPeriod{AnnualRate(0), YearMonth{2026, 12}}},
                      DebtPromo{"3", PromoPeriod{AnnualRate(2.9), YearMonth{2027, 3}}}};
    whatIfs.oneOffs = {OneOffPayment{YearMonth{2026, 4}, 1500, "tax refund"},
                       OneOffPayment{YearMonth{2026, 12}, 250.5, "bonus"}};
    whatIfs.target = YearMonth{2028, 12};
    return whatIfs;
}

class PlanWhatIfsFileTest : public testing::Test {
protected:
    void SetUp() override {
        test::MakeDebtList(debts_, test::HouseholdDebts());
        test::MakeNames(names_, "3200", "Household");
    }

    std::string Path(const std::string& name) const { return folder_ / name; }

    Archive Members(const std::string& path) const {
        Archive archive;
        EXPECT_TRUE(Archive::ReadFile(path, ListFile::ArchiveLimits(), archive).IsOk());
        return archive;
    }

    TempFolder folder_;
    GridTable debts_;
    GridTable names_;
};

// Besides the what-ifs, the debt table must come back unchanged in its saved form.
TEST_F(PlanWhatIfsFileTest, SaveAndOpenBringTheWhatIfsBack) {
    ASSERT_TRUE(ListFile::Save(Path("l.pyl"), debts_, names_, ListFile::Unreadable::Refuse, std::nullopt,
                               SomeWhatIfs())
                    .IsOk());
    GridTable debts;
    GridTable names;
    PlanWhatIfs whatIfs;

    ASSERT_TRUE(ListFile::Open(Path("l.pyl"), debts, names, whatIfs).IsOk());

    EXPECT_EQ(whatIfs, SomeWhatIfs());
    EXPECT_EQ(debts.Save(), debts_.Save());
}

// A reader that knows only the members of before sees the same members with the same bytes; the
// plan's member comes beside them.
TEST_F(PlanWhatIfsFileTest, OlderReadersSeeTheirMembersByteForByte) {
    // Both files start out the same: a list, then options saved by OptionsFile.
    ASSERT_TRUE(ListFile::Save(Path("before.pyl"), debts_, names_).IsOk());
    ASSERT_TRUE(OptionsFile::Save(Path("before.pyl"), SavedOptions{"3", "1", "5", "120"}).IsOk());
    ASSERT_TRUE(ListFile::Save(Path("after.pyl"), debts_, names_).IsOk());
    ASSERT_TRUE(OptionsFile::Save(Path("after.pyl"), SavedOptions{"3", "1", "5", "120"}).IsOk());
    // The list keeps its options as it saves its what-ifs.
    ASSERT_TRUE(ListFile::Save(Path("after.pyl"), debts_, names_, ListFile::Unreadable::Refuse,
                               OptionsFile::Member(SavedOptions{"3", "1", "5", "120"}), SomeWhatIfs())
                    .IsOk());

    const Archive before = Members(Path("before.pyl"));
    const Archive after = Members(Path("after.pyl"));
    // Before: the list, the names and the options. After: the same three in the same order, with
    // "debtplan.tmp" last.
    EXPECT_EQ(before.MemberNames(), (std::vector<std::string>{"debtlist.tmp", "name012.tmp", "debtopt.tmp"}));
    EXPECT_EQ(after.MemberNames(),
              (std::vector<std::string>{"debtlist.tmp", "name012.tmp", "debtopt.tmp", "debtplan.tmp"}));
    for (const std::string& name : before.MemberNames()) {
        // A missing member is reported by name before it could be dereferenced.
        ASSERT_NE(after.Member(name), nullptr) << name;
        EXPECT_EQ(*after.Member(name), *before.Member(name)) << name;
    }
    // The options are read as before.
    EXPECT_EQ(OptionsFile::Read(Path("after.pyl")), (SavedOptions{"3", "1", "5", "120"}));
}

TEST_F(PlanWhatIfsFileTest, ListWithoutWhatIfsIsSavedWithoutThePlanMember) {
    ASSERT_TRUE(ListFile::Save(Path("l.pyl"), debts_, names_, ListFile::Unreadable::Refuse, std::nullopt,
                               SomeWhatIfs())
                    .IsOk());
    // Saving the list again with no what-ifs removes the plan member that the first save wrote.
    ASSERT_TRUE(ListFile::Save(Path("l.pyl"), debts_, names_).IsOk());

    EXPECT_EQ(Members(Path("l.pyl")).MemberNames(),
              (std::vector<std::string>{"debtlist.tmp", "name012.tmp"}));
    PlanWhatIfs whatIfs = SomeWhatIfs();
    GridTable debts;
    GridTable names;
    // whatIfs is filled beforehand, so Empty() shows that Open clears what-ifs the file lacks
    // rather than leaving the caller's values in place.
    ASSERT_TRUE(ListFile::Open(Path("l.pyl"), debts, names, whatIfs).IsOk());
    EXPECT_TRUE(whatIfs.Empty());
}

// A file from before the what-ifs opens as it always did, with none.
TEST_F(PlanWhatIfsFileTest, FileFromBeforeOpensWithNoWhatIfs) {
    // A file holding only the list's two members, as written before plan members existed.
    ASSERT_TRUE(Archive::AddMembers(Path("old.pyl"),
                                    {{"debtlist.tmp", debts_.Save()}, {"name012.tmp", names_.Save()}},
                                    ListFile::ArchiveLimits())
                    .IsOk());
    GridTable debts;
    GridTable names;
    // Filled in advance for the same reason as above: Open must empty them.
    PlanWhatIfs whatIfs = SomeWhatIfs();

    ASSERT_TRUE(ListFile::Open(Path("old.pyl"), debts, names, whatIfs).IsOk());

    EXPECT_TRUE(whatIfs.Empty());
    EXPECT_EQ(debts.Save(), debts_.Save());
    EXPECT_EQ(ListFile::ListName(names), "Household");
}

// What a person would read in the member.
TEST_F(PlanWhatIfsFileTest, MemberIsATableWithARowForEachSetting) {
    GridTable table;
    ASSERT_TRUE(table.Load(PlanWhatIfsFile::Member(SomeWhatIfs(), debts_)).IsOk());
    // A header row, two promo rows, two one-off rows and the target: 6 rows.
    ASSERT_EQ(table.Rows(), 6);
    const auto row = [&](int r) {
        std::vector<std::string> cells;
        for (int col = 0; col < table.Cols(); ++col) {
            cells.push_back(table.TextMatrix(r, col));
        }
        return cells;
    };
    using Texts = std::vector<std::string>;
    EXPECT_EQ(row(0), (Texts{"Kind", "Debt", "Month", "Amount", "Note"}));
    // A promo row keeps the rate to four decimals in the amount column and names its debt from the
    // list in the note column.
    EXPECT_EQ(row(1), (Texts{"promo", "1", "2026-12", "0.0000", "Visa"}));
    EXPECT_EQ(row(2), (Texts{"promo", "3", "2027-03", "2.9000", "Store card"}));
    // A one-off has no debt. Its amount is written as money, so 1500 becomes "$1,500.00". The
    // fifth row, the bonus, is not checked here.
    EXPECT_EQ(row(3), (Texts{"one-off", "", "2026-04", "$1,500.00", "tax refund"}));
    EXPECT_EQ(row(5), (Texts{"target", "", "2028-12", "", ""}));
}

// A member that cannot be applied whole is not applied at all: the file is refused, naming the
// row, and the tables and what-ifs on hand stay as they were.
struct DamagedPlanCase {
    // Makes gtest show a case by its name.
    friend void PrintTo(const DamagedPlanCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    // One cell of the member's table as saved, written over, or else its layout changed.
    int row = 0;
    int col = 0;
    std::string cell;
    std::string reason;
    // When set, it changes the table's layout, and row, col and cell are not used.
    void (*reshape)(GridTable& table) = nullptr;
};

// The target row twice.
void AddSecondTarget(GridTable& table) {
    // Copies the target row, row 5, into a new row 6, so the member holds two targets.
    table.SetRows(7);
    for (int col = 0; col < table.Cols(); ++col) {
        table.SetTextMatrix(6, col, table.TextMatrix(5, col));
    }
}

void DropColumns(GridTable& table) {
    // Cuts the five columns to three, which leaves out Amount and Note.
    table.SetCols(3);
}

class DamagedPlanMemberTest : public PlanWhatIfsFileTest,
                              public testing::WithParamInterface<DamagedPlanCase> {};

// Builds a damaged member from a good one, then opens it over tables and what-ifs that already
// hold other contents, so it can check they are left exactly as they were.
TEST_P(DamagedPlanMemberTest, RefusesTheWholeFile) {
    GridTable member;
    ASSERT_TRUE(member.Load(PlanWhatIfsFile::Member(SomeWhatIfs(), debts_)).IsOk());
    if (GetParam().reshape != nullptr) {
        GetParam().reshape(member);
    } else {
        member.SetTextMatrix(GetParam().row, GetParam().col, GetParam().cell);
    }
    ASSERT_TRUE(Archive::AddMembers(Path("bad.pyl"),
                                    {{"debtlist.tmp", debts_.Save()},
                                     {"name012.tmp", names_.Save()},
                                     {"debtplan.tmp", member.Save()}},
                                    ListFile::ArchiveLimits())
                    .IsOk());
    GridTable debts;
    test::MakeDebtList(debts, {{"Previous", "50", "5", "2"}});
    GridTable names;
    test::MakeNames(names, "10", "Previous list");
    PlanWhatIfs whatIfs;
    whatIfs.target = YearMonth{2030, 1};
    const std::string debtsBefore = debts.Save();
    const std::string namesBefore = names.Save();
    const PlanWhatIfs whatIfsBefore = whatIfs;

    const Result opened = ListFile::Open(Path("bad.pyl"), debts, names, whatIfs);

    ASSERT_TRUE(opened.Failed());
    // The full message is compared, so the file path, the row number and the closing full stop all
    // count.
    EXPECT_EQ(opened.Description(),
              "The file " + Path("bad.pyl") + " cannot be opened: " + GetParam().reason + ".");
    EXPECT_EQ(debts.Save(), debtsBefore);
    EXPECT_EQ(names.Save(), namesBefore);
    EXPECT_EQ(whatIfs, whatIfsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedPlanMemberTest,
    testing::Values(
        DamagedPlanCase{
            "UnknownKind", 4, 0, "gift",
            "its debt-free plan setting in row 4 is refused ('gift' is not a setting of the plan)"},
        DamagedPlanCase{"MonthNotYearAndMonth", 3, 2, "April 2026",
                        "its debt-free plan setting in row 3 is refused (its month must be a month from "
                        "1900-01 to 9999-12 written as YYYY-MM)"},
        DamagedPlanCase{"MonthThirteen", 5, 2, "2028-13",
                        "its debt-free plan setting in row 5 is refused (its month must be a month from "
                        "1900-01 to 9999-12 written as YYYY-MM)"},
        DamagedPlanCase{"DebtNotInTheList", 2, 1, "7",
                        "its debt-free plan setting in row 2 is refused (its promotional rate is for debt "
                        "'7', which is not in the list)"},
        DamagedPlanCase{"TwoRatesForOneDebt", 2, 1, "1",
                        "its debt-free plan setting in row 2 is refused (debt '1' has a second promotional "
                        "rate)"},
        DamagedPlanCase{"RateReadAsAFraction", 1, 3, "0.5",
                        "its debt-free plan setting in row 1 is refused (The promotional rate must be 0, or "
                        "a rate greater than 1 and less than 100 (for example, 2.9).)"},
        DamagedPlanCase{"NegativeRate", 1, 3, "-3",
                        "its debt-free plan setting in row 1 is refused (The promotional rate must be 0, or "
                        "a rate greater than 1 and less than 100 (for example, 2.9).)"},
        DamagedPlanCase{"RateOfAHundred", 1, 3, "100",
                        "its debt-free plan setting in row 1 is refused (The promotional rate must be 0, or "
                        "a rate greater than 1 and less than 100 (for example, 2.9).)"},
        DamagedPlanCase{"OneOffOfNothing", 3, 3, "$0.00",
                        "its debt-free plan setting in row 3 is refused (The one-off payment must be an "
                        "amount greater than 0, for example 500 or $1,250.50.)"},
        DamagedPlanCase{"OneOffNotANumber", 3, 3, "lots",
                        "its debt-free plan setting in row 3 is refused (The one-off payment must be an "
                        "amount greater than 0, for example 500 or $1,250.50.)"},
        DamagedPlanCase{"OneOffOf1e308", 4, 3, "1e308",
                        "its debt-free plan setting in row 4 is refused (The one-off payment must not be "
                        "more than 1,000,000,000.)"},
        DamagedPlanCase{"TwoTargets", 0, 0, "",
                        "its debt-free plan setting in row 6 is refused (it is a second month to be "
                        "debt-free by)",
                        AddSecondTarget},
        DamagedPlanCase{"TooFewColumns", 0, 0, "", "its debt-free plan settings are not laid out as such",
                        DropColumns}),
    test::CaseName());

// A member whose text does not load as a table is reported as damaged, with the reason in brackets
// after it.
TEST_F(PlanWhatIfsFileTest, MemberThatIsNoTableIsRefused) {
    ASSERT_TRUE(Archive::AddMembers(Path("bad.pyl"),
                                    {{"debtlist.tmp", debts_.Save()},
                                     {"name012.tmp", names_.Save()},
                                     {"debtplan.tmp", "not a table"}},
                                    ListFile::ArchiveLimits())
                    .IsOk());
    GridTable debts;
    GridTable names;
    PlanWhatIfs whatIfs;
    const std::string before = debts.Save();
    const Result opened = ListFile::Open(Path("bad.pyl"), debts, names, whatIfs);
    ASSERT_TRUE(opened.Failed());
    EXPECT_NE(opened.Description().find("its debt-free plan settings are damaged ("), std::string::npos)
        << opened.Description();
    // The debt table, empty before the call, must still be empty after the failed open.
    EXPECT_EQ(debts.Save(), before);
}

// The what-ifs Open would refuse are not written: the file stays as it was.
TEST_F(PlanWhatIfsFileTest, WhatIfsForADebtNotInTheListAreNotSaved) {
    ASSERT_TRUE(ListFile::Save(Path("l.pyl"), debts_, names_).IsOk());
    const std::string before = test::ReadText(Path("l.pyl"));
    PlanWhatIfs whatIfs;
    whatIfs.promos = {DebtPromo{"9", PromoPeriod{AnnualRate(0), YearMonth{2026, 12}}}};

    const Result saved =
        ListFile::Save(Path("l.pyl"), debts_, names_, ListFile::Unreadable::Refuse, std::nullopt, whatIfs);

    ASSERT_TRUE(saved.Failed());
    EXPECT_NE(saved.Description().find("its promotional rate is for debt '9', which is not in the list"),
              std::string::npos)
        << saved.Description();
    EXPECT_EQ(test::ReadText(Path("l.pyl")), before);
}

}  // namespace
}  // namespace paylode
