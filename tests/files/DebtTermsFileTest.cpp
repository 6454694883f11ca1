/*
 * Tests the debts' terms member debtterms.tmp of a list file: minimum payment rules, rate steps
 * and annual fees per debt, budget changes, yearly marks on one-offs and the person's own payoff
 * order. The fixture saves its three household debts and names with chosen what-ifs through
 * ListFile::Save, then reads the raw archive back. Tests can then check both the values reopened
 * and which members were written. Refusal cases assemble the archive by hand around a crafted
 * terms member and open it with OpenBytes. The file must be refused, naming the member and row,
 * with the outputs unchanged.
 */
#include "files/DebtTermsFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "DebtLists.h"
#include "engine/PlanComparison.h"
#include "engine/WhatIfFields.h"
#include "files/ListFile.h"
#include "files/PlanWhatIfsFile.h"
#include "files/WorkbookSheets.h"
#include "platform/Archive.h"
#include "platform/GridTable.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

// Visa #1, Car loan #2, Store card #3.
class DebtTermsFileTest : public testing::Test {
protected:
    void SetUp() override {
        test::MakeDebtList(debts_, test::HouseholdDebts());
        test::MakeNames(names_, "3200", "Household");
    }

    // Every term the member keeps: a card minimum of 3 % with a $25 floor, a store card at 0 %
    // deferred for a year then 9.9 %, with interest + 1 % and a $95 fee each July, a car loan at a
    // plain promotional rate (kept in the plan member), a budget change, a yearly one-off and an
    // order of the person's own.
    static PlanWhatIfs RichWhatIfs() {
        PlanWhatIfs whatIfs;
        whatIfs.promos = {DebtPromo{"2", PromoPeriod{AnnualRate::Percentage(0.9), YearMonth{2027, 12}}}};
        DebtTerms visa;
        visa.minimum = MinimumRule{MinimumRule::Kind::PercentOfBalance, 3, 25};
        DebtTerms store;
        store.minimum = MinimumRule{MinimumRule::Kind::InterestPlusPercent, 1, 15};
        // Steps come in the order they end, June 2027 and then June 2028, and the deferred one has
        // rate 0. The StepsOutOfOrder and DeferredStepThatCharges cases show that the reader
        // demands both.
        store.steps = {RateStep{AnnualRate(0), YearMonth{2027, 6}, true},
                       RateStep{AnnualRate(9.9), YearMonth{2028, 6}, false}};
        store.fee = AnnualFee{95, 7};
        // Store card's terms come before Visa's, out of list order, and the first test still
        // expects the reopened what-ifs to equal these.
        whatIfs.terms = {DebtTermsEntry{"3", store}, DebtTermsEntry{"1", visa}};
        // Budget changes in rising months, the second back to 0. The reader refuses a change whose
        // month does not come after the one before it.
        whatIfs.budgetChanges = {BudgetChange{YearMonth{2027, 9}, 300}, BudgetChange{YearMonth{2028, 1}, 0}};
        // Only the tax refund carries true, matching the one yearly one-off named above. The gift
        // keeps false, so the member must tell the two apart.
        whatIfs.oneOffs = {OneOffPayment{YearMonth{2027, 4}, 1500, "tax refund", true},
                           OneOffPayment{YearMonth{2027, 5}, 200, "gift", false}};
        whatIfs.settings.customOrder = {"3", "1", "2"};
        return whatIfs;
    }

    std::string Path(const std::string& name) const { return folder_ / name; }

    // EXPECT is used rather than ASSERT because ASSERT cannot return from a function that returns
    // a value. A failed save is reported, and the test goes on to report the members.
    Archive SavedArchive(const PlanWhatIfs& whatIfs) {
        const Result saved = ListFile::Save(Path("list.pyl"), debts_, names_, ListFile::Unreadable::Refuse,
                                            std::nullopt, whatIfs);
        EXPECT_TRUE(saved.IsOk()) << saved.Description();
        Archive archive;
        EXPECT_TRUE(Archive::ReadFile(Path("list.pyl"), ListFile::ArchiveLimits(), archive).IsOk());
        return archive;
    }

    test::TempFolder folder_;
    GridTable debts_;
    GridTable names_;
};

