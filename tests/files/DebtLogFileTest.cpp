// The followed plan, its journal and the debts' due days in a list file: the member "debtlog.tmp",
// written only for a list that has any of them, read and checked with the other members.

#include "files/DebtLogFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "DebtLists.h"
#include "files/ListFile.h"
#include "platform/Archive.h"
#include "platform/GridTable.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

using test::TempFolder;

// Fills every part a debt log can carry, so that one save and open checks all of them. It holds a
// followed plan with a promo, a one-off, start balances, terms for debt 3, a budget change and a
// custom order. It also holds a three-entry journal and due days for debts 2 and 3, while debt 1
// has no due day.
DebtLog HouseholdLog() {
    DebtLog log;
    FollowedPlan plan;
    plan.start = {2027, 1};
    plan.order = PayoffOrder::LowestBalance;
    plan.extra = 212.5;
    plan.budget = 567.5;
    plan.whatIfs.promos = {DebtPromo{"2", PromoPeriod{AnnualRate(0), YearMonth{2027, 6}}}};
    plan.whatIfs.oneOffs = {OneOffPayment{{2027, 4}, 1500, "tax refund"}};
    plan.startBalances = {{"1", 1000}, {"2", 8250.5, 12.5}, {"3", 420.07}};
    DebtTerms terms;
    terms.minimum = MinimumRule{MinimumRule::Kind::InterestPlusPercent, 1, 25};
    terms.steps = {RateStep{AnnualRate(0), {2027, 3}, true}, RateStep{AnnualRate(9.9), {2027, 9}, false}};
    terms.fee = AnnualFee{95, 4};
    plan.whatIfs.terms = {DebtTermsEntry{"3", terms}};
    plan.whatIfs.budgetChanges = {BudgetChange{{2027, 6}, 300}};
    plan.whatIfs.settings.customOrder = {"3", "1", "2"};
    log.plan = plan;
    // Entries in two months, with and without the optional second amount, so the round trip must
    // keep both forms.
    log.journal.Record({{2027, 1}, "1", 812.34, 200});
    log.journal.Record({{2027, 1}, "3", 399.99});
    log.journal.Record({{2027, 2}, "1", 0.01, 812.34});
    // Due days 15 and 28 lie within the reader's limit, and 29 is refused in the cases below.
    log.SetDueDay("2", 15);
    log.SetDueDay("3", 28);
    return log;
}

class DebtLogFileTest : public testing::Test {
protected:
    void SetUp() override {
        test::MakeDebtList(debts_, test::HouseholdDebts());
        test::MakeNames(names_, "3200", "Household");
    }

    std::string Path(const std::string& name) const { return folder_ / name; }

    // Saves the fixture's debts and names with no options and empty what-ifs, so any plan data in
    // the file can come only from the log passed here.
    Result Save(const std::string& name, const DebtLog& log) {
        return ListFile::Save(Path(name), debts_, names_, ListFile::Unreadable::Refuse, std::nullopt, {},
                              log);
    }

    // Reads the saved archive under the list file's own limits. A failed read is reported through
    // EXPECT, and the member names of the archive as it stands are still returned.
    std::vector<std::string> MemberNames(const std::string& name) const {
        Archive archive;
        EXPECT_TRUE(Archive::ReadFile(Path(name), ListFile::ArchiveLimits(), archive).IsOk());
        return archive.MemberNames();
    }

    TempFolder folder_;
    GridTable debts_;
    GridTable names_;
};

