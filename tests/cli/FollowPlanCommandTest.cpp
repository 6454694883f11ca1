// The calculator follows a plan: --journal measures statement balances against it, a list file's
// followed plan and journal stand in when no plan options are given, and --ics writes its calendar.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../platform/TempFolder.h"
#include "cli/CalcArguments.h"
#include "cli/DebtListReader.h"
#include "cli/PlanCommand.h"
#include "engine/DebtListLayout.h"
#include "engine/PlanProgress.h"
#include "engine/PlanWhatIfs.h"
#include "platform/GridTable.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

using Json = nlohmann::json;

// Three debts at 0 %: A (1000, minimum 100), B (600, minimum 100), C (400, minimum 100). With 100
// extra in order of entry from January 2027 they owe 1200 at the end of February and are
// debt-free in May 2027.
const std::string kThreeDebts =
    "A\t1000\t100\t0\tMonthly\nB\t600\t100\t0\tMonthly\nC\t400\t100\t0\tMonthly\n";

// EXPECT_TRUE rather than ASSERT_TRUE, since gtest's fatal assertions only work in functions
// returning void.
GridTable DebtList() {
    GridTable list;
    ResetDebtList(list);
    EXPECT_TRUE(ReadDebtList(kThreeDebts, list).IsOk());
    return list;
}