TEST_F(DebtTermsFileTest, EveryTermComesBackAsItWasSaved) {
    const PlanWhatIfs whatIfs = RichWhatIfs();
    const Archive archive = SavedArchive(whatIfs);
    // Terms are present, so the terms member must exist before the reopened what-ifs are compared.
    ASSERT_NE(archive.Member(ListFile::kTermsMember), nullptr);

    GridTable debts;
    GridTable names;
    PlanWhatIfs read;
    const Result opened = ListFile::Open(Path("list.pyl"), debts, names, read);
    ASSERT_TRUE(opened.IsOk()) << opened.Description();
    // The whole PlanWhatIfs read back must equal what was saved, whichever member each part went
    // through.
    EXPECT_EQ(read, whatIfs);
}

struct WithoutTermsCase {
    const char* name;
    PlanWhatIfs whatIfs;
    std::vector<std::string> members;
};

class ListWithoutTerms : public DebtTermsFileTest, public testing::WithParamInterface<WithoutTermsCase> {};

// A list without terms is written with the members it always had, and no more: an earlier release
// reads it as it was.
TEST_P(ListWithoutTerms, IsSavedWithTheMembersItAlwaysHad) {
    const Archive archive = SavedArchive(GetParam().whatIfs);
    // Each of six member names is checked both ways: present when the case lists it and absent
    // otherwise. An extra member therefore fails as surely as a missing one.
    for (const std::string_view member :
         {ListFile::kDebtListMember, ListFile::kNamesMember, ListFile::kOptionsMember, ListFile::kPlanMember,
          ListFile::kPlanSettingsMember, ListFile::kTermsMember}) {
        const bool expected = std::find(GetParam().members.begin(), GetParam().members.end(), member) !=
                              GetParam().members.end();
        EXPECT_EQ(archive.Member(member) != nullptr, expected) << member;
    }
}

// A promo, a one-off and an extra amount: enough for the plan and plan settings members, with
// nothing for debtterms.tmp.
PlanWhatIfs WithPromoAndOneOff() {
    PlanWhatIfs whatIfs;
    whatIfs.promos = {DebtPromo{"1", PromoPeriod{AnnualRate(0), YearMonth{2027, 6}}}};
    whatIfs.oneOffs = {OneOffPayment{YearMonth{2027, 4}, 1500, "tax refund"}};
    whatIfs.settings.extra = 100;
    return whatIfs;
}

// Only a custom order, which alone writes debtterms.tmp and no plan settings member, as the case
// below expects.
PlanWhatIfs WithCustomOrderOnly() {
    PlanWhatIfs whatIfs;
    whatIfs.settings.customOrder = {"2", "1", "3"};
    return whatIfs;
}

INSTANTIATE_TEST_SUITE_P(Cases, ListWithoutTerms,
                         testing::Values(WithoutTermsCase{"Nothing", {}, {"debtlist.tmp", "name012.tmp"}},
                                         WithoutTermsCase{"PromoOneOffAndExtra",
                                                          WithPromoAndOneOff(),
                                                          {"debtlist.tmp", "name012.tmp", "debtplan.tmp",
                                                           "plansettings.tmp"}},
                                         // The person's order is a term of its own, and no window setting.
                                         WithoutTermsCase{"CustomOrderOnly",
                                                          WithCustomOrderOnly(),
                                                          {"debtlist.tmp", "name012.tmp", "debtterms.tmp"}}),
                         test::CaseName());

// A member made of rows of cells below the member's own header.
std::string TermsMember(const std::vector<std::vector<std::string>>& rows) {
    // Starts with the header row alone and adds one row for each list of cells given, so the first
    // row given is row 1 in refusal texts. Cells beyond a list's length stay empty.
    GridTable table;
    table.SetCols(8);
    table.SetRows(1);
    table.SetFixedRows(1);
    const std::vector<std::string> header = {"Kind", "Number", "Month",    "Rule",
                                             "Rate", "Amount", "Deferred", "Note"};
    for (int col = 0; col < 8; ++col) {
        table.SetTextMatrix(0, col, header[static_cast<std::size_t>(col)]);
    }
    for (const std::vector<std::string>& cells : rows) {
        const int row = table.Rows();
        table.SetRows(row + 1);
        for (std::size_t col = 0; col < cells.size(); ++col) {
            table.SetTextMatrix(row, static_cast<int>(col), cells[col]);
        }
    }
    return table.Save();
}

struct RefusedTermsCase {
    const char* name;
    std::string member;
    std::string reason;  // what the refusal says after "cannot be opened: "
};

class RefusedTerms : public DebtTermsFileTest, public testing::WithParamInterface<RefusedTermsCase> {};

