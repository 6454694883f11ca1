// The line above the results table says what the figures under it assume, in words that are true
// of the calculation they head.
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "../engine/EngineTestSupport.h"
#include "presenters/ResultsTable.h"
#include "support/CaseName.h"

namespace paylode::test {
namespace {

// percent is 0 when the amount is not a share of income; planExtra is the monthly extra
// PlanExtraOf must give.
struct AssumptionCase {
    friend void PrintTo(const AssumptionCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    bool rollover;
    double additional;
    int percent;
    std::string text;
    double planExtra;
};

class Assumption : public ::testing::TestWithParam<AssumptionCase> {};

TEST_P(Assumption, SaysHowTheAmountAndTheRolloverReachTheDebts) {
    const AssumptionCase& c = GetParam();
    // Six debts throughout: without the rollover the extra is the amount times six (150 gives 900,
    // 210 gives 1,260); with it the extra is the amount alone (150).
    EXPECT_EQ(AssumptionText(c.rollover, c.additional, c.percent, 6), c.text);
    EXPECT_EQ(PlanExtraOf(c.rollover, c.additional, 6), c.planExtra);
}

// Every assumption text ends with this pointer to the Debt-Free Plan.
const std::string kPlan = " For one monthly budget with dates, see the Debt-Free Plan.";

INSTANTIATE_TEST_SUITE_P(
    Choices, Assumption,
    ::testing::Values(
        AssumptionCase{"EachDebtItsAmount", false, 150, 0,
                       "Each debt gets $150.00 more a payment once it starts: $900.00 a month on top of the "
                       "minimums when all have started." +
                           kPlan,
                       900},
        AssumptionCase{
            "EachDebtAPercentage", false, 210, 5,
            "Each debt gets $210.00 (5 % of your income) more a payment once it starts: $1,260.00 a "
            "month on top of the minimums when all have started." +
                kPlan,
            1260},
        AssumptionCase{
            "RolloverWithAnAmount", true, 150, 0,
            "The first debt gets $150.00 more a payment; each later debt gets it too, with the last "
            "payments of the debts before it, once those would be paid off with their minimums." +
                kPlan,
            150},
        AssumptionCase{
            "RolloverAlone", true, 0, 0,
            "Each debt after the first gets the last payments of the debts before it (the rollover) "
            "once those would be paid off with their minimums." +
                kPlan,
            0},
        AssumptionCase{"MinimumsAlone", false, 0, 0,
                       "Each debt is paid with its minimum payment alone, so the New figures are the Old "
                       "ones." +
                           kPlan,
                       0}),
    test::CaseName());

// Without the rollover method every debt gets the amount from its first payment: the month's
// extra the line states is what the debts get together.
TEST(Assumption, TheStatedMonthlyExtraIsWhatTheDebtsGetTogether) {
    // Three debts; the third has a fifth field that the other two leave out.
    Calculation calc({{"A", "$900.00", "18.0000", "$40.00"},
                      {"B", "$2,500.00", "9.5000", "$75.00"},
                      {"C", "$400.00", "22.0000", "$25.00", "Daily"}});
    calc.choices.RolloverChosen = false;
    calc.choices.AdditionalAmount = 150;
    const PayoffOutcome& outcome = calc.Run(PayoffOrder::HighestRate);
    double together = 0;
    // Debts are numbered from 1 to DebtCount, and every debt is checked in the first run.
    for (int i = 1; i <= outcome.DebtCount; ++i) {
        const PayoffRun& run = outcome.runs.front();
        EXPECT_EQ(run.Debts[i].RolloverAmt, 0);
        // Without the rollover, each debt's first payment is already its minimum plus the full
        // 150.
        EXPECT_EQ(run.Schedule.Payments(i).front().Payment, run.Debts[i].MinPayment + 150);
        together += run.Debts[i].AdditionalAmt;
    }
    // 150 for each of the 3 debts, 450, is what the stated monthly extra must come to.
    EXPECT_EQ(together, PlanExtraOf(false, 150, outcome.DebtCount));
}

}  // namespace
}  // namespace paylode::test
