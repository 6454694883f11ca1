#include "cli/PlanCommand.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/CalcArguments.h"
#include "cli/DebtListReader.h"
#include "engine/DebtListLayout.h"
#include "platform/GridTable.h"

namespace paylode {
namespace {

using Json = nlohmann::json;

struct PlanRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

GridTable DebtList(const std::string& text) {
    GridTable list;
    ResetDebtList(list);
    EXPECT_FALSE(ReadDebtList(text, list).has_value());
    return list;
}

PlanRun RunPlan(const std::vector<std::string>& args, const GridTable& list) {
    const ParsedArguments parsed = ParsePlanArguments(args, YearMonth{2026, 2});
    EXPECT_TRUE(parsed.arguments && parsed.arguments->plan) << parsed.error;
    std::ostringstream out;
    std::ostringstream err;
    PlanRun run;
    run.exitCode = RunPlanCommand(*parsed.arguments->plan, list, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// A (300, minimum 100) and B (400, minimum 50) at 12 % a month, 50 extra: every order pays A in
// month 3 and B in month 4; the minimums take 4 and 9 months.
const std::string kTwoDebts = "A\t300\t100\t12\tMonthly\nB\t400\t50\t12\tMonthly\n";

TEST(PlanCommand, JsonHoldsEveryPlanWithItsDebtsAndMonths) {
    const PlanRun run = RunPlan({"--plan", "--json", "--extra", "50", "list.tsv"}, DebtList(kTwoDebts));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json json = Json::parse(run.out);

    EXPECT_EQ(json["budget"], 200.0);
    EXPECT_EQ(json["extra"], 50.0);
    EXPECT_EQ(json["start"], "2026-02");
    EXPECT_EQ(json["best"], "highest-rate");
    ASSERT_EQ(json["plans"].size(), 4u);
    std::vector<std::string> orders;
    for (const Json& plan : json["plans"]) {
        orders.push_back(plan["order"]);
    }
    EXPECT_EQ(orders, (std::vector<std::string>{"highest-rate", "lowest-balance", "entry", "minimums"}));

    const Json& entry = json["plans"][2];
    EXPECT_EQ(entry["debtFree"], "2026-05");
    EXPECT_EQ(entry["months"], 4);
    EXPECT_NEAR(entry["totalInterest"].get<double>(), 16.342607, 1e-9);
    EXPECT_NEAR(entry["totalPaid"].get<double>(), 716.342607, 1e-9);
    EXPECT_TRUE(entry["stopped"].is_null());
    EXPECT_EQ(entry["debts"][0], (Json{{"creditor", "A"},
                                       {"payoffMonth", 3},
                                       {"payoffDate", "2026-04"},
                                       {"interest", entry["debts"][0]["interest"]},
                                       {"paid", entry["debts"][0]["paid"]}}));
    EXPECT_NEAR(entry["debts"][0]["interest"].get<double>(), 4.5753, 1e-12);
    ASSERT_EQ(entry["schedule"].size(), 4u);
    const Json& third = entry["schedule"][2];
    EXPECT_EQ(third["month"], 3);
    EXPECT_EQ(third["date"], "2026-04");
    ASSERT_EQ(third["payments"].size(), 2u);
    EXPECT_EQ(third["payments"][0]["creditor"], "A");
    EXPECT_EQ(third["payments"][0]["balance"], 0.0);
    EXPECT_NEAR(third["payments"][1]["payment"].get<double>(), 195.4247, 1e-12);

    const Json& minimums = json["plans"][3];
    EXPECT_EQ(minimums["months"], 9);
    EXPECT_EQ(minimums["schedule"].size(), 9u);
}

TEST(PlanCommand, OneOrderComesWithTheMinimums) {
    const PlanRun run =
        RunPlan({"--plan", "--json", "--order", "lowest-balance", "list.tsv"}, DebtList(kTwoDebts));
    const Json json = Json::parse(run.out);
    ASSERT_EQ(json["plans"].size(), 2u);
    EXPECT_EQ(json["plans"][0]["order"], "lowest-balance");
    EXPECT_EQ(json["plans"][1]["order"], "minimums");
    EXPECT_EQ(json["best"], "lowest-balance");
}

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
    EXPECT_NE(run.out.find("Best  Highest rate first     May 2026        4"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Minimum payments only  Oct 2026        9"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Highest rate first: the debts in the order they are paid off\n"),
              std::string::npos);
    EXPECT_NE(run.out.find("A         Apr 2026       3"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("\"schedule\""), std::string::npos);
}

// 10,000 at 24 % a month beside a small debt: the minimums never pay it, nor does the budget of 150.
TEST(PlanCommand, StoppedPlansExitWithOneAndSayWhy) {
    const PlanRun run = RunPlan({"--plan", "--json", "list.tsv"},
                                DebtList("Small\t100\t50\t12\tMonthly\nBig\t10000\t100\t24\tMonthly\n"));
    EXPECT_EQ(run.exitCode, 1);
    const Json json = Json::parse(run.out);
    EXPECT_TRUE(json["best"].is_null());
    const Json& highest = json["plans"][0];
    EXPECT_TRUE(highest["debtFree"].is_null());
    EXPECT_TRUE(highest["months"].is_null());
    EXPECT_TRUE(highest["totalInterest"].is_null());
    EXPECT_EQ(highest["schedule"], Json::array());
    EXPECT_EQ(highest["stopped"].get<std::string>().rfind(
                  "Not debt-free within 1000 months: Big is still owing.", 0),
              0u);
    // The small debt keeps its figures; the big one has none.
    EXPECT_EQ(highest["debts"][0]["payoffMonth"], 3);
    EXPECT_TRUE(highest["debts"][1]["payoffMonth"].is_null());
    EXPECT_TRUE(highest["debts"][1]["interest"].is_null());
    const Json& minimums = json["plans"][3];
    EXPECT_EQ(
        minimums["stopped"],
        "Not debt-free within 1000 months: the minimum payment of Big does not pay it off; a minimum payment "
        "of at least $200.01 would.");
    EXPECT_EQ(minimums["debts"][0]["payoffMonth"], 3);
}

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

TEST(PlanCommand, ListThatCannotBePlannedIsBadInput) {
    GridTable list = DebtList(kTwoDebts);
    list.SetTextMatrix(2, 6, "Weekly");
    const PlanRun run = RunPlan({"--plan", "list.tsv"}, list);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "paylode-calc: The 'Compound Period' must be Daily or Monthly; it is 'Weekly' for B.\n");
}

struct ArgumentsCase {
    friend void PrintTo(const ArgumentsCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    std::vector<std::string> args;
    std::string error;  // empty: accepted
    std::vector<PlanOrder> orders = {};
    double extra = 0;
    YearMonth start = {2026, 2};
};

class PlanArgumentsParse : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(PlanArgumentsParse, TakesTheOptionsOrSaysWhatIsWrong) {
    const ParsedArguments parsed = ParsePlanArguments(GetParam().args, YearMonth{2026, 2});
    if (!GetParam().error.empty()) {
        EXPECT_FALSE(parsed.arguments.has_value());
        EXPECT_EQ(parsed.error, GetParam().error);
        return;
    }
    ASSERT_TRUE(parsed.arguments.has_value()) << parsed.error;
    const PlanArguments& plan = *parsed.arguments->plan;
    EXPECT_EQ(parsed.arguments->file, "list.tsv");
    EXPECT_EQ(plan.orders, GetParam().orders);
    EXPECT_EQ(plan.extra, GetParam().extra);
    EXPECT_EQ(plan.start, GetParam().start);
}

using enum PlanOrder;
const std::vector<PlanOrder> kAll = {HighestRate, LowestBalance, Entry};

INSTANTIATE_TEST_SUITE_P(
    Arguments, PlanArgumentsParse,
    ::testing::Values(
        ArgumentsCase{"Defaults", {"--plan", "list.tsv"}, "", kAll},
        ArgumentsCase{"OneOrder", {"--plan", "--order", "entry", "list.tsv"}, "", {Entry}},
        ArgumentsCase{"AllOrders", {"--plan", "--order", "all", "list.tsv"}, "", kAll},
        ArgumentsCase{"ExtraAsMoney", {"--plan", "--extra", "$1,250.50", "list.tsv"}, "", kAll, 1250.5},
        ArgumentsCase{"ExtraWithSeparator", {"--plan", "--extra", "1,250", "list.tsv"}, "", kAll, 1250},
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
        ArgumentsCase{"NoFile", {"--plan", "--json"}, "no debt list file given"}));

TEST(PlanArgumentsParse, CalculatorHandsPlanCommandLinesOn) {
    const ParsedArguments parsed = ParseCalcArguments({"list.tsv", "--plan", "--extra", "25"});
    ASSERT_TRUE(parsed.arguments.has_value()) << parsed.error;
    ASSERT_TRUE(parsed.arguments->plan.has_value());
    EXPECT_EQ(parsed.arguments->plan->extra, 25);
    EXPECT_FALSE(ParseCalcArguments({"list.tsv"}).arguments->plan.has_value());
    EXPECT_NE(CalcUsage().find("--plan"), std::string::npos);
}

}  // namespace
}  // namespace paylode