// A member the plan could not use is refused with the file, naming the member and its row, before
// anything changes; the plan member's one-offs are there for it to mark.
TEST_P(RefusedTerms, RefusesTheFileNamingTheMemberAndNothingChanges) {
    // The archive is assembled by hand so that a bad terms member can sit beside whole debt, names
    // and plan members. The plan member holds a single one-off, so the yearly row naming '2' finds
    // none.
    Archive archive;
    archive.SetMember(std::string(ListFile::kDebtListMember), debts_.Save());
    archive.SetMember(std::string(ListFile::kNamesMember), names_.Save());
    PlanWhatIfs planned;
    planned.oneOffs = {OneOffPayment{YearMonth{2027, 4}, 1500, "tax refund"}};
    archive.SetMember(std::string(ListFile::kPlanMember), PlanWhatIfsFile::Member(planned, debts_));
    archive.SetMember(std::string(ListFile::kTermsMember), GetParam().member);
    std::string bytes;
    ASSERT_TRUE(archive.ToBytes(bytes).IsOk());
    GridTable debts;
    GridTable names;
    PlanWhatIfs whatIfs;
    // A target set before opening, together with debtsBefore below, shows that a refused file
    // changes neither output.
    whatIfs.target = YearMonth{2029, 3};
    const std::string debtsBefore = debts.Save();

    const Result opened = ListFile::OpenBytes(bytes, "/lists/smith.pyl", debts, names, whatIfs);

    ASSERT_TRUE(opened.Failed());
    // rfind at position 0 matches only a prefix, so the description must start with the file path
    // and the reason, and anything may follow.
    EXPECT_EQ(
        opened.Description().rfind("The file /lists/smith.pyl cannot be opened: " + GetParam().reason, 0), 0u)
        << opened.Description();
    EXPECT_EQ(debts.Save(), debtsBefore);
    EXPECT_EQ(whatIfs.target, (YearMonth{2029, 3}));
}

// Most refusals name the row, counted from 1 below the header. Checks over all of a debt's steps
// name the debt by creditor instead, as the two cases without these prefixes show.
const std::string kRow1 = "its debts' terms (debtterms.tmp) in row 1 are refused (";
const std::string kRow2 = "its debts' terms (debtterms.tmp) in row 2 are refused (";

// Rules the cases show: the minimum rules are percent and interest only, with one rule and one fee
// per debt, a percentage from 0 to 100 and a floor of 0 or more. A step's rate is 0 or above 1 and
// below 100, is 0 when deferred, and each step ends after the one before. A fee month runs from 1
// to 12, budget months rise, a yearly mark needs its one-off, and a debt takes one place in the
// order.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedTerms,
    testing::Values(
        RefusedTermsCase{"DebtNotInTheList", TermsMember({{"minimum", "9", "", "percent", "3", "$25.00"}}),
                         kRow1 + "it is for debt '9', which is not in the list)."},
        RefusedTermsCase{"UnknownKind", TermsMember({{"interest-only", "1"}}),
                         kRow1 + "'interest-only' is not a debt's term or a setting of the plan)."},
        RefusedTermsCase{"FixedIsNoRuleOfTheMember",
                         TermsMember({{"minimum", "1", "", "fixed", "3", "$25.00"}}),
                         kRow1 + "'fixed' is not a minimum payment rule (percent or interest))."},
        RefusedTermsCase{"PercentAboveAHundred",
                         TermsMember({{"minimum", "1", "", "percent", "101", "$25.00"}}),
                         kRow1 + "its percentage of the balance must be a number from 0 to 100)."},
        RefusedTermsCase{"SecondRule",
                         TermsMember({{"minimum", "1", "", "percent", "3", "$25.00"},
                                      {"minimum", "1", "", "interest", "1", "$15.00"}}),
                         kRow2 + "debt '1' has a second minimum payment rule)."},
        RefusedTermsCase{"NegativeFloor", TermsMember({{"minimum", "1", "", "percent", "3", "-25"}}),
                         kRow1 + "its floor must be an amount of 0 or more)."},
        RefusedTermsCase{"StepRateReadAsAFraction", TermsMember({{"step", "1", "2027-06", "", "0.5"}}),
                         kRow1 + "The promotional rate must be 0, or a rate greater than 1 and less than 100 "
                                 "(for example, 2.9).)."},
        RefusedTermsCase{
            "DeferredStepThatCharges", TermsMember({{"step", "3", "2027-06", "", "2.9000", "", "deferred"}}),
            "its debts' terms (debtterms.tmp) are refused (A step with deferred interest charges "
            "nothing while it lasts: its rate must be 0 for Store card.)."},
        RefusedTermsCase{
            "StepsOutOfOrder",
            TermsMember({{"step", "3", "2028-06", "", "9.9000"}, {"step", "3", "2027-06", "", "0"}}),
            "its debts' terms (debtterms.tmp) are refused (Each rate step must end after the one "
            "before it for Store card.)."},
        RefusedTermsCase{"FeeInMonthThirteen", TermsMember({{"fee", "2", "13", "", "", "$95.00"}}),
                         kRow1 + "its month must be a month of the year from 1 to 12)."},
        RefusedTermsCase{
            "SecondFee",
            TermsMember({{"fee", "2", "7", "", "", "$95.00"}, {"fee", "2", "1", "", "", "$5.00"}}),
            kRow2 + "debt '2' has a second annual fee)."},
        RefusedTermsCase{"BudgetChangesOutOfOrder",
                         TermsMember({{"budget", "", "2028-01", "", "", "$300.00"},
                                      {"budget", "", "2027-09", "", "", "$0.00"}}),
                         kRow2 + "its month must come after the budget change before it)."},
        RefusedTermsCase{"YearlyOfAOneOffTheListHasNot", TermsMember({{"yearly", "2"}}),
                         kRow1 + "it marks one-off payment '2', which the plan does not hold)."},
        RefusedTermsCase{"DebtTwiceInTheOrder", TermsMember({{"order", "3"}, {"order", "3"}}),
                         kRow2 + "debt '3' has a second place in the order)."},
        RefusedTermsCase{"NotATable", "not a table", "its debts' terms (debtterms.tmp) are damaged ("}),
    test::CaseName());

