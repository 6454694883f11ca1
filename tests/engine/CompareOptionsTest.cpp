/*
 * Tests CompareOptions, which takes one payoff run per order and the number of debts in the list,
 * then picks the best option and writes the advice that names it. RunsOfEveryOrder builds empty
 * runs tagged with each order. Each test fills in only the debt fields the comparison reads:
 * SavedTotal, OldPayments and NewPayments, plus SavedPayments for the period cases. The Advice
 * cases check the chosen order and the whole advice text, with its money and period formats.
 * AdvicePeriod checks that the period saved is the whole list's, and the last test checks that
 * debts beyond the list's count are ignored.
 */
#include "engine/CompareOptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "support/CaseName.h"

namespace paylode {
namespace {

const std::string kNoBest =
    "All options are the same (no best option) - try adding an additional amount to each payment or make "
    "sure you have selected the 'Rollover Method'";

// One run per payoff order, in the order of the table of orders.
std::vector<PayoffRun> RunsOfEveryOrder() {
    // Runs are sized from the table of orders, so runs[k] matches PayoffOrders()[k], and the tests
    // use runs 0 to 2 as options 1 to 3.
    std::vector<PayoffRun> runs(PayoffOrders().size());
    for (std::size_t k = 0; k < runs.size(); ++k) {
        runs[k].order = PayoffOrders()[k].order;
    }
    return runs;
}

struct AdviceCase {
    friend void PrintTo(const AdviceCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    // One value per option, in option order; monthsSaved is taken off 40 payments.
    double savings[3];
    double monthsSaved[3];
    std::optional<PayoffOrder> best;
    std::string advice;
};

class Advice : public ::testing::TestWithParam<AdviceCase> {};

TEST_P(Advice, NamesTheBestOptionWithWhatItSaves) {
    const AdviceCase& c = GetParam();
    std::vector<PayoffRun> runs = RunsOfEveryOrder();
    for (int k = 0; k < 3; ++k) {
        // Debts are indexed from 1: the list's only debt is Debts[1], matching the count of 1
        // passed to CompareOptions.
        runs[k].Debts[1].SavedTotal = c.savings[k];
        runs[k].Debts[1].OldPayments = 40;
        // With 40 payments before, 12 months saved gives 28 payments under the plan.
        runs[k].Debts[1].NewPayments = static_cast<std::int16_t>(40 - c.monthsSaved[k]);
    }
    const Comparison comparison = CompareOptions(runs, 1);
    EXPECT_EQ(comparison.BestOption, c.best);
    EXPECT_EQ(comparison.advice, c.advice);
}

// Ties go to the lower option, and with no saving above zero there is no best and the advice is
// kNoBest. Money has thousands separators, two decimals and no leading zero below a dollar ($.50);
// 26 months shows as 2 years 2 months.
INSTANTIATE_TEST_SUITE_P(
    Totals, Advice,
    ::testing::Values(
        AdviceCase{"NothingSaved", {0, 0, 0}, {0, 0, 0}, std::nullopt, kNoBest},
        AdviceCase{"AllNegative", {-10, -5, 0}, {1, 2, 0}, std::nullopt, kNoBest},
        AdviceCase{
            "TieGoesToTheLowerNumber",
            {150, 150, 100},
            {12, 3, 3},
            PayoffOrder::HighestRate,
            "* Based on your input, the best option is : Option 1 - Pay off balances with highest interest "
            "rate first.  You will save $150.00 and reduce payoff period by 12 payments \n( 1 year)"},
        AdviceCase{
            "OptionTwoWithTwoYearsTwoMonths",
            {10, 1234567.891, 50},
            {0, 26, 0},
            PayoffOrder::LowestBalance,
            "* Based on your input, the best option is : Option 2 - Pay off lowest balances first.  You "
            "will save $1,234,567.89 and reduce payoff period by 26 payments \n( 2 years 2 months)"},
        AdviceCase{
            "OptionThreeHasOneBlankBeforeItsSaveText",
            {0, 80, 120},
            {0, 4, 5},
            PayoffOrder::Entry,
            "* Based on your input, the best option is : Option 3 - Pay off balances in order that you "
            "entered. You will save $120.00 and reduce payoff period by 5 payments \n( 5 months)"},
        AdviceCase{
            "HalfADollar",
            {0.5, 0, 0},
            {1, 0, 0},
            PayoffOrder::HighestRate,
            "* Based on your input, the best option is : Option 1 - Pay off balances with highest interest "
            "rate first.  You will save $.50 and reduce payoff period by 1 payments \n( 1 months)"}),
    test::CaseName());

struct PayoffTimes {
    // Payoff time under minimum payments; newPayments is the time under the plan.
    double oldPayments;
    int newPayments;
};

struct PeriodCase {
    friend void PrintTo(const PeriodCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    std::vector<PayoffTimes> debts;  // in the order of the run
    std::string period;
};

class AdvicePeriod : public ::testing::TestWithParam<PeriodCase> {};

// The list is paid off when its last debt is: the time saved is the minimum payments' longest
// payoff time less the plan's longest one, whichever debts those are.
TEST_P(AdvicePeriod, IsTheReductionOfTheWholeListsPayoffTime) {
    std::vector<PayoffRun> runs = RunsOfEveryOrder();
    const std::vector<PayoffTimes>& debts = GetParam().debts;
    for (std::size_t i = 0; i < debts.size(); ++i) {
        // Only option 1's run is filled in; the other runs stay at zero.
        DebtEntry& debt = runs[0].Debts[static_cast<int>(i) + 1];
        debt.SavedTotal = 10;
        debt.OldPayments = debts[i].oldPayments;
        debt.NewPayments = static_cast<std::int16_t>(debts[i].newPayments);
        // SavedPayments is set per debt as well, but the expected period never comes from these
        // values.
        debt.SavedPayments = debt.OldPayments - debt.NewPayments;
    }
    const std::string advice = CompareOptions(runs, static_cast<int>(debts.size())).advice;
    // Only the text from " and reduce payoff period by " to the end is compared, so just the
    // period matters here.
    EXPECT_EQ(advice.substr(advice.find(" and reduce payoff period by ")),
              " and reduce payoff period by " + GetParam().period);
}

// The period is the longest old time less the longest new time: 98 - 44 = 54, shown as 4 years 6
// months. For the debts 60/30 and 50/45 it is 60 - 45 = 15, not the per-debt sum of 30 + 5. With
// no saving, "0 payments " has no years or months.
INSTANTIATE_TEST_SUITE_P(
    Lists, AdvicePeriod,
    ::testing::Values(
        // The last debt of the order is paid off early under both plans; it saved nothing.
        PeriodCase{"LastInOrderIsNotLastPaid", {{98, 44}, {12, 12}}, "54 payments \n( 4 years 6 months)"},
        PeriodCase{"LongestAreDifferentDebts", {{60, 30}, {50, 45}}, "15 payments \n( 1 year 3 months)"},
        PeriodCase{"LastInOrderIsLastPaid", {{10, 4}, {20, 13}}, "7 payments \n( 7 months)"},
        PeriodCase{"NothingSooner", {{24, 24}, {12, 6}}, "0 payments "}),
    test::CaseName());

TEST(CompareOptions, OnlyTheDebtsOfTheListCount) {
    std::vector<PayoffRun> runs = RunsOfEveryOrder();
    runs[1].Debts[1].SavedTotal = 5;
    // The list has one debt, so option 3's saving on Debts[2] is ignored and option 2's 5 is the
    // best.
    runs[2].Debts[2].SavedTotal = 50;  // beyond the one debt of the list
    EXPECT_EQ(CompareOptions(runs, 1).BestOption, PayoffOrder::LowestBalance);
}

}  // namespace
}  // namespace paylode
