/*
 * Checks the sentences the plan presenter builds: a month count as years and months, the summary
 * of one payoff order against minimum payments alone, the stop text for a plan that is not
 * debt-free within 1000 months, and the lines naming the extra a month needed to reach a target
 * month. Most tests build a comparison with Compare and take one order's outcome from it with Find
 * before formatting it. The structs' PrintTo makes a failing case print as its name.
 */
#include "presenters/PlanTexts.h"

#include <gtest/gtest.h>

#include "engine/PlanTestSupport.h"

#include "engine/PlanComparison.h"
#include "engine/PlanTarget.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

using test::Monthly;

// Every comparison starts in February 2026 and compares kPayoffOrders, so a plan finishing in its
// 4th month is debt-free in May 2026 (February, March, April, May).
PlanComparison Compare(std::vector<PlanDebt> debts, double extra) {
    return ComparePlans(PlanInputs{std::move(debts), extra, YearMonth{2026, 2}}, kPayoffOrders, false);
}

// One month count and the exact text DurationText must give for it.
struct DurationCase {
    friend void PrintTo(const DurationCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    int months;
    std::string text;
};

class Duration : public ::testing::TestWithParam<DurationCase> {};

// Whole years come first and leftover months follow. A count of 0 still reads "0 months", and the
// singular appears only for exactly one: 13 is "1 year 1 month", 50 is 4 × 12 + 2 = "4 years 2
// months", and 24 is "2 years" with no months part.
TEST_P(Duration, NamesYearsAndMonths) {
    EXPECT_EQ(DurationText(GetParam().months), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Months, Duration,
                         ::testing::Values(DurationCase{"None", 0, "0 months"},
                                           DurationCase{"One", 1, "1 month"},
                                           DurationCase{"Eleven", 11, "11 months"},
                                           DurationCase{"AYear", 12, "1 year"},
                                           DurationCase{"YearAndMonth", 13, "1 year 1 month"},
                                           DurationCase{"FourYearsTwo", 50, "4 years 2 months"},
                                           DurationCase{"TwoYears", 24, "2 years"}));

// A (300, minimum 100) and B (400, minimum 50) at 12 %, 50 extra: highest rate first (entry order on
// the tie) is debt-free in month 4, May 2026; the minimums take 9 months.
TEST(PlanSentence, SaysWhenAndHowMuchSoonerAndCheaper) {
    // Minimums 100 + 50 plus 50 extra make $200 a month. The minimums take 9 months (February to
    // October), and this order ends in month 4 (May), so it is 9 − 4 = 5 months sooner.
    const PlanComparison comparison = Compare({Monthly("A", 300, 100, 12), Monthly("B", 400, 50, 12)}, 50);
    const PlanOutcome& plan = *comparison.Find(PayoffOrder::HighestRate);
    // The saved interest comes from the comparison itself, so the sentence is checked against
    // InterestSaved rather than a fixed figure. Dereferencing it requires a saving for this plan.
    const std::string saved = PlanMoneyText(*comparison.InterestSaved(plan));
    EXPECT_EQ(
        PlanSentence(comparison, plan),
        "Paying $200.00 a month ($150.00 minimums + $50.00 extra), highest rate first is debt-free in May "
        "2026, 5 months sooner and " +
            saved + " less interest than minimum payments alone.");
}

TEST(PlanSentence, OneDebtWithoutExtraIsTheSameAsTheMinimums) {
    // With one debt and no extra, the order pays exactly the minimums, so the sentence says "the
    // same" instead of naming months and interest saved. A at 300 with 100 a month at 1 % takes 4
    // payments, February to May 2026.
    const PlanComparison comparison = Compare({Monthly("A", 300, 100, 12)}, 0);
    EXPECT_EQ(
        PlanSentence(comparison, *comparison.Find(PayoffOrder::Entry)),
        "Paying $100.00 a month ($100.00 minimums + $0.00 extra), the order of entry is debt-free in May "
        "2026, the same as minimum payments alone.");
}

TEST(PlanSentence, StoppedPlanSaysWhatItNeeds) {
    // Big owes 2 % of 10,000 = $200 of interest in its first month, more than its $150 minimum, so
    // no order pays it off within 1000 months.
    const PlanComparison comparison = Compare({Monthly("Big", 10000, 150, 24)}, 0);
    EXPECT_EQ(
        PlanSentence(comparison, *comparison.Find(PayoffOrder::LowestBalance)),
        "Paying $150.00 a month ($150.00 minimums + $0.00 extra), lowest balance first is not debt-free "
        "within 1000 months: Big is still owing. An extra amount of at least $51.00 a month pays every debt "
        "off in time.");
    // The minimums' stop text blames Big's own minimum and names $200.01, one cent above that
    // first month's interest.
    EXPECT_EQ(PlanStopText(comparison, comparison.Minimums()),
              "Not debt-free within 1000 months: the minimum payment of Big does not pay it off; a minimum "
              "payment of at least $200.01 would.");
    // An order's stop text names an extra instead of a minimum: 150 + 51 = $201 a month.
    EXPECT_EQ(
        PlanStopText(comparison, *comparison.Find(PayoffOrder::Entry)),
        "Not debt-free within 1000 months: Big is still owing. An extra amount of at least $51.00 a month "
        "pays every debt off in time.");
}

TEST(PlanSentence, StoppedMinimumsLeaveNoSavingsToName) {
    // Without an extra, the $250 of minimums in all still finishes under highest rate first, as
    // the assertion checks, while minimums alone stop on Big. So the sentence names Big's needed
    // minimum instead of a saving, and the finished plan's stop text is empty. The month is read
    // from the plan rather than fixed.
    const PlanComparison comparison =
        Compare({Monthly("Small", 500, 100, 12), Monthly("Big", 10000, 150, 24)}, 0);
    const PlanOutcome& plan = *comparison.Find(PayoffOrder::HighestRate);
    ASSERT_FALSE(plan.Stopped());
    EXPECT_EQ(
        PlanSentence(comparison, plan),
        "Paying $250.00 a month ($250.00 minimums + $0.00 extra), highest rate first is debt-free in " +
            LongMonthText(plan.CalendarMonth(plan.months)) +
            "; minimum payments alone never pay off Big (it needs at least $200.01 a month) within 1000 "
            "months.");
    EXPECT_EQ(PlanStopText(comparison, plan), "");
}

TEST(PlanSentence, EmptyList) {
    // With no debts, the first plan's sentence says there is nothing to plan. plans.front()
    // requires the comparison to hold a plan even for an empty list.
    const PlanComparison comparison = Compare({}, 100);
    EXPECT_EQ(PlanSentence(comparison, comparison.plans.front()), "There are no debts in the list to plan.");
}

// The extras hold the target month, the month of the first payment, and an extra per order, where
// nullopt means no amount is enough. `only` names one order, or is empty to ask for every order.
struct TargetLinesCase {
    friend void PrintTo(const TargetLinesCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    TargetExtras extras;
    std::optional<PayoffOrder> only;
    std::vector<std::string> lines;
};

class TargetLinesText : public ::testing::TestWithParam<TargetLinesCase> {};

TEST_P(TargetLinesText, SayWhatItTakesToBeDebtFreeInTime) {
    EXPECT_EQ(TargetLines(GetParam().extras, GetParam().only), GetParam().lines);
}

constexpr YearMonth kDecember2028{2028, 12};
constexpr YearMonth kFebruary2026{2026, 2};

// With one order chosen, there is a single line without the order's name. With none chosen, each
// line starts with the order's name and the rest follows in lower case. 0.0 reads as "no extra
// amount is needed", but 0.01 is still an amount to pay, and 1250.5 is grouped as $1,250.50. A
// target before the first payment gives only the warning to choose a later month.
INSTANTIATE_TEST_SUITE_P(
    Cases, TargetLinesText,
    ::testing::Values(
        TargetLinesCase{"ChosenOrder",
                        {kDecember2028, kFebruary2026, {{PayoffOrder::LowestBalance, 312.45}}},
                        PayoffOrder::LowestBalance,
                        {"Pay $312.45 extra a month to be debt-free by December 2028."}},
        TargetLinesCase{"NothingNeeded",
                        {kDecember2028, kFebruary2026, {{PayoffOrder::Entry, 0.0}}},
                        PayoffOrder::Entry,
                        {"No extra amount is needed to be debt-free by December 2028."}},
        TargetLinesCase{"NoAmountIsEnough",
                        {kDecember2028, kFebruary2026, {{PayoffOrder::Entry, std::nullopt}}},
                        PayoffOrder::Entry,
                        {"No extra amount is enough to be debt-free by December 2028."}},
        TargetLinesCase{"EveryOrderWhenAllAreCompared",
                        {kDecember2028,
                         kFebruary2026,
                         {{PayoffOrder::HighestRate, 1250.5},
                          {PayoffOrder::LowestBalance, 0.0},
                          {PayoffOrder::Entry, 0.01}}},
                        std::nullopt,
                        {"Highest rate first: pay $1,250.50 extra a month to be debt-free by December 2028.",
                         "Lowest balance first: no extra amount is needed to be debt-free by December 2028.",
                         "Order of entry: pay $0.01 extra a month to be debt-free by December 2028."}},
        TargetLinesCase{
            "BeforeTheFirstPayment",
            {YearMonth{2025, 12}, kFebruary2026, {{PayoffOrder::HighestRate, std::nullopt}}},
            std::nullopt,
            {"December 2025 is before the first payment in February 2026; choose a later month."}}),
    test::CaseName());

}  // namespace
}  // namespace paylode
