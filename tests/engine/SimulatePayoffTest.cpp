#include <gtest/gtest.h>
#include <ostream>

#include <algorithm>
#include <cmath>

#include "EngineTestSupport.h"

namespace paylode::test {
namespace {

const std::string kLimitMessage =
    " Number of payments exceeds 1000 (83 years). Change the 'Compound Period' to Monthly, lower the rate "
    "or increase monthly payment amount for ";
const std::string kScheduleLimitMessage =
    " The payment schedule holds at most 960 payments (80 years). Change the 'Compound Period' to Monthly, "
    "lower the rate or increase monthly payment amount for ";

class WorkedExample : public ::testing::Test {
protected:
    void SetUp() override {
        calc.inputs.rollover = true;
        calc.inputs.additional = "50";
        calc.Simulate();
    }
    Calculation calc{WorkedExampleRows()};
};

// The hand-worked figures as the double arithmetic gives them, to the last bit: any change in the order
// of the operations shows here.
TEST_F(WorkedExample, FirstDebtMatchesTheHandWorkedFigures) {
    const DebtEntry& debt = calc.engine.Debts[1];
    EXPECT_EQ(debt.EntryNo, 1);
    EXPECT_EQ(debt.Creditor, "Visa");
    EXPECT_EQ(debt.Principal, 300);
    EXPECT_EQ(debt.Rate, 12);
    EXPECT_EQ(debt.MinPayment, 100);
    EXPECT_EQ(debt.Compounding, "Monthly");
    EXPECT_EQ(debt.OldPayments, 4);
    EXPECT_EQ(debt.OldInterest, 6.141103);
    EXPECT_EQ(debt.OldTotalPaid, 306.141103);
    EXPECT_EQ(debt.RolloverAmt, 0);
    EXPECT_EQ(debt.AdditionalAmt, 50);
    EXPECT_EQ(debt.RolloverPayment, 150);
    EXPECT_EQ(debt.NewPayments, 3);
    EXPECT_EQ(debt.NewInterest, 4.5753);
    EXPECT_EQ(debt.NewTotalPaid, 304.57529999999997);
    EXPECT_EQ(debt.SavedTotal, 1.5658030000000167);
    EXPECT_EQ(debt.SavedInterest, 1.5658029999999998);
    EXPECT_EQ(debt.SavedPayments, 1);
}

TEST_F(WorkedExample, FirstDebtSchedule) {
    const PaymentSchedule& schedule = calc.engine.Schedule;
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
    EXPECT_EQ(second.EndBalance, 4.530000000000001);

    const ScheduleEntry& last = schedule.At(1, 3);
    EXPECT_EQ(last.PaymentNo, 3);
    EXPECT_EQ(last.BeginBalance, 4.530000000000001);
    EXPECT_EQ(last.Interest, 0.045300000000000014);
    EXPECT_EQ(last.Payment, 4.575299999999999);
    EXPECT_EQ(last.EndBalance, 0);

    EXPECT_EQ(schedule.At(1, 4), ScheduleEntry{});
}

TEST_F(WorkedExample, LaterDebtsStartTheirRolloverAfterTheBasePayoffTimesBeforeThem) {
    const DebtEntry& second = calc.engine.Debts[2];
    EXPECT_EQ(second.OldPayments, 9);
    EXPECT_EQ(second.RolloverAmt, 150);
    EXPECT_EQ(second.RolloverPayment, 250);
    EXPECT_EQ(second.NewPayments, 5);
    EXPECT_EQ(second.OldTotalPaid, 419.04774565193986);
    EXPECT_EQ(second.NewTotalPaid, 415.35376954000003);
    // Minimum payment alone until payment 4, then minimum + additional + rollover.
    EXPECT_EQ(calc.engine.Schedule.At(2, 4).Payment, 50);

    const DebtEntry& third = calc.engine.Debts[3];
    EXPECT_EQ(third.OldPayments, 23);
    EXPECT_EQ(third.RolloverAmt, 400);
    EXPECT_EQ(third.RolloverPayment, 480);
    EXPECT_EQ(third.NewPayments, 10);
    EXPECT_EQ(third.OldInterest, 72.8087559637676);
    EXPECT_EQ(third.NewInterest, 48.90689901310918);
    EXPECT_EQ(third.SavedTotal, 23.901856950658384);
    EXPECT_EQ(calc.engine.Schedule.At(3, 9).Payment, 30);
}

// What every completed run leaves: each pass ends paying exactly what is owed, the savings are the
// differences, and the schedule adds up to the accelerated pass.
void ExpectInvariants(const PayoffEngine& engine) {
    for (int i = 1; i <= engine.DebtCount; ++i) {
        SCOPED_TRACE(i);
        const DebtEntry& debt = engine.Debts[i];
        const double tolerance = 1e-9 * std::max(1.0, debt.Principal);
        EXPECT_NEAR(debt.OldTotalPaid, debt.Principal + debt.OldInterest, tolerance);
        EXPECT_NEAR(debt.NewTotalPaid, debt.Principal + debt.NewInterest, tolerance);
        EXPECT_EQ(debt.SavedTotal, debt.OldTotalPaid - debt.NewTotalPaid);
        EXPECT_EQ(debt.SavedInterest, debt.OldInterest - debt.NewInterest);
        EXPECT_EQ(debt.SavedPayments, debt.OldPayments - debt.NewPayments);

        const PaymentSchedule& schedule = engine.Schedule;
        ASSERT_EQ(schedule.PaymentCount(i), debt.NewPayments);
        double paid = 0;
        double interest = 0;
        for (int n = 1; n <= debt.NewPayments; ++n) {
            const ScheduleEntry& entry = schedule.At(i, n);
            EXPECT_EQ(entry.PaymentNo, n);
            EXPECT_EQ(entry.Creditor, debt.Creditor);
            if (n > 1) {
                EXPECT_EQ(entry.BeginBalance, schedule.At(i, n - 1).EndBalance);
            }
            paid += entry.Payment;
            interest += entry.Interest;
        }
        EXPECT_EQ(schedule.At(i, debt.NewPayments).EndBalance, 0);
        EXPECT_NEAR(paid, debt.NewTotalPaid, tolerance);
        EXPECT_NEAR(interest, debt.NewInterest, tolerance);
    }
    EXPECT_EQ(engine.Debts[0], DebtEntry{});
    EXPECT_EQ(engine.Debts[engine.DebtCount + 1], DebtEntry{});
    EXPECT_EQ(engine.Schedule.PaymentCount(engine.DebtCount + 1), 0);
    EXPECT_FALSE(engine.CalcStopped);
}

TEST_F(WorkedExample, EveryRecordKeepsTheInvariantsOfACompletedRun) {
    ExpectInvariants(calc.engine);
}

TEST(SimulatePayoff, DailyAndMonthlyDebtsKeepTheInvariants) {
    Calculation calc({{"Visa", "$4,250.00", "19.9900", "$95.00", "Daily"},
                      {"Store", "$640.00", "26.5000", "$25.00"},
                      {"Friend", "$900.00", "0.0000", "$50.00"},
                      {"Car", "$14,300.00", "6.2500", "$389.50"},
                      {"Furniture", "$1,899.99", "24.9900", "$60.00", "Daily"}});
    calc.inputs.additional = "37.5";
    calc.Simulate();
    ExpectInvariants(calc.engine);
}

TEST(ResetCalculation, ClearsTheWorkingSetAndKeepsTheSavedSets) {
    Calculation calc(WorkedExampleRows());
    calc.Run(kFindBestOption);
    const auto savedDebts = calc.engine.SavedDebts2;
    const auto savedSchedule = calc.engine.SavedSchedule2;
    calc.engine.CalcStopped = true;

    GridTable headerOnly = MakeDebtList({});
    calc.engine.ResetCalculation(headerOnly);

    EXPECT_FALSE(calc.engine.CalcStopped);
    EXPECT_EQ(calc.engine.DebtCount, 0);
    for (const DebtEntry& debt : calc.engine.Debts) {
        EXPECT_EQ(debt, DebtEntry{});
    }
    EXPECT_EQ(DebtEntry{}.Creditor, " ");
    EXPECT_EQ(calc.engine.Schedule, PaymentSchedule{});
    EXPECT_EQ(calc.engine.SavedDebts2, savedDebts);
    EXPECT_EQ(calc.engine.SavedSchedule2, savedSchedule);
    EXPECT_EQ(calc.engine.SelectedOption, kFindBestOption);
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
    calc.inputs.rollover = false;
    calc.Simulate();
    ASSERT_FALSE(calc.engine.CalcStopped);
    EXPECT_NEAR(calc.engine.Schedule.At(1, 1).Interest, c.firstInterest, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Rates, RateReading,
                         ::testing::Values(RateCase{"OneIsAHundredPercent", "1.0000", "Monthly", 100},
                                           RateCase{"OneAndAHalfIsAPercentage", "1.5000", "Monthly", 1.5},
                                           RateCase{"AHalfIsFiftyPercent", "0.5000", "Monthly", 50},
                                           RateCase{"DailyCompoundsThirtyDays", "18.0000", "Daily",
                                                    1200 * (std::pow(1 + 0.18 / 365, 30) - 1), 1e-11}),
                         [](const auto& info) { return info.param.name; });

TEST(SimulatePayoff, RateZeroPaysThePrincipalInWholePaymentsAndARemainder) {
    Calculation calc({{"Friend", "$1,000.00", "0.0000", "$300.00"}});
    calc.inputs.rollover = false;
    calc.Simulate();
    const DebtEntry& debt = calc.engine.Debts[1];
    EXPECT_EQ(debt.OldPayments, 4);
    EXPECT_EQ(debt.OldInterest, 0);
    EXPECT_EQ(debt.OldTotalPaid, 1000);
    EXPECT_EQ(calc.engine.Schedule.At(1, 4).Payment, 100);
    EXPECT_EQ(calc.engine.Schedule.At(1, 3).Interest, 0);
}

TEST(SimulatePayoff, ABalanceReachingExactlyZeroEndsWithTheFullPayment) {
    Calculation calc({{"Friend", "$300.00", "0.0000", "$100.00"}});
    calc.Simulate();
    EXPECT_EQ(calc.engine.Debts[1].NewPayments, 3);
    EXPECT_EQ(calc.engine.Schedule.At(1, 3).Payment, 100);
    EXPECT_EQ(calc.engine.Schedule.At(1, 3).EndBalance, 0);
}

TEST(SimulatePayoff, ADebtWithoutPrincipalMakesNoPayment) {
    Calculation calc({{"Paid", "$0.00", "12.0000", "$10.00"}, {"Bank", "$100.00", "12.0000", "$10.00"}});
    calc.inputs.additional = "20";
    calc.Simulate();
    DebtEntry expected;
    expected.EntryNo = 1;
    expected.Creditor = "Paid";
    expected.Rate = 12;
    expected.MinPayment = 10;
    expected.Compounding = "Monthly";
    EXPECT_EQ(calc.engine.Debts[1], expected);
    EXPECT_EQ(calc.engine.Schedule.PaymentCount(1), 0);
    // The first debt never started its additional amount, so the next one starts at once.
    EXPECT_EQ(calc.engine.Debts[2].AdditionalAmt, 20);
}

TEST(SimulatePayoff, WithoutRolloverEveryDebtGetsTheAdditionalAmountFromItsFirstPayment) {
    Calculation calc(WorkedExampleRows());
    calc.inputs.rollover = false;
    calc.inputs.additional = "50";
    calc.Simulate();
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const DebtEntry& debt = calc.engine.Debts[i];
        EXPECT_EQ(debt.RolloverAmt, 0);
        EXPECT_EQ(debt.AdditionalAmt, 50);
        EXPECT_EQ(debt.RolloverPayment, debt.MinPayment + 50);
        EXPECT_EQ(calc.engine.Schedule.At(i, 1).Payment, debt.MinPayment + 50);
    }
}

struct AdditionalCase {
    friend void PrintTo(const AdditionalCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    std::string text;
    double amount;
};

class AdditionalText : public ::testing::TestWithParam<AdditionalCase> {};

TEST_P(AdditionalText, IsReadAsMoney) {
    Calculation calc({{"Bank", "$10,000.00", "12.0000", "$300.00"}});
    calc.inputs.additional = GetParam().text;
    calc.Simulate();
    EXPECT_EQ(calc.engine.Debts[1].AdditionalAmt, GetParam().amount);
    EXPECT_EQ(calc.engine.Schedule.At(1, 1).Payment, 300 + GetParam().amount);
}

INSTANTIATE_TEST_SUITE_P(Texts, AdditionalText,
                         ::testing::Values(AdditionalCase{"Letters", "abc", 0},
                                           AdditionalCase{"Empty", "", 0},
                                           AdditionalCase{"NumberThenWords", "25.5 words", 25.5},
                                           AdditionalCase{"CurrencySign", "$50", 50},
                                           AdditionalCase{"ThousandsSeparator", "1,000", 1000},
                                           AdditionalCase{"Blanks", "  40", 40}),
                         [](const auto& info) { return info.param.name; });

struct LimitCase {
    friend void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    DebtRow debt;
    std::string additional;
    bool stops;
    const std::string* message = &kLimitMessage;  // the stop's message before the creditor
};

class PaymentLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(PaymentLimit, StopsTheRunOnlyPastTheLimit) {
    const LimitCase& c = GetParam();
    Calculation calc(
        {{"First", "$100.00", "12.0000", "$50.00"}, c.debt, {"Last", "$100.00", "12.0000", "$50.00"}});
    calc.inputs.rollover = false;
    calc.inputs.additional = c.additional;
    calc.Simulate();
    EXPECT_EQ(calc.engine.CalcStopped, c.stops);
    if (c.stops) {
        ASSERT_EQ(calc.reporter.messages.size(), 1u);
        EXPECT_EQ(calc.reporter.messages[0], *c.message + c.debt.creditor);
        EXPECT_EQ(calc.engine.Debts[3], DebtEntry{});
        EXPECT_EQ(calc.engine.Debts[2].Creditor, c.debt.creditor);
    } else {
        EXPECT_TRUE(calc.reporter.messages.empty());
        EXPECT_EQ(calc.engine.Debts[3].Creditor, "Last");
        EXPECT_GT(calc.engine.Debts[3].NewPayments, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Debts, PaymentLimit,
    ::testing::Values(
        // Interest eats the whole minimum payment: the balance never falls.
        LimitCase{"PaymentNotAboveInterest", {"Never", "$1,000.00", "12.0000", "$10.00"}, "0", true},
        LimitCase{"ExactlyAThousandBasePayments", {"Slow", "$1,000.00", "0.0000", "$1.00"}, "1", false},
        LimitCase{"AThousandAndOneBasePayments", {"Slower", "$1,001.00", "0.0000", "$1.00"}, "1", true},
        // The base pass fits, but the accelerated pass has no room past 960 payments.
        LimitCase{"NineHundredSixtyAccelerated", {"Fits", "$960.00", "0.0000", "$1.00"}, "0", false},
        LimitCase{"NineHundredSixtyOneAccelerated",
                  {"Long", "$961.00", "0.0000", "$1.00"},
                  "0",
                  true,
                  &kScheduleLimitMessage},
        LimitCase{"AThousandAccelerated",
                  {"Longer", "$1,000.00", "0.0000", "$1.00"},
                  "0",
                  true,
                  &kScheduleLimitMessage},
        // A negative additional amount that keeps the balance from falling ends, never loops.
        LimitCase{"NegativeAdditionalAmount", {"Stuck", "$100.00", "0.0000", "$10.00"}, "-10", true}),
    [](const auto& info) { return info.param.name; });

TEST(SimulatePayoff, ThePaymentLimitKeepsTheStoppingDebtsBaseResultsOut) {
    Calculation calc({{"Never", "$1,000.00", "12.0000", "$10.00"}});
    calc.Simulate();
    EXPECT_EQ(calc.engine.Debts[1].OldPayments, 0);
    EXPECT_EQ(calc.engine.Debts[1].OldTotalPaid, 0);
    EXPECT_EQ(calc.engine.Schedule.PaymentCount(1), 0);
}

TEST(SimulatePayoff, AnUnknownCompoundingPeriodStopsTheRunNamingTheCreditor) {
    Calculation calc({{"Odd Bank", "$100.00", "12.0000", "$50.00", "Weekly"}});
    calc.Simulate();
    EXPECT_TRUE(calc.engine.CalcStopped);
    ASSERT_EQ(calc.reporter.messages.size(), 1u);
    EXPECT_NE(calc.reporter.messages[0].find("Odd Bank"), std::string::npos);
    EXPECT_NE(calc.reporter.messages[0].find("'Compound Period'"), std::string::npos);
    EXPECT_EQ(calc.engine.Schedule.PaymentCount(1), 0);
}

TEST(SimulatePayoff, CompoundingIsMatchedExactly) {
    Calculation calc({{"Bank", "$100.00", "12.0000", "$50.00", "daily"}});
    calc.Simulate();
    EXPECT_TRUE(calc.engine.CalcStopped);
}

}  // namespace
}  // namespace paylode::test