TEST_F(DebtLogFileTest, SaveAndOpenBringThePlanJournalAndDueDaysBack) {
    ASSERT_TRUE(Save("l.pyl", HouseholdLog()).IsOk());
    // debtlog.tmp is the only member added to the two that a plain list has. The plan's what-ifs
    // travel inside it, with no debtplan.tmp or debtterms.tmp of their own.
    EXPECT_EQ(MemberNames("l.pyl"), (std::vector<std::string>{"debtlist.tmp", "name012.tmp", "debtlog.tmp"}));
    GridTable debts;
    GridTable names;
    PlanWhatIfs whatIfs;
    std::optional<std::string> options;
    DebtLog log;
    ASSERT_TRUE(ListFile::Open(Path("l.pyl"), debts, names, whatIfs, options, log).IsOk());
    ASSERT_TRUE(log.plan.has_value());
    // Each part is compared on its own first, so a failure points at the part that changed. The
    // last check then compares the whole log.
    EXPECT_EQ(log.plan->whatIfs.promos, HouseholdLog().plan->whatIfs.promos);
    EXPECT_EQ(log.plan->whatIfs.oneOffs, HouseholdLog().plan->whatIfs.oneOffs);
    EXPECT_EQ(log.plan->whatIfs.terms, HouseholdLog().plan->whatIfs.terms);
    EXPECT_EQ(log.plan->whatIfs.budgetChanges, HouseholdLog().plan->whatIfs.budgetChanges);
    EXPECT_EQ(log.plan->whatIfs.settings, HouseholdLog().plan->whatIfs.settings);
    EXPECT_EQ(log.plan->startBalances, HouseholdLog().plan->startBalances);
    EXPECT_EQ(log.journal.Entries(), HouseholdLog().journal.Entries());
    EXPECT_EQ(log.dueDays, HouseholdLog().dueDays);
    EXPECT_EQ(log, HouseholdLog());
}

TEST_F(DebtLogFileTest, AListWithoutALogIsSavedAsBefore) {
    // {} is an empty DebtLog, so no log member is written.
    ASSERT_TRUE(Save("l.pyl", {}).IsOk());
    EXPECT_EQ(MemberNames("l.pyl"), (std::vector<std::string>{"debtlist.tmp", "name012.tmp"}));
    // A log read from a file without one is emptied, so that nothing of the list open before stays.
    GridTable debts;
    GridTable names;
    PlanWhatIfs whatIfs;
    std::optional<std::string> options;
    DebtLog log = HouseholdLog();
    ASSERT_TRUE(ListFile::Open(Path("l.pyl"), debts, names, whatIfs, options, log).IsOk());
    EXPECT_TRUE(log.Empty());
}

TEST_F(DebtLogFileTest, ADamagedLogRefusesTheWholeFileAndChangesNothing) {
    // The archive is built by hand so that the log member holds text that is not a table, while
    // the debt list and names members are whole.
    Archive archive;
    archive.SetMember(std::string(ListFile::kDebtListMember), debts_.Save());
    archive.SetMember(std::string(ListFile::kNamesMember), names_.Save());
    archive.SetMember(std::string(ListFile::kDebtLogMember), "{ not a table");
    std::string bytes;
    ASSERT_TRUE(archive.ToBytes(bytes).IsOk());

    GridTable debts;
    GridTable names;
    PlanWhatIfs whatIfs;
    std::optional<std::string> options;
    DebtLog log = HouseholdLog();
    const Result opened = ListFile::OpenBytes(bytes, "l.pyl", debts, names, whatIfs, options, log);
    ASSERT_TRUE(opened.Failed());
    EXPECT_NE(opened.Description().find("followed plan and journal are damaged"), std::string::npos)
        << opened.Description();
    // A refused file leaves the outputs as they were: debts keeps the row count of a new table,
    // and log still equals the household log it started as.
    EXPECT_EQ(debts.Rows(), GridTable().Rows());
    EXPECT_EQ(log, HouseholdLog());
}

// A member of a header and the rows given, each a row of six cells.
std::string MemberOf(const std::vector<std::vector<std::string>>& rows) {
    // Row 0 is the fixed header, and data rows follow in the given order, so the first row given
    // is row 1 in refusal texts. Cells past a row's length stay empty, which is how short rows
    // leave Payment and Note blank.
    GridTable table;
    table.SetCols(6);
    table.SetRows(1 + static_cast<int>(rows.size()));
    table.SetFixedRows(1);
    const std::vector<std::string> header = {"Kind", "Debt", "Month", "Amount", "Payment", "Note"};
    for (int col = 0; col < 6; ++col) {
        table.SetTextMatrix(0, col, header[static_cast<std::size_t>(col)]);
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t col = 0; col < rows[row].size(); ++col) {
            table.SetTextMatrix(static_cast<int>(row) + 1, static_cast<int>(col), rows[row][col]);
        }
    }
    return table.Save();
}

