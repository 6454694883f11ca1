/*
 * Tests the calculator's plan command in process. ParsePlanArguments turns a command line into
 * PlanArguments, and RunPlanCommand runs them on a debt list read into a GridTable, with optional
 * what-ifs from the list file, writing to string streams whose text and exit code are then
 * checked. JSON and text output are compared with hand-worked figures. Plans that never finish are
 * checked for exit code 1 and the reason they give, and lists or options that cannot be used are
 * checked for exit code 2 with nothing on standard output. A parameterised suite then covers the
 * parser alone: accepted lines by their parsed fields, refused ones by their exact message.
 */
#include "cli/PlanCommand.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "../engine/PlanTestSupport.h"

#include "cli/CalcArguments.h"
#include "cli/DebtListReader.h"
#include "engine/DebtFreePlan.h"
#include "engine/DebtListLayout.h"
#include "engine/PlanTarget.h"
#include "engine/PlanWhatIfs.h"
#include "platform/GridTable.h"

namespace paylode {
namespace {

using Json = nlohmann::json;

// Exit code and both streams of one run; -1 marks a code not yet set.
struct PlanRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// ResetDebtList must run first so the grid has the debt list's layout before the text is read into
// it. A read failure fails the test, but the grid is still returned.
GridTable DebtList(const std::string& text) {
    GridTable list;
    ResetDebtList(list);
    EXPECT_TRUE(ReadDebtList(text, list).IsOk());
    return list;
}

// Parses with February 2026 as the start used when --start is absent, then runs the plan on the
// given grid and list what-ifs. The file name in args is only parsed; the debts come from the
// grid.
PlanRun RunPlan(const std::vector<std::string>& args, const GridTable& list,
                const PlanWhatIfs& listWhatIfs = {}) {
    const ResultOf<CalcArguments> parsed = ParsePlanArguments(args, YearMonth{2026, 2});
    EXPECT_TRUE(parsed.IsOk() && parsed.Value().plan) << parsed.Description();
    std::ostringstream out;
    std::ostringstream err;
    PlanRun run;
    run.exitCode = RunPlanCommand(*parsed.Value().plan, list, listWhatIfs, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// A (300, minimum 100) and B (400, minimum 50) at 12 % a month, 50 extra: every order pays A in
// month 3 and B in month 4; the minimums take 4 and 9 months.
const std::string kTwoDebts = "A\t300\t100\t12\tMonthly\nB\t400\t50\t12\tMonthly\n";

// Budget 200 is the minimums 100 + 50 plus the 50 extra. Entry order at 1 % a month: February, A
// 303 less 150 is 153 and B 404 less 50 is 354. March, A 154.53 less 150 is 4.53 and B is 307.54.
// April, A's 4.5753 clears it and B takes the other 195.4247. May, B's 116.342607 clears it.
// Interest totals 16.342607, and total paid is 700 plus that.
TEST(PlanCommand, JsonHoldsEveryPlanWithItsDebtsAndMonths) {
    const PlanRun run = RunPlan({"--plan", "--json", "--extra", "50", "list.tsv"}, DebtList(kTwoDebts));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json json = Json::parse(run.out);

    EXPECT_EQ(json["budget"], 200.0);
    EXPECT_EQ(json["extra"], 50.0);
    EXPECT_EQ(json["start"], "2026-02");
    EXPECT_EQ(json["best"], "highest-rate");
    // The three orders come first, highest rate, lowest balance, entry, followed by the minimums
    // plan.
    ASSERT_EQ(json["plans"].size(), 4u);
    std::vector<std::string> orders;
    for (const Json& plan : json["plans"]) {
        orders.push_back(plan["order"]);
    }
    EXPECT_EQ(orders, (std::vector<std::string>{"highest-rate", "lowest-balance", "entry", "minimums"}));

    // Index 2 is the entry order worked through above; a null stopped marks a plan that finished.
    const Json& entry = json["plans"][2];
    EXPECT_EQ(entry["debtFree"], "2026-05");
    EXPECT_EQ(entry["months"], 4);
    EXPECT_NEAR(entry["totalInterest"].get<double>(), 16.342607, 1e-9);
    EXPECT_NEAR(entry["totalPaid"].get<double>(), 716.342607, 1e-9);
    EXPECT_TRUE(entry["stopped"].is_null());
    // Interest and paid are copied from the JSON itself, so this compares the keys and the other
    // values; the interest is checked with a tolerance below.
    EXPECT_EQ(entry["debts"][0], (Json{{"creditor", "A"},
                                       {"payoffMonth", 3},
                                       {"payoffDate", "2026-04"},
                                       {"interest", entry["debts"][0]["interest"]},
                                       {"paid", entry["debts"][0]["paid"]}}));
    EXPECT_NEAR(entry["debts"][0]["interest"].get<double>(), 4.5753, 1e-12);
    // One schedule row per month from February to May. Row 2 is April, A's payoff month, where A's
    // balance is exactly 0 and B takes the rest of the budget.
    ASSERT_EQ(entry["schedule"].size(), 4u);
    const Json& third = entry["schedule"][2];
    EXPECT_EQ(third["month"], 3);
    EXPECT_EQ(third["date"], "2026-04");
    ASSERT_EQ(third["payments"].size(), 2u);
    EXPECT_EQ(third["payments"][0]["creditor"], "A");
    EXPECT_EQ(third["payments"][0]["balance"], 0.0);
    EXPECT_NEAR(third["payments"][1]["payment"].get<double>(), 195.4247, 1e-12);

    // The minimums plan runs nine months, with one schedule row for each.
    const Json& minimums = json["plans"][3];
    EXPECT_EQ(minimums["months"], 9);
    EXPECT_EQ(minimums["schedule"].size(), 9u);
}

// With a single --order, the JSON holds that plan and the minimums plan only, and best names it.
TEST(PlanCommand, OneOrderComesWithTheMinimums) {
    const PlanRun run =
        RunPlan({"--plan", "--json", "--order", "lowest-balance", "list.tsv"}, DebtList(kTwoDebts));
    const Json json = Json::parse(run.out);
    ASSERT_EQ(json["plans"].size(), 2u);
    EXPECT_EQ(json["plans"][0]["order"], "lowest-balance");
    EXPECT_EQ(json["plans"][1]["order"], "minimums");
    EXPECT_EQ(json["best"], "lowest-balance");
}

// An amount in money form such as $50.00 is accepted for --extra. The opening sentence compares
// the best plan with minimum payments alone: May 2026 against October 2026 is the 5 months sooner.
TEST(PlanCommand, TextShowsTheSentenceTheComparisonAndTheDebts) {
    const PlanRun run = RunPlan({"--plan", "--extra", "$50.00", "list.tsv"}, DebtList(kTwoDebts));
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(
        run.out.rfind("Paying $200.00 a month ($150.00 minimums + $50.00 extra), highest rate first is "
                      "debt-free in May 2026, 5 months sooner and $8.85 less interest than minimum payments "
                      "alone.\n",
                      0),
        0u)
        << run.out;
    // Rows of the comparison and payoff tables, checked with their column spacing; the payoff rows
    // give each debt's payoff date and month number.
    EXPECT_NE(run.out.find("Best  Highest rate first     May 2026        4"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Minimum payments only  Oct 2026        9"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Highest rate first: the debts in the order they are paid off\n"),
              std::string::npos);
    EXPECT_NE(run.out.find("A         Apr 2026       3"), std::string::npos) << run.out;
    // Text output never carries the month-by-month schedule key.
    EXPECT_EQ(run.out.find("\"schedule\""), std::string::npos);
}

// 10,000 at 24 % a month beside a small debt: the minimums never pay it, nor does the budget of 150.
TEST(PlanCommand, StoppedPlansExitWithOneAndSayWhy) {
    // Under 24 % a year, Big's first month of interest is 10000 × 2 % = 200. That is more than the
    // 100 or 150 any plan here can pay it, so no plan finishes, best is null and the exit code is
    // 1.
    const PlanRun run = RunPlan({"--plan", "--json", "list.tsv"},
                                DebtList("Small\t100\t50\t12\tMonthly\nBig\t10000\t100\t24\tMonthly\n"));
    EXPECT_EQ(run.exitCode, 1);
    const Json json = Json::parse(run.out);
    EXPECT_TRUE(json["best"].is_null());
    const Json& highest = json["plans"][0];
    EXPECT_TRUE(highest["debtFree"].is_null());
    EXPECT_TRUE(highest["months"].is_null());
    EXPECT_TRUE(highest["totalInterest"].is_null());
    // A stopped plan has null totals and an empty schedule, but it still gives each debt's figures
    // as far as they are known.
    EXPECT_EQ(highest["schedule"], Json::array());
    EXPECT_EQ(highest["stopped"].get<std::string>().rfind(
                  "Not debt-free within 1000 months: Big is still owing.", 0),
              0u);
    // The small debt keeps its figures; the big one has none.
    EXPECT_EQ(highest["debts"][0]["payoffMonth"], 3);
    EXPECT_TRUE(highest["debts"][1]["payoffMonth"].is_null());
    EXPECT_TRUE(highest["debts"][1]["interest"].is_null());
    const Json& minimums = json["plans"][3];
    // The minimums plan's reason names the smallest minimum that would pay Big: one cent above its
    // 200 of monthly interest.
    EXPECT_EQ(
        minimums["stopped"],
        "Not debt-free within 1000 months: the minimum payment of Big does not pay it off; a minimum payment "
        "of at least $200.01 would.");
    EXPECT_EQ(minimums["debts"][0]["payoffMonth"], 3);
}

// Small's 100 and Big's 150 make a 250 budget. Here only the minimums plan is reported as stopped,
// and that is enough for exit code 1.
TEST(PlanCommand, TextSaysWhatWouldFinishThePlansThatDoNot) {
    const PlanRun run = RunPlan({"--plan", "list.tsv"},
                                DebtList("Small\t500\t100\t12\tMonthly\nBig\t10000\t150\t24\tMonthly\n"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(
        run.out.find("\nMinimum payments only: Not debt-free within 1000 months: the minimum payment of Big "
                     "does not pay it off; a minimum payment of at least $200.01 would.\n"),
        std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("Highest rate first: Not debt-free"), std::string::npos);
}

// Row 2, column 6 of the grid is B's compound period, as the message shows. A period the planner
// cannot use gives exit code 2, empty output and a message prefixed with the program's name.
TEST(PlanCommand, ListThatCannotBePlannedIsBadInput) {
    GridTable list = DebtList(kTwoDebts);
    list.SetTextMatrix(2, 6, "Weekly");
    const PlanRun run = RunPlan({"--plan", "list.tsv"}, list);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "paylode-calc: The 'Compound Period' must be Daily or Monthly; it is 'Weekly' for B.\n");
}

// B (400 at 12 %, minimum 50) at 0 % until March 2026, 100 paid once in March, debt-free by April:
// the plans take them, and the extra each order needs is the one its plan needs.
TEST(PlanCommand, WhatIfsReachThePlansAndTheExtraForTheMonth) {
    // B's promo keeps it at 0 % through March, so its interest is zero in schedule rows 0 and 1
    // and positive from April onward.
    const PlanRun run = RunPlan({"--plan", "--json", "--promo", "2:0:2026-03", "--lump", "2026-03:100",
                                 "--target", "2026-04", "list.tsv"},
                                DebtList(kTwoDebts));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json json = Json::parse(run.out);

    const Json& minimums = json["plans"][3];
    ASSERT_EQ(minimums["order"], "minimums");
    EXPECT_EQ(minimums["schedule"][0]["payments"][1]["interest"], 0.0);  // February
    EXPECT_EQ(minimums["schedule"][1]["payments"][1]["interest"], 0.0);  // March
    EXPECT_GT(minimums["schedule"][2]["payments"][1]["interest"].get<double>(), 0);
    const Json& entry = json["plans"][2];
    // March is schedule row 1: the 150 of minimums plus the 100 one-off payment, with no extra
    // given.
    double march = 0;
    for (const Json& payment : entry["schedule"][1]["payments"]) {
        march += payment["payment"].get<double>();
    }
    EXPECT_NEAR(march, 150 + 100, 1e-9);

    // The same inputs built directly: B's promo, no extra, a February start and the March one-off.
    // TargetExtra on these must give exactly the figure in each order's targetExtra entry.
    std::vector<PlanDebt> debts = {test::Monthly("A", 300, 100, 12), test::Monthly("B", 400, 50, 12)};
    debts[1].SetPromo(PromoPeriod{AnnualRate(0), YearMonth{2026, 3}});
    const PlanInputs inputs{debts, 0, YearMonth{2026, 2}, {OneOffPayment{YearMonth{2026, 3}, 100, ""}}};
    EXPECT_EQ(json["target"], "2026-04");
    // targetExtra has a key for each of the three orders and none for minimums.
    ASSERT_EQ(json["targetExtra"].size(), 3u);
    for (const PayoffOrder order : kPayoffOrders) {
        const std::optional<double> extra = TargetExtra(inputs, order, YearMonth{2026, 4});
        ASSERT_TRUE(extra.has_value());
        EXPECT_EQ(json["targetExtra"][std::string(OrderInfo(order).key)], *extra) << OrderInfo(order).key;
    }
}

// A target month before the February start leaves each order's extra null.
TEST(PlanCommand, MonthBeforeTheStartHasNoExtra) {
    const PlanRun run = RunPlan({"--plan", "--json", "--target", "2026-01", "list.tsv"}, DebtList(kTwoDebts));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json json = Json::parse(run.out);
    EXPECT_EQ(json["targetExtra"],
              (Json{{"highest-rate", nullptr}, {"lowest-balance", nullptr}, {"entry", nullptr}}));
}

// Without --target the JSON omits both target keys rather than writing them as null.
TEST(PlanCommand, WithoutAMonthTheJsonHasNoTarget) {
    const Json json = Json::parse(RunPlan({"--plan", "--json", "list.tsv"}, DebtList(kTwoDebts)).out);
    EXPECT_FALSE(json.contains("target"));
    EXPECT_FALSE(json.contains("targetExtra"));
}

TEST(PlanCommand, TextNamesTheWhatIfsUsed) {
    const PlanRun run = RunPlan({"--plan", "--order", "entry", "--promo", "2:0:2026-03", "--lump",
                                 "2026-03:100", "--target", "2026-04", "list.tsv"},
                                DebtList(kTwoDebts));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\nPay $"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" extra a month to be debt-free by April 2026.\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Promotional rates\nCreditor  Rate  Promotional rate  Until\nB         12 %  0 %  "
                           "             Mar 2026\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("One-off payments\nMonth     One-off payment  Note\nMar 2026          $100.00\n"),
              std::string::npos)
        << run.out;
}

// The list file's what-ifs, by entry number, with those of the command line on top.
TEST(PlanCommand, ListWhatIfsComeFirstAndOptionsOnTop) {
    // The list's what-ifs name debts by entry number as text. The option --promo 2 replaces the
    // list's promo for B, both the list's 50 and the option's 25 are paid in March, and the list's
    // target stands because no --target is given.
    PlanWhatIfs list;
    list.promos = {DebtPromo{"1", PromoPeriod{AnnualRate(0), YearMonth{2026, 12}}},
                   DebtPromo{"2", PromoPeriod{AnnualRate(0), YearMonth{2026, 12}}}};
    list.oneOffs = {OneOffPayment{YearMonth{2026, 3}, 50, "refund"}};
    list.target = YearMonth{2026, 6};
    const PlanRun run =
        RunPlan({"--plan", "--json", "--promo", "2:5:2026-04", "--lump", "2026-03:25", "list.tsv"},
                DebtList(kTwoDebts), list);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json json = Json::parse(run.out);

    EXPECT_EQ(json["target"], "2026-06");
    const Json& minimums = json["plans"][3];
    EXPECT_EQ(minimums["schedule"][0]["payments"][0]["interest"], 0.0);  // A at the list's 0 %
    // B at the option's 5 %: 400 × 0.05 / 12, about 1.67, in February.
    EXPECT_NEAR(minimums["schedule"][0]["payments"][1]["interest"].get<double>(), 400 * 0.05 / 12, 1e-12);
    double march = 0;
    for (const Json& payment : json["plans"][0]["schedule"][1]["payments"]) {
        march += payment["payment"].get<double>();
    }
    // Highest rate first's March payments: 150 of minimums, 50 from the list and 25 from --lump.
    EXPECT_NEAR(march, 150 + 50 + 25, 1e-9);
}

TEST(PlanCommand, PromoForADebtNotInTheListIsBadInput) {
    // The line parses, since RunPlan expects that; debt 3 is refused only when the command runs
    // against the two-debt list.
    const PlanRun run = RunPlan({"--plan", "--promo", "3:0:2026-12", "list.tsv"}, DebtList(kTwoDebts));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "paylode-calc: --promo is for debt 3, but the list holds 2 debts\n");
}

// One command line for the parser. A non-empty error is the exact message expected; otherwise the
// remaining fields are the parsed values expected, and any left out default to no orders, no
// extra, a February 2026 start and no what-ifs.
struct ArgumentsCase {
    friend void PrintTo(const ArgumentsCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    std::vector<std::string> args;
    std::string error;  // empty: accepted
    std::vector<PayoffOrder> orders = {};
    double extra = 0;
    YearMonth start = {2026, 2};
    std::vector<DebtPromoArgument> promos = {};
    std::vector<OneOffPayment> oneOffs = {};
    std::optional<YearMonth> target = std::nullopt;
};

class PlanArgumentsParse : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(PlanArgumentsParse, TakesTheOptionsOrSaysWhatIsWrong) {
    // Parses with February 2026 as the default start, as RunPlan does.
    const ResultOf<CalcArguments> parsed = ParsePlanArguments(GetParam().args, YearMonth{2026, 2});
    if (!GetParam().error.empty()) {
        EXPECT_TRUE(parsed.Failed());
        EXPECT_EQ(parsed.Description(), GetParam().error);
        return;
    }
    ASSERT_TRUE(parsed.IsOk()) << parsed.Description();
    const PlanArguments& plan = *parsed.Value().plan;
    EXPECT_EQ(parsed.Value().file, "list.tsv");
    EXPECT_EQ(plan.orders, GetParam().orders);
    EXPECT_EQ(plan.extra, GetParam().extra);
    EXPECT_EQ(plan.start, GetParam().start);
    EXPECT_EQ(plan.promos, GetParam().promos);
    EXPECT_EQ(plan.oneOffs, GetParam().oneOffs);
    EXPECT_EQ(plan.target, GetParam().target);
}

using enum PayoffOrder;
// The orders used when --order is absent or all; minimums is never one of them.
const std::vector<PayoffOrder> kAll = {HighestRate, LowestBalance, Entry};

// Amounts are read as money: a dollar sign and comma groups are accepted, spaces are trimmed, and
// a blank --extra is 0. The file and options may come in any order, promos keep the order given,
// and two lumps in one month are both kept. A promo rate above 0 but below 1 is refused.
INSTANTIATE_TEST_SUITE_P(
    Arguments, PlanArgumentsParse,
    ::testing::Values(
        ArgumentsCase{"Defaults", {"--plan", "list.tsv"}, "", kAll},
        ArgumentsCase{"OneOrder", {"--plan", "--order", "entry", "list.tsv"}, "", {Entry}},
        ArgumentsCase{"AllOrders", {"--plan", "--order", "all", "list.tsv"}, "", kAll},
        ArgumentsCase{"ExtraAsMoney", {"--plan", "--extra", "$1,250.50", "list.tsv"}, "", kAll, 1250.5},
        ArgumentsCase{"ExtraWithSeparator", {"--plan", "--extra", "1,250", "list.tsv"}, "", kAll, 1250},
        // Read as the plan window reads its box: blank is no extra amount.
        ArgumentsCase{"ExtraBlankIsNone", {"--plan", "--extra", "", "list.tsv"}, "", kAll, 0},
        ArgumentsCase{"ExtraWithSpaces", {"--plan", "--extra", " 75 ", "list.tsv"}, "", kAll, 75},
        ArgumentsCase{"Start", {"list.tsv", "--start", "2030-11", "--plan"}, "", kAll, 0, {2030, 11}},
        ArgumentsCase{"MinimumsIsNoOrder",
                      {"--plan", "--order", "minimums", "list.tsv"},
                      "--order takes highest-rate, lowest-balance, entry or all, not 'minimums'"},
        ArgumentsCase{"ExtraLetters",
                      {"--plan", "--extra", "abc", "list.tsv"},
                      "--extra takes an amount of 0 or more, such as 100 or $1,250.50, not 'abc'"},
        ArgumentsCase{"ExtraNegative",
                      {"--plan", "--extra", "-5", "list.tsv"},
                      "--extra takes an amount of 0 or more, such as 100 or $1,250.50, not '-5'"},
        ArgumentsCase{"StartMonthThirteen",
                      {"--plan", "--start", "2026-13", "list.tsv"},
                      "--start takes a month as YYYY-MM, such as 2026-03, not '2026-13'"},
        ArgumentsCase{"ValueMissing", {"--plan", "list.tsv", "--extra"}, "--extra needs a value"},
        ArgumentsCase{"ResultsOption",
                      {"--plan", "--option", "2", "list.tsv"},
                      "unknown option '--option' with --plan"},
        ArgumentsCase{"NoFile", {"--plan", "--json"}, "no debt list file given"},
        ArgumentsCase{"WhatIfs",
                      {"--plan", "--promo", "2:0:2026-12", "--lump", "2026-04:$1,500", "--promo",
                       "1:2.9:2027-01", "--lump", "2026-04:25.5", "--target", "2028-12", "list.tsv"},
                      "",
                      kAll,
                      0,
                      {2026, 2},
                      {DebtPromoArgument{2, PromoPeriod{AnnualRate(0), {2026, 12}}},
                       DebtPromoArgument{1, PromoPeriod{AnnualRate(2.9), {2027, 1}}}},
                      {OneOffPayment{{2026, 4}, 1500, ""}, OneOffPayment{{2026, 4}, 25.5, ""}},
                      YearMonth{2028, 12}},
        ArgumentsCase{
            "PromoWithoutAMonth",
            {"--plan", "--promo", "2:0", "list.tsv"},
            "--promo takes DEBT:RATE:YYYY-MM, the debt's row in the list, such as 2:0:2026-12, not '2:0'"},
        ArgumentsCase{"PromoOfDebtZero",
                      {"--plan", "--promo", "0:0:2026-12", "list.tsv"},
                      "--promo takes DEBT:RATE:YYYY-MM, the debt's row in the list, such as 2:0:2026-12, not "
                      "'0:0:2026-12'"},
        ArgumentsCase{
            "PromoRateReadAsAFraction",
            {"--plan", "--promo", "1:0.9:2026-12", "list.tsv"},
            "--promo 1:0.9:2026-12: The promotional rate must be 0, or a rate greater than 1 and less "
            "than 100 (for example, 2.9)."},
        ArgumentsCase{"PromoTwiceForADebt",
                      {"--plan", "--promo", "1:0:2026-12", "--promo", "1:3:2027-12", "list.tsv"},
                      "--promo is given twice for debt 1"},
        ArgumentsCase{"LumpWithoutAnAmount",
                      {"--plan", "--lump", "2026-04", "list.tsv"},
                      "--lump takes YYYY-MM:AMOUNT, such as 2026-04:1500, not '2026-04'"},
        ArgumentsCase{
            "LumpOfNothing",
            {"--plan", "--lump", "2026-04:0", "list.tsv"},
            "--lump 2026-04:0: The one-off payment must be an amount greater than 0, for example 500 "
            "or $1,250.50."},
        ArgumentsCase{"TargetNotAMonth",
                      {"--plan", "--target", "2028", "list.tsv"},
                      "--target takes a month as YYYY-MM, such as 2028-12, not '2028'"}));

// ParseCalcArguments hands a line holding --plan to the plan parser and leaves plan empty
// otherwise; the usage text mentions --plan.
TEST(PlanArgumentsParse, CalculatorHandsPlanCommandLinesOn) {
    const ResultOf<CalcArguments> parsed = ParseCalcArguments({"list.tsv", "--plan", "--extra", "25"});
    ASSERT_TRUE(parsed.IsOk()) << parsed.Description();
    ASSERT_TRUE(parsed.Value().plan.has_value());
    EXPECT_EQ(parsed.Value().plan->extra, 25);
    EXPECT_FALSE(ParseCalcArguments({"list.tsv"}).Value().plan.has_value());
    EXPECT_NE(CalcUsage().find("--plan"), std::string::npos);
}

}  // namespace
}  // namespace paylode
