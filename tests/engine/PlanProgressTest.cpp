// Progress worked by hand: three debts at 0 %, so every balance is the payments' arithmetic. A
// (1000, minimum 100), B (600, minimum 100) and C (400, minimum 100) with 100 extra in order of
// entry from January 2027: a budget of 400. The followed plan owes at the end of
//   January  A 800, B 500, C 300
//   February A 600, B 400, C 200   (1200 in all)
//   March    A 400, B 300, C 100
//   April    A 200, B 200, C   0
//   May      paid off: debt-free in May 2027.

#include "engine/PlanProgress.h"

#include <gtest/gtest.h>

#include "../support/CaseName.h"
#include "PlanTestSupport.h"

namespace paylode {
namespace {

using test::Monthly;

constexpr double kCent = 1e-9;
constexpr YearMonth kJan{2027, 1};
constexpr YearMonth kFeb{2027, 2};

PlanDebts List() {
    return PlanDebts{{Monthly("A", 1000, 100, 0), Monthly("B", 600, 100, 0), Monthly("C", 400, 100, 0)},
                     {"1", "2", "3"}};
}

FollowedPlan Followed(const PlanDebts& list = List()) {
    PlanRequest request{list.debts, 100, kJan, PayoffOrder::Entry, true};
    return FollowPlan(request, list.entryNumbers, {});
}

PlanProgress Measure(const Journal& journal, const PlanDebts& list = List(),
                     const FollowedPlan& plan = Followed()) {
    ResultOf<std::optional<PlanProgress>> measured = MeasureProgress(plan, list, journal);
    EXPECT_FALSE(measured.Failed());
    EXPECT_TRUE(measured.Value().has_value());
    return measured.Failed() || !measured.Value() ? PlanProgress{} : *measured.Value();
}

struct ProgressCase {
    const char* name;
    std::vector<JournalEntry> entries;  // recorded one after the other
    std::vector<double> actualBalances;
    double actualTotal;
    int monthsAhead;
    YearMonth replanDebtFree;
};

class PlanProgressTest : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(PlanProgressTest, MeasuresTheJournalAgainstThePlanAndReplans) {
    const ProgressCase& c = GetParam();
    const PlanProgress progress = Measure(Journal(c.entries));

