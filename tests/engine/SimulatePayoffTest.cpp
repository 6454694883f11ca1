/*
 * Checks the payoff simulation of one ordered debt list. For each debt it runs a base pass at the
 * minimum payment and an accelerated pass that adds the additional amount and, when chosen, the
 * rollover of debts paid before it; the savings are the differences between the passes, and the
 * accelerated pass is written to a payment schedule. The WorkedExample fixture simulates
 * WorkedExampleRows with rollover and $50 extra, and its tests pin the results bit for bit, while
 * ExpectInvariants states what any completed run must hold. The other tests cover how rates and
 * compounding are read, zero and exact endings, and the payment limits that stop a run with a
 * message naming the creditor.
 */
#include <gtest/gtest.h>
#include <ostream>

#include <algorithm>
#include <cmath>

#include "EngineTestSupport.h"
#include "support/CaseName.h"

namespace paylode::test {
namespace {

// Openings of the two stop messages; each case appends the remedy for its own debt.
const std::string kLimitLead = " Number of payments exceeds 1000 (83 years).";
const std::string kScheduleLimitLead = " The payment schedule holds at most 960 payments (80 years).";

class WorkedExample : public ::testing::Test {
protected:
    // The choices must be set before Simulate, which reads them; the one run is shared by every
    // test of the fixture.
    void SetUp() override {
        calc.choices.RolloverChosen = true;
        calc.choices.AdditionalAmount = 50;
        run = calc.Simulate();
    }
    Calculation calc{WorkedExampleRows()};
    PayoffRun run;
};

// The hand-worked figures as the double arithmetic gives them, to the last bit: any change in the order
// of the operations shows here.
TEST_F(WorkedExample, FirstDebtMatchesTheHandWorkedFigures) {
    const DebtEntry& debt = run.Debts[1];
    EXPECT_EQ(debt.EntryNo, 1);
    EXPECT_EQ(debt.Creditor, "Visa");
    EXPECT_EQ(debt.Principal, 300);
    EXPECT_EQ(debt.Rate, 12);
    EXPECT_EQ(debt.MinPayment, 100);
    EXPECT_EQ(debt.Compounding, Compounding::Monthly);
    // At 12% a year a month's rate is 1%. The base pass goes 300 → 203 → 105.03 → 6.0803 with
    // three $100 payments, then 6.141103 closes it in a fourth. The interest is 3 + 2.03 + 1.0503
    // + 0.060803 = 6.141103.
    EXPECT_EQ(debt.OldPayments, 4);
    EXPECT_EQ(debt.OldInterest, 6.141103);
    EXPECT_EQ(debt.OldTotalPaid, 306.141103);
    EXPECT_EQ(debt.RolloverAmt, 0);
    EXPECT_EQ(debt.AdditionalAmt, 50);
    // The rollover payment is minimum plus additional plus rollover, here 100 + 50 + 0, since the
    // first debt has no earlier debt to roll over.
    EXPECT_EQ(debt.RolloverPayment, 150);
    // The accelerated $150 payments go 300 → 153 → 4.53, and a third payment of 4.5753 closes the
    // debt, one payment fewer than the base pass.
    EXPECT_EQ(debt.NewPayments, 3);
    EXPECT_EQ(debt.NewInterest, 4.5753);
    EXPECT_EQ(debt.NewTotalPaid, 304.57529999999997);
    EXPECT_EQ(debt.SavedTotal, 1.5658030000000167);
    EXPECT_EQ(debt.SavedInterest, 1.5658029999999998);
    EXPECT_EQ(debt.SavedPayments, 1);
}

TEST_F(WorkedExample, FirstDebtSchedule) {
    const PaymentSchedule& schedule = run.Schedule;
    ASSERT_EQ(schedule.PaymentCount(1), 3);
    const ScheduleEntry& first = schedule.At(1, 1);
    EXPECT_EQ(first.PaymentNo, 1);
    EXPECT_EQ(first.Creditor, "Visa");
    EXPECT_EQ(first.BeginBalance, 300);
    EXPECT_EQ(first.Interest, 3);
    EXPECT_EQ(first.Payment, 150);
    EXPECT_EQ(first.EndBalance, 153);

    const ScheduleEntry& second = schedule.At(1, 2);
    EXPECT_EQ(second.PaymentNo, 2);
    EXPECT_EQ(second.BeginBalance, 153);
    EXPECT_EQ(second.Interest, 1.53);
    EXPECT_EQ(second.Payment, 150);
    // Exact doubles are compared, so the 4.530000000000001 that 154.53 − 150 gives is pinned as
    // computed.
    EXPECT_EQ(second.EndBalance, 4.530000000000001);

    const ScheduleEntry& last = schedule.At(1, 3);
    EXPECT_EQ(last.PaymentNo, 3);
    EXPECT_EQ(last.BeginBalance, 4.530000000000001);
    EXPECT_EQ(last.Interest, 0.045300000000000014);
    // The last payment is the balance plus its interest rather than the full 150, and it leaves
    // exactly 0.
    EXPECT_EQ(last.Payment, 4.575299999999999);
    EXPECT_EQ(last.EndBalance, 0);

    // Past the last payment the schedule gives an empty entry.
    EXPECT_EQ(schedule.At(1, 4), ScheduleEntry{});
}

TEST_F(WorkedExample, LaterDebtsStartTheirRolloverAfterTheBasePayoffTimesBeforeThem) {
    const DebtEntry& second = run.Debts[2];
    EXPECT_EQ(second.OldPayments, 9);
    // The rollover grows down the list. The second debt gets the first's 100 + 50 = 150 and pays
    // 50 + 50 + 150 = 250. The third gets 150 + 250 = 400 and pays 30 + 50 + 400 = 480.
    EXPECT_EQ(second.RolloverAmt, 150);
    EXPECT_EQ(second.RolloverPayment, 250);
    EXPECT_EQ(second.NewPayments, 5);
    EXPECT_EQ(second.OldTotalPaid, 419.04774565193986);
    EXPECT_EQ(second.NewTotalPaid, 415.35376954000003);
    // Minimum payment alone until payment 4, then minimum + additional + rollover.
    EXPECT_EQ(run.Schedule.At(2, 4).Payment, 50);

    const DebtEntry& third = run.Debts[3];
    EXPECT_EQ(third.OldPayments, 23);
    EXPECT_EQ(third.RolloverAmt, 400);
    EXPECT_EQ(third.RolloverPayment, 480);
    EXPECT_EQ(third.NewPayments, 10);
    EXPECT_EQ(third.OldInterest, 72.8087559637676);
    EXPECT_EQ(third.NewInterest, 48.90689901310918);
    EXPECT_EQ(third.SavedTotal, 23.901856950658384);
    // The third debt pays its $30 minimum through payment 9, the second debt's base payment count,
    // so its accelerated payments start at 10.
    EXPECT_EQ(run.Schedule.At(3, 9).Payment, 30);
}

// What every completed run leaves: each pass ends paying exactly what is owed, the savings are the
// differences, and the schedule adds up to the accelerated pass.
void ExpectInvariants(const PayoffRun& run, int debtCount) {
    // Prints the stop message if there is one, because a stopped run has none of the results
    // checked below.
    ASSERT_FALSE(run.stopMessage.has_value()) << *run.stopMessage;
    for (int i = 1; i <= debtCount; ++i) {
        SCOPED_TRACE(i);
        const DebtEntry& debt = run.Debts[i];
        // Totals are sums of many doubles, so they are compared within a billionth of the
        // principal, and never within less than 1e-9. The savings are computed as these exact
        // differences, so they are compared exactly.
        const double tolerance = 1e-9 * std::max(1.0, debt.Principal);
        EXPECT_NEAR(debt.OldTotalPaid, debt.Principal + debt.OldInterest, tolerance);
        EXPECT_NEAR(debt.NewTotalPaid, debt.Principal + debt.NewInterest, tolerance);
        EXPECT_EQ(debt.SavedTotal, debt.OldTotalPaid - debt.NewTotalPaid);
        EXPECT_EQ(debt.SavedInterest, debt.OldInterest - debt.NewInterest);
        EXPECT_EQ(debt.SavedPayments, debt.OldPayments - debt.NewPayments);

        const PaymentSchedule& schedule = run.Schedule;
        ASSERT_EQ(schedule.PaymentCount(i), debt.NewPayments);
        double paid = 0;
        double interest = 0;
        for (int n = 1; n <= debt.NewPayments; ++n) {
            const ScheduleEntry& entry = schedule.At(i, n);
            EXPECT_EQ(entry.PaymentNo, n);
            EXPECT_EQ(entry.Creditor, debt.Creditor);
            if (n > 1) {
                // Each payment starts from the balance the one before it ended with.
                EXPECT_EQ(entry.BeginBalance, schedule.At(i, n - 1).EndBalance);
            }
            paid += entry.Payment;
            interest += entry.Interest;
        }
        EXPECT_EQ(schedule.At(i, debt.NewPayments).EndBalance, 0);
        EXPECT_NEAR(paid, debt.NewTotalPaid, tolerance);
        EXPECT_NEAR(interest, debt.NewInterest, tolerance);
    }
    // Record 0 and the record past the last debt stay empty, and no schedule is written past the
    // last debt.
    EXPECT_EQ(run.Debts[0], DebtEntry{});
    EXPECT_EQ(run.Debts[debtCount + 1], DebtEntry{});
    EXPECT_EQ(run.Schedule.PaymentCount(debtCount + 1), 0);
}

TEST_F(WorkedExample, EveryRecordKeepsTheInvariantsOfACompletedRun) {
    ExpectInvariants(run, 3);
}

TEST(SimulatePayoff, DailyAndMonthlyDebtsKeepTheInvariants) {
    Calculation calc({{"Visa", "$4,250.00", "19.9900", "$95.00", "Daily"},
                      {"Store", "$640.00", "26.5000", "$25.00"},
                      {"Friend", "$900.00", "0.0000", "$50.00"},
                      {"Car", "$14,300.00", "6.2500", "$389.50"},
                      {"Furniture", "$1,899.99", "24.9900", "$60.00", "Daily"}});
    calc.choices.AdditionalAmount = 37.5;
    ExpectInvariants(calc.Simulate(), 5);
}

// A run starts from cleared records, whatever the memory of an earlier run it is given to write
// its schedule into.
TEST(SimulatePayoff, StartsFromClearedRecordsInTheRoomOfAnEarlierRun) {
    Calculation calc(WorkedExampleRows());
    // A copy of a filled schedule stands in as the memory of an earlier run.
    PaymentSchedule earlier = calc.Simulate().Schedule;
    ASSERT_GT(earlier.PaymentCount(3), 0);

    const GridTable headerOnly = MakeDebtList({});
    // A header-only table has no debts, so everything the run returns must be in its cleared
    // state, whatever the schedule it was given held before.
    const PayoffRun run = SimulatePayoff(headerOnly, PayoffOrder::Entry, calc.choices, nullptr, earlier);

    EXPECT_FALSE(run.stopMessage.has_value());
    for (const DebtEntry& debt : run.Debts) {
        EXPECT_EQ(debt, DebtEntry{});
    }
    // A cleared record's creditor is one space, so the comparisons above check against that.
    EXPECT_EQ(DebtEntry{}.Creditor, " ");
    EXPECT_EQ(run.Schedule, PaymentSchedule{});
}

struct RateCase {
    friend void PrintTo(const RateCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    std::string rate;
    std::string compounding;
    double firstInterest;  // on a balance of 1200
    double tolerance = 0;  // the daily case is checked against the closed form
};

class RateReading : public ::testing::TestWithParam<RateCase> {};

TEST_P(RateReading, FirstPeriodInterest) {
    const RateCase& c = GetParam();
    Calculation calc({{"Bank", "$1,200.00", c.rate, "$1,000.00", c.compounding}});
    calc.choices.RolloverChosen = false;
    const PayoffRun run = calc.Simulate();
    ASSERT_FALSE(run.stopMessage.has_value());
    EXPECT_NEAR(run.Schedule.At(1, 1).Interest, c.firstInterest, c.tolerance);
}

// Rate text of 1 or below is read as a fraction and text above 1 as a percent. On $1,200 that
// gives a month's interest of 1200 × 1.0 / 12 = 100, 1200 × 1.5% / 12 = 1.5 and 1200 × 0.5 / 12 =
// 50. Daily compounds 18%/365 over 30 days, and its tolerance covers the last bits of pow.
INSTANTIATE_TEST_SUITE_P(Rates, RateReading,
                         ::testing::Values(RateCase{"OneIsAHundredPercent", "1.0000", "Monthly", 100},
                                           RateCase{"OneAndAHalfIsAPercentage", "1.5000", "Monthly", 1.5},
                                           RateCase{"AHalfIsFiftyPercent", "0.5000", "Monthly", 50},
                                           RateCase{"DailyCompoundsThirtyDays", "18.0000", "Daily",
                                                    1200 * (std::pow(1 + 0.18 / 365, 30) - 1), 1e-11}),
                         test::CaseName());

TEST(SimulatePayoff, RateZeroPaysThePrincipalInWholePaymentsAndARemainder) {
    // Three $300 payments leave $100, which is paid as a fourth, smaller payment with no interest.
    Calculation calc({{"Friend", "$1,000.00", "0.0000", "$300.00"}});
    calc.choices.RolloverChosen = false;
    const PayoffRun run = calc.Simulate();
    const DebtEntry& debt = run.Debts[1];
    EXPECT_EQ(debt.OldPayments, 4);
    EXPECT_EQ(debt.OldInterest, 0);
    EXPECT_EQ(debt.OldTotalPaid, 1000);
    EXPECT_EQ(run.Schedule.At(1, 4).Payment, 100);
    EXPECT_EQ(run.Schedule.At(1, 3).Interest, 0);
}

TEST(SimulatePayoff, ABalanceReachingExactlyZeroEndsWithTheFullPayment) {
    // After three $100 payments the balance is exactly 0. The third payment is a full one, and no
    // zero payment follows.
    Calculation calc({{"Friend", "$300.00", "0.0000", "$100.00"}});
    const PayoffRun run = calc.Simulate();
    EXPECT_EQ(run.Debts[1].NewPayments, 3);
    EXPECT_EQ(run.Schedule.At(1, 3).Payment, 100);
    EXPECT_EQ(run.Schedule.At(1, 3).EndBalance, 0);
}

TEST(SimulatePayoff, ADebtWithoutPrincipalMakesNoPayment) {
    Calculation calc({{"Paid", "$0.00", "12.0000", "$10.00"}, {"Bank", "$100.00", "12.0000", "$10.00"}});
    calc.choices.AdditionalAmount = 20;
    const PayoffRun run = calc.Simulate();
    // A record with zero principal keeps only what was entered; every other number stays zero and
    // no schedule is written.
    DebtEntry expected;
    expected.EntryNo = 1;
    expected.Creditor = "Paid";
    expected.Rate = 12;
    expected.MinPayment = 10;
    expected.Compounding = Compounding::Monthly;
    EXPECT_EQ(run.Debts[1], expected);
    EXPECT_EQ(run.Schedule.PaymentCount(1), 0);
    // The first debt never started its additional amount, so the next one starts at once.
    EXPECT_EQ(run.Debts[2].AdditionalAmt, 20);
}

TEST(SimulatePayoff, WithoutRolloverEveryDebtGetsTheAdditionalAmountFromItsFirstPayment) {
    Calculation calc(WorkedExampleRows());
    calc.choices.RolloverChosen = false;
    calc.choices.AdditionalAmount = 50;
    const PayoffRun run = calc.Simulate();
    // Without rollover no debt waits for another, so RolloverAmt stays 0 and the first payment
    // already includes the extra 50.
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const DebtEntry& debt = run.Debts[i];
        EXPECT_EQ(debt.RolloverAmt, 0);
        EXPECT_EQ(debt.AdditionalAmt, 50);
        EXPECT_EQ(debt.RolloverPayment, debt.MinPayment + 50);
        EXPECT_EQ(run.Schedule.At(i, 1).Payment, debt.MinPayment + 50);
    }
}

struct LimitCase {
    friend void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    DebtRow debt;
    double additional;
    std::string message;  // the stop's message; empty: the run goes through
};

class PaymentLimit : public ::testing::TestWithParam<LimitCase> {};

// On a stop, the debt after the stopping one is never reached and stays empty, while the stopping
// debt keeps its creditor.
TEST_P(PaymentLimit, StopsTheRunOnlyPastTheLimit) {
    const LimitCase& c = GetParam();
    Calculation calc(
        {{"First", "$100.00", "12.0000", "$50.00"}, c.debt, {"Last", "$100.00", "12.0000", "$50.00"}});
    calc.choices.RolloverChosen = false;
    calc.choices.AdditionalAmount = c.additional;
    const PayoffRun run = calc.Simulate();
    EXPECT_EQ(run.stopMessage.has_value(), !c.message.empty());
    if (!c.message.empty()) {
        EXPECT_EQ(run.stopMessage, c.message);
        EXPECT_EQ(run.Debts[3], DebtEntry{});
        EXPECT_EQ(run.Debts[2].Creditor, c.debt.creditor);
    } else {
        EXPECT_FALSE(run.stopMessage.has_value());
        EXPECT_EQ(run.Debts[3].Creditor, "Last");
        EXPECT_GT(run.Debts[3].NewPayments, 0);
    }
}

// Never: 1% of $1,000 is $10, the same as the payment, so the balance never falls, and $10.01 is
// the smallest payment that lowers it. Slow takes exactly 1000 base payments of $1, the most
// allowed, and 500 accelerated payments of $2; Slower would need 1001, and $1.01 is 1001/1000
// rounded up to a cent. With no extra amount the accelerated pass repeats the base pass: Fits
// needs 960 payments, Long needs 961 (961/960 gives $1.01), and Longer needs 1000 (1000/960 ≈
// 1.0417 gives $1.05). For Stuck, the $10 minimum less $10 extra pays nothing.
INSTANTIATE_TEST_SUITE_P(
    Debts, PaymentLimit,
    ::testing::Values(
        // Interest eats the whole minimum payment: the balance never falls. Under Daily compounding
        // it would not.
        LimitCase{"PaymentNotAboveInterest",
                  {"Never", "$1,000.00", "12.0000", "$10.00"},
                  0,
                  kLimitLead + " Change the 'Compound Period' to Daily, increase the monthly payment to at "
                               "least $10.01 or lower the rate for Never"},
        LimitCase{"ExactlyAThousandBasePayments", {"Slow", "$1,000.00", "0.0000", "$1.00"}, 1, ""},
        LimitCase{
            "AThousandAndOneBasePayments",
            {"Slower", "$1,001.00", "0.0000", "$1.00"},
            1,
            kLimitLead + " Increase the monthly payment to at least $1.01 or lower the rate for Slower"},
        // The base pass fits, but the accelerated pass has no room past 960 payments.
        LimitCase{"NineHundredSixtyAccelerated", {"Fits", "$960.00", "0.0000", "$1.00"}, 0, ""},
        LimitCase{"NineHundredSixtyOneAccelerated",
                  {"Long", "$961.00", "0.0000", "$1.00"},
                  0,
                  kScheduleLimitLead +
                      " Increase the monthly payment to at least $1.01 or lower the rate for Long"},
        LimitCase{"AThousandAccelerated",
                  {"Longer", "$1,000.00", "0.0000", "$1.00"},
                  0,
                  kScheduleLimitLead +
                      " Increase the monthly payment to at least $1.05 or lower the rate for Longer"},
        // A negative additional amount that keeps the balance from falling ends, never loops.
        LimitCase{"NegativeAdditionalAmount",
                  {"Stuck", "$100.00", "0.0000", "$10.00"},
                  -10,
                  kLimitLead + " Lower the rate or increase monthly payment amount for Stuck"}),
    test::CaseName());

TEST(SimulatePayoff, ThePaymentLimitKeepsTheStoppingDebtsBaseResultsOut) {
    // The debt that stops leaves its base results out: no payment count, no total and no schedule.
    Calculation calc({{"Never", "$1,000.00", "12.0000", "$10.00"}});
    const PayoffRun run = calc.Simulate();
    EXPECT_EQ(run.Debts[1].OldPayments, 0);
    EXPECT_EQ(run.Debts[1].OldTotalPaid, 0);
    EXPECT_EQ(run.Schedule.PaymentCount(1), 0);
}

TEST(SimulatePayoff, AnUnknownCompoundingPeriodStopsTheRunNamingTheCreditor) {
    // Weekly is not an accepted period, so the run stops before writing any schedule for the debt.
    Calculation calc({{"Odd Bank", "$100.00", "12.0000", "$50.00", "Weekly"}});
    const PayoffRun run = calc.Simulate();
    ASSERT_TRUE(run.stopMessage.has_value());
    EXPECT_NE(run.stopMessage->find("Odd Bank"), std::string::npos);
    EXPECT_NE(run.stopMessage->find("'Compound Period'"), std::string::npos);
    EXPECT_EQ(run.Schedule.PaymentCount(1), 0);
}

TEST(SimulatePayoff, CompoundingIsMatchedExactly) {
    // The match is case-sensitive, so lowercase daily is refused just like an unknown period.
    Calculation calc({{"Bank", "$100.00", "12.0000", "$50.00", "daily"}});
    EXPECT_TRUE(calc.Simulate().stopMessage.has_value());
}

}  // namespace
}  // namespace paylode::test