struct RefusalCase {
    const char* name;
    std::vector<std::vector<std::string>> rows;
    const char* says;  // the description names the row and this
    // The data row the refusal must name, counted from 1 below the header. The default 2 fits the
    // cases that put kGoodEntry first.
    int row = 2;
};

class DebtLogRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(DebtLogRefusalTest, NamesTheRowAndWhatIsWrong) {
    const RefusalCase& c = GetParam();
    DebtLog log = HouseholdLog();
    const Result read = DebtLogFile::Read(MemberOf(c.rows), log);
    ASSERT_TRUE(read.Failed());
    EXPECT_NE(read.Description().find("in row " + std::to_string(c.row) + " is refused"), std::string::npos)
        << read.Description();
    EXPECT_NE(read.Description().find(c.says), std::string::npos) << read.Description();
    // Read leaves the log passed in unchanged when it refuses, so a bad member never leaves half a
    // log behind.
    EXPECT_EQ(log, HouseholdLog());
}

// A valid journal entry for debt 1 in January 2027 with amount 100. It comes before the row under
// test, so the refusal comes from the second row.
const std::vector<std::string> kGoodEntry = {"entry", "1", "2027-01", "100", "", ""};

// Rules the cases show: a month is YYYY-MM with a real month, an amount is not negative, and a
// payment is a number. A debt is written as an entry number without leading zeros, and a due day
// is at most 28, one per debt. Plan rows such as start and step need a follow row before them, and
// there is only one follow row. A custom order names a debt once, a minimum rule must be a known
// one, and a fee month runs from 1 to 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, DebtLogRefusalTest,
    ::testing::Values(
        RefusalCase{"BadMonth", {kGoodEntry, {"entry", "1", "2027-13", "100"}}, "written as YYYY-MM"},
        RefusalCase{
            "NegativeBalance", {kGoodEntry, {"entry", "1", "2027-02", "-5"}}, "'-5' is not an amount"},
        RefusalCase{
            "PaymentNotANumber", {kGoodEntry, {"entry", "1", "2027-02", "5", "lots"}}, "its payment 'lots'"},
        RefusalCase{"DebtNotAnEntryNumber", {kGoodEntry, {"entry", "01", "2027-02", "5"}}, "its debt '01'"},
        RefusalCase{"DueDayBeyond28", {kGoodEntry, {"due", "1", "", "29"}}, "due day '29'"},
        RefusalCase{"SecondDueDay", {{"due", "1", "", "3"}, {"due", "1", "", "4"}}, "second due day"},
        RefusalCase{"StartBeforeThePlan", {kGoodEntry, {"start", "1", "", "100"}}, "before the plan"},
        RefusalCase{"SecondPlan",
                    {{"follow", "entry", "2027-01", "0", "100"}, {"follow", "entry", "2027-01", "0", "100"}},
                    "second plan"},
        RefusalCase{"UnknownOrder", {kGoodEntry, {"follow", "fastest", "2027-01", "0", "100"}}, "'fastest'"},
        RefusalCase{"UnknownKind", {kGoodEntry, {"memo", "1", "2027-01", "5"}}, "'memo'"},
        RefusalCase{"TermsBeforeThePlan", {kGoodEntry, {"step", "1", "2027-01", "5"}}, "before the plan"},
        RefusalCase{"DebtTwiceInTheOrder",
                    {{"follow", "custom", "2027-01", "0", "100"}, {"custom", "1"}, {"custom", "1"}},
                    "comes twice in the order",
                    3},
        RefusalCase{"UnknownMinimumRule",
                    {{"follow", "entry", "2027-01", "0", "100"}, {"minimum", "1", "", "2", "25", "half"}},
                    "'half' is not a rule"},
        RefusalCase{"FeeInMonth13",
                    {{"follow", "entry", "2027-01", "0", "100"}, {"fee", "1", "", "95", "13"}},
                    "'13' is not a month from 1 to 12"}),
    test::CaseName());

}  // namespace
}  // namespace paylode