    EXPECT_EQ(progress.asOf, kFeb);
    EXPECT_NEAR(progress.startTotal, 2000, kCent);
    EXPECT_NEAR(progress.plannedTotal, 1200, kCent);
    ASSERT_EQ(progress.actualBalances.size(), c.actualBalances.size());
    for (std::size_t i = 0; i < c.actualBalances.size(); ++i) {
        EXPECT_NEAR(progress.actualBalances[i], c.actualBalances[i], kCent) << "debt " << i;
    }
    EXPECT_NEAR(progress.actualTotal, c.actualTotal, kCent);
    EXPECT_NEAR(progress.paidOff, 2000 - c.actualTotal, kCent);
    EXPECT_EQ(progress.FollowedDebtFreeMonth(), (YearMonth{2027, 5}));
    EXPECT_EQ(progress.replan.start, (YearMonth{2027, 3}));
    EXPECT_EQ(progress.ReplanDebtFreeMonth(), c.replanDebtFree);
    EXPECT_EQ(progress.monthsAhead, c.monthsAhead);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlanProgressTest,
    ::testing::Values(
        // A is 450 ahead of the plan, B 50 behind, C has no entry and counts as planned (200).
        // The re-plan of 800: March A 50 -> 0 with the extra, B 350 -> 300, C 100; April B and C
        // paid off.
        ProgressCase{"OneAheadOneBehindOneWithout",
                     {{kFeb, "1", 150}, {kFeb, "2", 450}},
                     {150, 450, 200},
                     800,
                     1,
                     {2027, 4}},
        // A's first February entry (900) is replaced by the one recorded after it.
        ProgressCase{"OlderEntryReplacedByTheNewer",
                     {{kFeb, "1", 900}, {kFeb, "2", 450}, {kFeb, "1", 150}},
                     {150, 450, 200},
                     800,
                     1,
                     {2027, 4}},
        // 1500 owed where 1200 was planned: March 1100 ... June the last 300 (a month behind).
        ProgressCase{
            "BehindThePlan", {{kFeb, "1", 600}, {kFeb, "2", 700}}, {600, 700, 200}, 1500, -1, {2027, 6}},
        // A's latest entry is January's: it still counts in February.
        ProgressCase{"LatestEntryBeforeTheMonth",
                     {{kJan, "1", 800}, {kFeb, "2", 450}},
                     {800, 450, 200},
                     1450,
                     -1,
                     {2027, 6}},
        // Every debt paid: debt-free in February itself, three months before May.
        ProgressCase{
            "PaidOffEarly", {{kFeb, "1", 0}, {kFeb, "2", 0}, {kFeb, "3", 0}}, {0, 0, 0}, 0, 3, {2027, 2}}),
    test::CaseName());

TEST(PlanProgress, ReplanKeepsTheFollowedBudgetWhenTheMinimumsChanged) {
    // A's minimum rose to 150 after the plan was chosen: the re-plan still spends 400 a month, so
    // its extra shrinks to 50.
    PlanDebts now = List();
    now.debts[0].minPayment = 150;
    const PlanProgress progress = Measure(Journal({{kFeb, "1", 150}, {kFeb, "2", 450}}), now);

    EXPECT_NEAR(
        PlanBudget(progress.replanRequest.debts, progress.replanRequest.extra, progress.replanRequest.start),
        400, kCent);
    EXPECT_NEAR(progress.replanRequest.extra, 50, kCent);
    // The order ranks the actual balances; the minimums baseline never takes the extra.
    EXPECT_EQ(progress.replanRequest.order, PayoffOrder::Entry);
    EXPECT_EQ(progress.replanRequest.debts[0].principal, 150);
}

TEST(PlanProgress, ReplanRanksTheOrderOnTheActualBalances) {
    // Lowest balance first: C (400) led the followed plan, but A owes least now and the re-plan's
    // extra goes to A first, then to C (300).
    const PlanDebts list = List();
    const FollowedPlan plan = FollowPlan(PlanRequest{list.debts, 100, kJan, PayoffOrder::LowestBalance, true},
                                         list.entryNumbers, {});
    const PlanProgress progress =
        Measure(Journal({{kFeb, "1", 150}, {kFeb, "2", 450}, {kFeb, "3", 300}}), list, plan);

    ASSERT_GE(progress.replan.schedule.Months(), 1);
    const auto march = progress.replan.schedule.Month(1);
    ASSERT_EQ(march.size(), 3u);
    EXPECT_NEAR(march[0].balance, 0, kCent);    // A: 150 - 100 - 50
    EXPECT_NEAR(march[1].balance, 350, kCent);  // B: its minimum only
    EXPECT_NEAR(march[2].balance, 150, kCent);  // C: 300 - 100 and the 50 A left
    EXPECT_EQ(progress.replan.payoffSequence.front(), 0);
}

TEST(PlanProgress, ReplanTakesOnlyTheOneOffsFromItsFirstMonth) {
    const PlanDebts list = List();
    PlanRequest request{list.debts, 100, kJan, PayoffOrder::Entry, true};
    request.oneOffs = {{kFeb, 100, "bonus"}, {{2027, 3}, 300, "tax refund"}};
    const FollowedPlan plan = FollowPlan(request, list.entryNumbers, {});
    const PlanProgress progress = Measure(Journal({{kFeb, "1", 500}}), list, plan);

    // The followed plan had February's 100 too: 1100 owed at the end of February.
    EXPECT_NEAR(progress.plannedTotal, 1100, kCent);
    ASSERT_EQ(progress.replanRequest.oneOffs.size(), 1u);
    EXPECT_EQ(progress.replanRequest.oneOffs[0].note, "tax refund");
    const FollowedPlan next = FollowReplan(plan, list, progress);
    EXPECT_EQ(next.start, (YearMonth{2027, 3}));
    EXPECT_EQ(next.budget, plan.budget);
    EXPECT_EQ(next.whatIfs.oneOffs, progress.replanRequest.oneOffs);
    EXPECT_EQ(next.startBalances, (std::vector<StartBalance>{{"1", 500}, {"2", 400}, {"3", 200}}));
}

TEST(PlanProgress, InterestIsKnownBetweenConsecutiveMonthsWithTheLaterPayment) {
    const PlanProgress progress = Measure(Journal({
        {kJan, "1", 800, 200},
        {kFeb, "1", 610, 200},       // 610 - 800 + 200: 10 of interest
        {kJan, "2", 500},            //
        {kFeb, "2", 450},            // no payment recorded: unknown
        {{2027, 3}, "3", 100, 100},  // no February entry: unknown
        {{2026, 12}, "2", 600, 50},  // December to January: 500 - 600 + 50 is -50, a refund
    }));

    EXPECT_EQ(progress.interestPaid, (std::vector<InterestPaid>{{kFeb, "1", 10}}));
    // January: A 800, B 500, C as planned (300); February: A 610, B 450, C 200; March: C 100 and
    // the others' latest entries.
    ASSERT_EQ(progress.recordedTotals.size(), 4u);
    EXPECT_NEAR(progress.recordedTotals[0].total, 1000 + 600 + 400, kCent);
    EXPECT_NEAR(progress.recordedTotals[1].total, 800 + 500 + 300, kCent);
    EXPECT_NEAR(progress.recordedTotals[2].total, 610 + 450 + 200, kCent);
    EXPECT_NEAR(progress.recordedTotals[3].total, 610 + 450 + 100, kCent);
}

TEST(PlanProgress, NothingToMeasureWithoutAnEntryForADebtOfTheList) {
    const ResultOf<std::optional<PlanProgress>> measured =
        MeasureProgress(Followed(), List(), Journal({{kFeb, "9", 100}}));
    ASSERT_FALSE(measured.Failed());
    EXPECT_FALSE(measured.Value().has_value());
}

TEST(PlanProgress, AStatementBeforeTheFirstPaymentIsMeasuredAgainstTheStartBalances) {
    // December 2026, before the plan's first payment: the plan still owes its 2000.
    const PlanProgress progress = Measure(Journal({{{2026, 12}, "1", 900}}));
    EXPECT_NEAR(progress.plannedTotal, 2000, kCent);
    EXPECT_NEAR(progress.actualTotal, 1900, kCent);
    EXPECT_EQ(progress.replan.start, kJan);
}

TEST(PlanProgress, APlanThatDoesNotFinishCannotBeMeasured) {
    PlanDebts list = List();
    list.debts[0].rate = AnnualRate(1000);  // far more interest than the budget pays
    const FollowedPlan plan =
        FollowPlan(PlanRequest{list.debts, 0, kJan, PayoffOrder::Entry, true}, list.entryNumbers, {});
    EXPECT_TRUE(MeasureProgress(plan, list, Journal({{kFeb, "1", 100}})).Failed());
}

TEST(PlanProgress, ReplanCarriesTheDeferredInterestTheStatementsDoNotShow) {
    // A at 12 % a year (1 % a month) under a deferred 0 % step until June 2027: the plan charges
    // nothing but keeps 1 % of 1000 in January and 1 % of 800 in February, 18 in all.
    PlanDebts list = List();
    list.debts[0].rate = AnnualRate(12);
    list.debts[0].terms.steps = {RateStep{AnnualRate(0), {2027, 6}, true}};
    PlanWhatIfs whatIfs;
    whatIfs.terms = {DebtTermsEntry{"1", list.debts[0].terms}};
    const FollowedPlan plan =
        FollowPlan(PlanRequest{list.debts, 100, kJan, PayoffOrder::Entry, true}, list.entryNumbers, whatIfs);
    const PlanProgress progress = Measure(Journal({{kFeb, "1", 650}}), list, plan);

    EXPECT_NEAR(progress.plannedBalances[0], 600, kCent);
    ASSERT_EQ(progress.replanRequest.debts.size(), 3u);
    EXPECT_NEAR(progress.replanRequest.debts[0].deferredCarried, 18, kCent);
    EXPECT_EQ(progress.replanRequest.debts[0].terms, list.debts[0].terms);
    EXPECT_EQ(progress.replanRequest.debts[1].deferredCarried, 0);
    // Followed again, the re-plan keeps it.
    EXPECT_NEAR(FollowReplan(plan, list, progress).startBalances[0].deferredCarried, 18, kCent);
}

TEST(PlanProgress, ReplanKeepsTheBudgetOfEachMonthWithItsChanges) {
    // The extra rises from 100 to 300 in April 2027; A's minimum rose from 100 to 150 since the plan
    // was chosen: the re-plan's extra is 50 until April and 250 from then on.
    const PlanDebts list = List();
    PlanRequest request{list.debts, 100, kJan, PayoffOrder::Entry, true};
    request.budgetChanges = {BudgetChange{{2027, 4}, 300}};
    const FollowedPlan plan = FollowPlan(request, list.entryNumbers, {});
    PlanDebts now = list;
    now.debts[0].minPayment = 150;
    const PlanProgress progress =
        Measure(Journal({{kFeb, "1", 950}, {kFeb, "2", 550}, {kFeb, "3", 350}}), now, plan);

    EXPECT_NEAR(progress.replanRequest.extra, 50, kCent);
    ASSERT_EQ(progress.replanRequest.budgetChanges.size(), 1u);
    EXPECT_NEAR(progress.replanRequest.budgetChanges[0].extra, 250, kCent);
}

TEST(Journal, KeepsOneEntryPerDebtAndMonthInMonthOrder) {
    Journal journal;
    journal.Record({kFeb, "1", 500});
    journal.Record({kJan, "2", 700});
    journal.Record({kFeb, "2", 650, 60});
    journal.Record({kFeb, "1", 480, 30});

    EXPECT_EQ(journal.Entries(),
              (std::vector<JournalEntry>{{kJan, "2", 700}, {kFeb, "1", 480, 30}, {kFeb, "2", 650, 60}}));
    EXPECT_EQ(journal.LatestMonth(), kFeb);
    journal.Forget(kFeb, "1");
    EXPECT_EQ(journal.Find(kFeb, "1"), nullptr);
    ASSERT_NE(journal.Find(kFeb, "2"), nullptr);
    EXPECT_EQ(journal.Find(kFeb, "2")->balance, 650);
}

}  // namespace
}  // namespace paylode
