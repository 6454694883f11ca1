/*
 * Checks the plan terms options (--min, --step, --fee, --extra-from, yearly --lump and --custom),
 * first as ParsePlanArguments reads them into PlanArguments, then by running RunPlanCommand on
 * small lists and reading its JSON. A parameterised suite compares each accepted line's parsed
 * terms with those expected, and each refused line's exact message, which names the option and the
 * field at fault. The run tests start in January 2027 and check hand-worked figures. A last suite
 * covers lines that parse but are refused once the list is known, with exit code 2.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "cli/CalcArguments.h"
#include "cli/DebtListReader.h"
#include "cli/PlanCommand.h"
#include "engine/DebtListLayout.h"
#include "engine/PlanWhatIfs.h"
#include "platform/GridTable.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

using Json = nlohmann::json;

// Fields after error hold the expected terms, each keyed by the debt's row; any left out are
// expected empty.
struct TermsCase {
    const char* name;
    std::vector<std::string> args;
    std::string error;  // empty: accepted
    std::vector<DebtTermArgument<MinimumRule>> minimums = {};
    std::vector<DebtTermArgument<RateStep>> steps = {};
    std::vector<DebtTermArgument<AnnualFee>> fees = {};
    std::vector<BudgetChange> budgetChanges = {};
    std::vector<OneOffPayment> oneOffs = {};
    std::vector<int> customOrder = {};
};

class PlanTermsParse : public ::testing::TestWithParam<TermsCase> {};

TEST_P(PlanTermsParse, TakesTheTermsOrNamesTheOptionAndField) {
    std::vector<std::string> args = {"--plan"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    args.push_back("list.tsv");
    // Parsed with January 2027 as the default start month.
    const ResultOf<CalcArguments> parsed = ParsePlanArguments(args, YearMonth{2027, 1});
    if (!GetParam().error.empty()) {
        ASSERT_TRUE(parsed.Failed());
        EXPECT_EQ(parsed.Description(), GetParam().error);
        return;
    }
    ASSERT_TRUE(parsed.IsOk()) << parsed.Description();
    const PlanArguments& plan = *parsed.Value().plan;
    EXPECT_EQ(plan.minimums, GetParam().minimums);
    EXPECT_EQ(plan.steps, GetParam().steps);
    EXPECT_EQ(plan.fees, GetParam().fees);
    EXPECT_EQ(plan.budgetChanges, GetParam().budgetChanges);
    EXPECT_EQ(plan.oneOffs, GetParam().oneOffs);
    EXPECT_EQ(plan.customOrder, GetParam().customOrder);
}

using Kind = MinimumRule::Kind;

// $25 is read as 25. Steps of one debt keep the order given and must end each after the one
// before, a deferred step must charge 0, and 0.9% passes where a bare 0.9 is refused. A fee month
// must be 01 to 12, budget changes are sorted by month but a month may appear only once, and
// --custom takes distinct row numbers.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanTermsParse,
    ::testing::Values(
        TermsCase{"PercentMinimum",
                  {"--min", "1:percent:3:$25"},
                  "",
                  {{1, MinimumRule{Kind::PercentOfBalance, 3, 25}}}},
        TermsCase{"InterestMinimum",
                  {"--min", "2:interest:1:15"},
                  "",
                  {{2, MinimumRule{Kind::InterestPlusPercent, 1, 15}}}},
        TermsCase{"StepsOfOneDebt",
                  {"--step", "2:0:2027-06:deferred", "--step", "2:0.9%:2028-06"},
                  "",
                  {},
                  {{2, RateStep{AnnualRate(0), YearMonth{2027, 6}, true}},
                   {2, RateStep{AnnualRate::Percentage(0.9), YearMonth{2028, 6}, false}}}},
        TermsCase{"Fee", {"--fee", "1:95:07"}, "", {}, {}, {{1, AnnualFee{95, 7}}}},
        // Kept by month, whatever the order they are given in.
        TermsCase{"BudgetChanges",
                  {"--extra-from", "2028-01:0", "--extra-from", "2027-09:$300"},
                  "",
                  {},
                  {},
                  {},
                  {BudgetChange{YearMonth{2027, 9}, 300}, BudgetChange{YearMonth{2028, 1}, 0}}},
        TermsCase{
            "YearlyLump",
            {"--lump", "2027-04:1500:yearly", "--lump", "2027-05:200"},
            "",
            {},
            {},
            {},
            {},
            {OneOffPayment{YearMonth{2027, 4}, 1500, "", true}, OneOffPayment{YearMonth{2027, 5}, 200, ""}}},
        TermsCase{"CustomOrder", {"--custom", "3,1,2"}, "", {}, {}, {}, {}, {}, {3, 1, 2}},
        TermsCase{
            "MinimumOfAnUnknownRule",
            {"--min", "1:fixed:3:25"},
            "--min takes DEBT:percent:P:FLOOR or DEBT:interest:P:FLOOR, the debt's row in the list, such as "
            "1:percent:3:25, not '1:fixed:3:25'"},
        TermsCase{"MinimumPercentAboveAHundred",
                  {"--min", "1:percent:150:25"},
                  "--min 1:percent:150:25: the percentage P must be a number from 0 to 100, not '150'"},
        TermsCase{"MinimumNegativeFloor",
                  {"--min", "1:percent:3:-25"},
                  "--min 1:percent:3:-25: the FLOOR must be an amount of 0 or more, not '-25'"},
        TermsCase{"MinimumOfNothing",
                  {"--min", "1:percent:0:0"},
                  "--min 1:percent:0:0: the percentage P or the FLOOR must be more than 0"},
        TermsCase{"MinimumTwice",
                  {"--min", "1:percent:3:25", "--min", "1:interest:1:15"},
                  "--min is given twice for debt 1"},
        TermsCase{
            "DeferredStepThatCharges",
            {"--step", "1:2.9:2027-06:deferred"},
            "--step 1:2.9:2027-06:deferred: a step with deferred interest charges nothing while it lasts: "
            "its RATE must be 0"},
        TermsCase{
            "StepRateReadAsAFraction",
            {"--step", "1:0.9:2027-06"},
            "--step 1:0.9:2027-06: The promotional rate must be 0, or a rate greater than 1 and less than "
            "100 (for example, 2.9)."},
        TermsCase{"StepsOutOfOrder",
                  {"--step", "1:0:2028-06", "--step", "1:9.9:2027-06"},
                  "--step 1:9.9:2027-06: the steps of debt 1 must be given in the order they end, each after "
                  "the one before"},
        TermsCase{
            "StepWithAWordForDeferred",
            {"--step", "1:0:2027-06:later"},
            "--step takes DEBT:RATE:YYYY-MM or DEBT:RATE:YYYY-MM:deferred, the debt's row in the list, such "
            "as 2:0:2027-06:deferred, not '1:0:2027-06:later'"},
        TermsCase{"PromoAndStepsOfOneDebt",
                  {"--promo", "1:0:2027-06", "--step", "1:0:2027-06"},
                  "--promo and --step are both given for debt 1; give its promotional rate as a --step"},
        TermsCase{"FeeInMonthThirteen",
                  {"--fee", "1:95:13"},
                  "--fee 1:95:13: the month MM must be from 01 to 12, not '13'"},
        TermsCase{"FeeOfWords",
                  {"--fee", "1:abc:07"},
                  "--fee 1:abc:07: the AMOUNT must be an amount of 0 or more, not 'abc'"},
        TermsCase{"BudgetChangeTwice",
                  {"--extra-from", "2027-09:300", "--extra-from", "2027-09:200"},
                  "--extra-from is given twice for 2027-09"},
        TermsCase{"BudgetChangeNegative",
                  {"--extra-from", "2027-09:-5"},
                  "--extra-from 2027-09:-5: the AMOUNT must be an amount of 0 or more, not '-5'"},
        TermsCase{"LumpYearlyMisspelt",
                  {"--lump", "2027-04:1500:annual"},
                  "--lump takes YYYY-MM:AMOUNT or YYYY-MM:AMOUNT:yearly, such as 2026-04:1500, not "
                  "'2027-04:1500:annual'"},
        TermsCase{"CustomTwice", {"--custom", "1,2,1"}, "--custom 1,2,1: debt 1 is named twice"},
        TermsCase{"CustomOfWords",
                  {"--custom", "first,second"},
                  "--custom takes the debts' rows in the order to pay them off, such as 3,1,2, not "
                  "'first,second'"}),
    test::CaseName());

// Reads list text the same way as the plan command tests: the layout is reset first, then the text
// is read in.
GridTable DebtList(const std::string& text) {
    GridTable list;
    ResetDebtList(list);
    EXPECT_TRUE(ReadDebtList(text, list).IsOk());
    return list;
}

// Exit code and both streams of one run; -1 until set.
struct Ran {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Each run starts in January 2027, through both --start and the parse's default, and takes its
// debts from the given text; no what-ifs come from a list file.
Ran RunPlan(std::vector<std::string> args, const std::string& list) {
    args.insert(args.begin(), {"--plan", "--start", "2027-01"});
    args.push_back("list.tsv");
    const ResultOf<CalcArguments> parsed = ParsePlanArguments(args, YearMonth{2027, 1});
    EXPECT_TRUE(parsed.IsOk()) << parsed.Description();
    std::ostringstream out;
    std::ostringstream err;
    Ran ran;
    ran.exitCode = RunPlanCommand(*parsed.Value().plan, DebtList(list), {}, out, err);
    ran.out = out.str();
    ran.err = err.str();
    return ran;
}

// A card of 1000 at 12 % a year compounded monthly (1 % a month), its fixed minimum 30.
const std::string kCard = "Card\t1000\t30\t12\tMonthly\n";

// January: the $95 fee first (1095), then 1 % interest (10.95): the minimum is 3 % of 1105.95,
// 33.1785, above its $25 floor.
TEST(PlanTermsRun, AFeeMonthIsChargedBeforeInterestAndThePercentMinimumFollowsTheBalance) {
    // With one debt and no --extra, the budget equals January's minimum. The card's fees make up
    // the plan's whole totalFees because it is the only debt, and that total includes at least the
    // January fee.
    const Ran ran =
        RunPlan({"--json", "--order", "entry", "--min", "1:percent:3:25", "--fee", "1:95:01"}, kCard);
    ASSERT_EQ(ran.exitCode, 0) << ran.err;
    const Json json = Json::parse(ran.out);
    const Json& plan = json["plans"][0];
    const Json& january = plan["schedule"][0]["payments"][0];
    EXPECT_DOUBLE_EQ(january["fee"].get<double>(), 95);
    EXPECT_DOUBLE_EQ(january["interest"].get<double>(), 1095 * 0.01);
    EXPECT_DOUBLE_EQ(january["minimum"].get<double>(), 0.03 * (1095 * 1.01));
    EXPECT_DOUBLE_EQ(plan["debts"][0]["fees"].get<double>(), plan["totalFees"].get<double>());
    EXPECT_GE(plan["totalFees"].get<double>(), 95);
    EXPECT_EQ(json["budget"].get<double>(), 0.03 * (1095 * 1.01));
}

// 0 % until March, deferred: what 1 % a month would have charged on 1000, 970 and 940 (29.10) is
// charged in April with April's own interest, because the card still owes.
TEST(PlanTermsRun, DeferredInterestIsChargedInTheMonthAfterItsStep) {
    // Schedule rows count from January, so row 2 is March, the last month at 0 %, and row 3 is
    // April. 910 is the 1000 less three payments of 30 made while nothing was charged.
    const Ran ran = RunPlan({"--json", "--order", "entry", "--step", "1:0:2027-03:deferred"}, kCard);
    ASSERT_EQ(ran.exitCode, 0) << ran.err;
    const Json plan = Json::parse(ran.out)["plans"][0];
    EXPECT_NEAR(plan["debts"][0]["deferredCharged"].get<double>(), 29.10, 1e-9);
    EXPECT_EQ(plan["schedule"][2]["payments"][0]["interest"].get<double>(), 0);
    EXPECT_NEAR(plan["schedule"][3]["payments"][0]["interest"].get<double>(), 29.10 + 0.01 * (910 + 29.10),
                1e-9);
}

// The month to be debt-free by gives the extra amount of every order shown, the custom one too.
TEST(PlanTermsRun, TheTargetsExtraCoversEveryOrderShown) {
    // The custom order joins the plans and gets its own targetExtra key, so six orders plus the
    // minimums plan make seven plans.
    const Ran ran = RunPlan({"--json", "--extra", "200", "--custom", "2,1", "--target", "2028-06"},
                            kCard + "Loan\t3000\t80\t6\tMonthly\n");
    ASSERT_EQ(ran.exitCode, 0) << ran.err;
    const Json json = Json::parse(ran.out);
    std::set<std::string> keys;
    for (const auto& [key, extra] : json["targetExtra"].items()) {
        keys.insert(key);
    }
    EXPECT_EQ(keys, (std::set<std::string>{"highest-rate", "lowest-balance", "entry", "highest-interest",
                                           "cash-flow", "custom"}));
    ASSERT_EQ(json["plans"].size(), 7u);
    // debts[1] is the loan, the list's second row, which --custom 2,1 pays off first.
    EXPECT_EQ(json["plans"][5]["order"], "custom");
    // Paid in the person's order: the loan first.
    EXPECT_LT(json["plans"][5]["debts"][1]["payoffMonth"].get<int>(),
              json["plans"][5]["debts"][0]["payoffMonth"].get<int>());
}

// A line that parses but is refused when run, with the message expected after the program's name.
struct RefusedRunCase {
    const char* name;
    std::vector<std::string> args;
    std::string err;
};

class PlanTermsRefusedRun : public ::testing::TestWithParam<RefusedRunCase> {};

TEST_P(PlanTermsRefusedRun, ExitsTwoSayingWhy) {
    // Each of these lines needs the list before it can be judged, so RunPlanCommand refuses it:
    // exit code 2, nothing on standard output, and the message prefixed with the program's name.
    const Ran ran = RunPlan(GetParam().args, kCard + "Loan\t3000\t80\t6\tMonthly\n");
    EXPECT_EQ(ran.exitCode, 2);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err, "paylode-calc: " + GetParam().err + "\n");
}

// --order custom needs --custom, --custom must name both rows once, and a --step or --fee row
// beyond 2 is refused in the same words as a --promo one.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanTermsRefusedRun,
    ::testing::Values(
        RefusedRunCase{"CustomOrderWithoutOne",
                       {"--order", "custom"},
                       "--order custom needs the debts' own order: give it with --custom, such as 3,1,2"},
        RefusedRunCase{"CustomOrderOfSomeDebts",
                       {"--custom", "2"},
                       "--custom must name every debt of the list once by its row, from 1 to 2"},
        RefusedRunCase{"StepBeyondTheList",
                       {"--step", "3:0:2027-06"},
                       "--step is for debt 3, but the list holds 2 debts"},
        RefusedRunCase{
            "FeeBeyondTheList", {"--fee", "5:95:07"}, "--fee is for debt 5, but the list holds 2 debts"}),
    test::CaseName());

}  // namespace
}  // namespace paylode