// The workbook of a plan shows the terms beside the plan's own sheets; a plan without them has none.
TEST(PlanWorkbookTerms, ASheetTellsEachDebtsTermsAndTheBudgetChanges) {
    // The step ends, June 2027 and June 2028, come out as "Jun 2027" and "Jun 2028" in the sheet
    // checked below, and the fee's month 7 as "every July". The car loan has no terms of its own.
    PlanDebt card{"Visa", 1000, 30, AnnualRate(19.99), Compounding::Monthly};
    card.terms.minimum = MinimumRule{MinimumRule::Kind::PercentOfBalance, 3, 25};
    card.terms.steps = {RateStep{AnnualRate(0), YearMonth{2027, 6}, true},
                        RateStep{AnnualRate::Percentage(0.9), YearMonth{2028, 6}, false}};
    card.terms.fee = AnnualFee{95, 7};
    const PlanDebt loan{"Car loan", 8000, 250, AnnualRate(6.5), Compounding::Monthly};
    PlanInputs inputs{{card, loan}, 50, YearMonth{2027, 1}};
    inputs.budgetChanges = {BudgetChange{YearMonth{2027, 9}, 300}};
    const PlanComparison comparison = ComparePlans(inputs, kNamedOrders, true);

    const std::vector<WorkbookSheet> sheets = PlanWorkbookSheets(comparison, comparison.plans.front(), {});
    // Five sheets when there are terms, with Debt terms last. Debts come first, with Visa in row
    // 1, and the budget changes follow, so the last row holds Sep 2027 at $300.00.
    ASSERT_EQ(sheets.size(), 5u);
    const GridTable& terms = sheets.back().table;
    EXPECT_EQ(sheets.back().name, "Debt terms");
    ASSERT_GE(terms.Rows(), 5);
    EXPECT_EQ(terms.TextMatrix(1, 0), "Visa");
    EXPECT_EQ(terms.TextMatrix(1, 1), "3 % of the balance, at least $25.00");
    EXPECT_EQ(terms.TextMatrix(1, 2), "0 % until Jun 2027, deferred; 0.9 % until Jun 2028");
    EXPECT_EQ(terms.TextMatrix(1, 3), "$95.00 every July");
    EXPECT_EQ(terms.TextMatrix(terms.Rows() - 1, 0), "Sep 2027");
    EXPECT_EQ(terms.TextMatrix(terms.Rows() - 1, 1), "$300.00");

    const PlanInputs plain{{loan}, 50, YearMonth{2027, 1}};
    const PlanComparison plainComparison = ComparePlans(plain, kNamedOrders, true);
    // A plan of the loan alone, with no terms and no budget changes, gives a workbook with one
    // sheet fewer.
    EXPECT_EQ(PlanWorkbookSheets(plainComparison, plainComparison.plans.front(), {}).size(), 4u);
}

}  // namespace
}  // namespace paylode