// The same three results as a calculator run, but captured in-process from streams.
struct PlanCall {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Parses with January 2027 as the current month and requires a plan. It then runs RunPlanCommand
// on a fresh three-debt list with no what-ifs and the given log. A failed parse returns the
// default PlanCall, whose exit code is -1.
PlanCall RunPlan(const std::vector<std::string>& args, const DebtLog& log = {}) {
    const ResultOf<CalcArguments> parsed = ParsePlanArguments(args, YearMonth{2027, 1});
    EXPECT_TRUE(parsed.IsOk() && parsed.Value().plan) << parsed.Description();
    if (parsed.Failed()) {
        return {};
    }
    std::ostringstream out;
    std::ostringstream err;
    PlanCall run;
    run.exitCode = RunPlanCommand(*parsed.Value().plan, DebtList(), PlanWhatIfs{}, log, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

class FollowPlanCommand : public testing::Test {
protected:
    // Returns the full path so it can go straight into an argument list.
    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(folder_ / name) << text;
        return folder_ / name;
    }
    test::TempFolder folder_;
};

// Planned balances: the budget is 300 in minimums plus 100 extra. January pays A 200, B 100 and C
// 100, and February the same, leaving A 600, B 400 and C 200, which is 1200. Debts are named by
// creditor or by row number. Debt 1 has two February lines; only the later 150 gives the expected
// actual total of 800 (150 + 450 + C's planned 200). With A's 900 the total would be 1550.
TEST_F(FollowPlanCommand, JournalGivesTheProgressAndTheReplan) {
    // A ahead (150 where 600 was planned), B behind (450 for 400), C without a statement (200).
    const std::string journal =
        Write("j.csv", "debt,month,balance,payment\nA,2027-02,900,\n2,2027-02,450,\n1,2027-02,150,100\n");
    const PlanCall run =
        RunPlan({"--plan", "--order", "entry", "--extra", "100", "--json", "--journal", journal, "l.tsv"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json json = Json::parse(run.out);
    ASSERT_TRUE(json.contains("progress"));
    const Json& progress = json["progress"];
    EXPECT_EQ(progress["asOf"], "2027-02");
    EXPECT_EQ(progress["startTotal"], 2000.0);
    EXPECT_EQ(progress["actualTotal"], 800.0);
    EXPECT_EQ(progress["plannedTotal"], 1200.0);
    // 2000 at the start minus the 800 still owed.
    EXPECT_EQ(progress["paidOff"], 1200.0);
    EXPECT_EQ(progress["monthsAhead"], 1);
    // The re-plan counts its months from March: April is its second.
    EXPECT_EQ(progress["replan"]["order"], "entry");
    EXPECT_EQ(progress["replan"]["debtFree"], "2027-04");
    // 800 left at 400 a month takes March and April.
    EXPECT_EQ(progress["replan"]["months"], 2);
    EXPECT_EQ(progress["replan"]["schedule"][0]["date"], "2027-03");
    double paid = 0;
    for (const Json& payment : progress["replan"]["schedule"][0]["payments"]) {
        paid += payment["payment"].get<double>();
    }
    // 3 × 100 minimums plus the 100 extra, the same budget the followed plan used.
    EXPECT_EQ(paid, 400.0);  // the followed plan's budget
}

// 60 % is 1200 paid off out of the 2000 start. C has no journal line, so its planned 200 counts as
// its balance.
TEST_F(FollowPlanCommand, AllOrdersFollowTheBestAndTheTextEndsWithTheProgress) {
    const std::string journal = Write("j.csv", "month,debt,balance\n2027-02,A,150\n2027-02,B,450\n");
    const PlanCall run =
        RunPlan({"--plan", "--order", "all", "--extra", "100", "--journal", journal, "l.tsv"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(
        run.out.find("\nYou are 1 month ahead of your plan: $1,200.00 paid off (60 %) since January 2027; "
                     "debt-free in April 2027 at this pace.\n"),
        std::string::npos)
        << run.out;
}

TEST_F(FollowPlanCommand, ARefusedJournalNamesTheLineAndPlansNothing) {
    const std::string journal = Write("j.csv", "month,debt,balance\n2027-02,A,150\n2027-02,Amex,450\n");
    const PlanCall run = RunPlan({"--plan", "--json", "--journal", journal, "l.tsv"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "paylode-calc: " + journal +
                  ": Line 3, Debt: 'Amex' is neither a creditor of the list nor a row from 1 to 3\n");
}

TEST_F(FollowPlanCommand, TheListsFollowedPlanAndJournalStandInWithoutOptions) {
    DebtLog log;
    // Checked first so a failure stops the test before Value() is taken below.
    ASSERT_TRUE(ReadPlanDebts(DebtList()).IsOk());
    const PlanDebts list = ReadPlanDebts(DebtList()).Value();
    // Entry order, 100 extra, starting January 2027, with rollover on: the same plan the journal
    // tests measure against.
    PlanRequest chosen{list.debts, 100, {2027, 1}, PayoffOrder::Entry, true};
    log.plan = FollowPlan(chosen, list.entryNumbers, {});
    // Debts are recorded by row number, as the journal reader accepts besides creditor names.
    log.journal.Record({{2027, 2}, "1", 150});
    log.journal.Record({{2027, 2}, "2", 450});

    // No plan options are given, so the log's followed plan supplies the order and the extra.
    const PlanCall saved = RunPlan({"--plan", "--json", "l.tsv"}, log);
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    const Json json = Json::parse(saved.out);
    EXPECT_EQ(json["extra"], 100.0);      // the followed plan's, where no --extra was given
    ASSERT_EQ(json["plans"].size(), 2u);  // the followed order and the minimums
    EXPECT_EQ(json["plans"][0]["order"], "entry");
    EXPECT_EQ(json["progress"]["monthsAhead"], 1);

    // Options of its own make the plan anew; the journal is still the list's.
    const PlanCall asked =
        RunPlan({"--plan", "--json", "--order", "highest-rate", "--extra", "0", "l.tsv"}, log);
    ASSERT_EQ(asked.exitCode, 0) << asked.err;
    EXPECT_FALSE(Json::parse(asked.out).contains("progress"));
}

// --ics-months 2 limits the calendar to January and February. --due 3:20 puts debt 3 (C) on the
// 20th, so February's event for C starts on 20270220. A pays its 100 minimum plus the whole 100
// extra, since entry order favours it.
TEST_F(FollowPlanCommand, IcsWritesOneEventPerDebtAndMonthOnItsDueDay) {
    const std::string ics = folder_ / "plan.ics";
    const PlanCall run = RunPlan({"--plan", "--order", "entry", "--extra", "100", "--ics", ics,
                                  "--ics-months", "2", "--due", "3:20", "--start", "2027-01", "l.tsv"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::ifstream file(ics);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::size_t events = 0;
    // Each search starts one past the last match, so every event is counted once.
    for (std::size_t at = text.find("BEGIN:VEVENT"); at != std::string::npos;
         at = text.find("BEGIN:VEVENT", at + 1)) {
        ++events;
    }
    EXPECT_EQ(events, 6u);  // January and February, three debts each
    EXPECT_NE(text.find("DTSTART;VALUE=DATE:20270220"), std::string::npos);
    EXPECT_NE(text.find("SUMMARY:Pay A $200.00"), std::string::npos);
}

// Only 3 rows exist, so a due day for row 4 is refused with exit code 2 before anything is
// written.
TEST_F(FollowPlanCommand, ADueDayForADebtBeyondTheListIsBadInput) {
    const PlanCall run = RunPlan({"--plan", "--ics", folder_ / "p.ics", "--due", "4:20", "l.tsv"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "paylode-calc: --due is for debt 4, but the list holds 3 debts\n");
}

struct FollowArgumentsCase {
    const char* name;
    std::vector<std::string> args;
    // An empty error means the case must be accepted.
    std::string error;  // empty: accepted
};

class FollowArgumentsParse : public testing::TestWithParam<FollowArgumentsCase> {};

TEST_P(FollowArgumentsParse, TakesTheOptionsOrSaysWhatIsWrong) {
    const ResultOf<CalcArguments> parsed = ParsePlanArguments(GetParam().args, YearMonth{2027, 1});
    if (GetParam().error.empty()) {
        ASSERT_TRUE(parsed.IsOk()) << parsed.Description();
        // Accepted cases all share the one argument set checked below.
        const PlanArguments& plan = *parsed.Value().plan;
        EXPECT_EQ(plan.journal, "j.csv");
        EXPECT_EQ(plan.ics, "o.ics");
        EXPECT_EQ(plan.icsMonths, 0);
        // Due days keep the order they were given in, not the order of their rows.
        EXPECT_EQ(plan.dueDays, (std::vector<DueDayArgument>{{2, 15}, {1, 28}}));
        // Only journal, calendar and due-day options are given, so no plan settings count as
        // given.
        EXPECT_FALSE(plan.settingsGiven);
        // The test expects one month before the month passed to ParsePlanArguments.
        EXPECT_EQ(plan.thisMonth, (YearMonth{2026, 12}));
    } else {
        ASSERT_TRUE(parsed.Failed());
        EXPECT_EQ(parsed.Description(), GetParam().error);
    }
}

// Days stop at 28, so 2:29 is refused. --ics-months needs a number. --journal as the last word has
// no value to take.
INSTANTIATE_TEST_SUITE_P(
    Cases, FollowArgumentsParse,
    ::testing::Values(
        FollowArgumentsCase{"AllOfThem",
                            {"--plan", "--journal", "j.csv", "--ics", "o.ics", "--ics-months", "0", "--due",
                             "2:15", "--due", "1:28", "l.tsv"},
                            ""},
        FollowArgumentsCase{"DueDay29",
                            {"--plan", "--due", "2:29", "l.tsv"},
                            "--due takes DEBT:DAY, the debt's row in the list and a day from 1 to 28, "
                            "such as 2:15, not '2:29'"},
        FollowArgumentsCase{"IcsMonthsNotANumber",
                            {"--plan", "--ics-months", "two", "l.tsv"},
                            "--ics-months takes a number of months from 1 to 1000, or 0 for the "
                            "whole plan, not 'two'"},
        FollowArgumentsCase{
            "JournalWithoutAFile", {"--plan", "l.tsv", "--journal"}, "--journal needs a value"}),
    test::CaseName());

}  // namespace
}  // namespace paylode
