#include "engine/PaymentLimitAdvice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/BasePass.h"
#include "engine/DebtEntry.h"
#include "platform/NumberFormat.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

struct WorkingCase {
    friend void PrintTo(const WorkingCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    double principal;
    double yearlyRate;  // a fraction
    bool daily;
    int maxPayments;
};

class SmallestPayment : public ::testing::TestWithParam<WorkingCase> {};

bool PaysOffWithin(const WorkingCase& c, double payment) {
    const double periodicRate = c.daily ? c.yearlyRate / 365 : c.yearlyRate / 12;
    const BasePass pass = RunBasePass(c.principal, payment, periodicRate, c.daily ? 30 : 1);
    return !pass.limitReached && pass.count <= c.maxPayments;
}

// The payment named pays the debt off in time and one cent less does not.
TEST_P(SmallestPayment, PaysOffInTimeAndOneCentLessDoesNot) {
    const WorkingCase& c = GetParam();
    const double payment = SmallestWorkingPayment(
        c.principal, c.daily ? c.yearlyRate / 365 : c.yearlyRate / 12, c.daily ? 30 : 1, c.maxPayments);
    EXPECT_EQ(std::round(payment * 100) / 100, payment) << payment;  // whole cents
    EXPECT_TRUE(PaysOffWithin(c, payment)) << payment;
    EXPECT_FALSE(PaysOffWithin(c, payment - 0.01)) << payment;
}

INSTANTIATE_TEST_SUITE_P(Debts, SmallestPayment,
                         ::testing::Values(WorkingCase{"Monthly", 1000, 0.12, false, 1000},
                                           WorkingCase{"Daily", 1000, 0.12, true, 1000},
                                           WorkingCase{"MonthlyHighRate", 25000, 0.2999, false, 1000},
                                           WorkingCase{"DailyHighRate", 25000, 0.2999, true, 1000},
                                           WorkingCase{"NoInterest", 1001, 0, false, 1000},
                                           WorkingCase{"TheScheduleLimit", 1000, 0.12, true, 960},
                                           WorkingCase{"ALargeDebt", 1e9, 0.05, false, 1000}),
                         test::CaseName());

DebtEntry Debt(const char* creditor, double principal, double minPayment, Compounding compounding) {
    DebtEntry debt;
    debt.Creditor = creditor;
    debt.Principal = principal;
    debt.MinPayment = minPayment;
    debt.Compounding = compounding;
    return debt;
}

const std::string kLead = " Number of payments exceeds 1000 (83 years).";

// Under Monthly compounding interest is charged once on the month's balance, under Daily thirty
// times on a day's share of the yearly rate, which comes to slightly less at such rates: Daily
// helps a Monthly debt whose payment falls just short, but never the other way round.
TEST(PaymentLimitMessage, AdvisesDailyCompoundingOnlyWhereItWouldPayTheDebtOff) {
    EXPECT_EQ(
        PaymentLimitMessage(kLead, Debt("Never", 1000, 10, Compounding::Monthly), AnnualRate(0.12), 1000),
        kLead +
            " Change the 'Compound Period' to Daily, increase the monthly payment to at least "
            "$10.01 or lower the rate for Never");
    EXPECT_EQ(PaymentLimitMessage(kLead, Debt("Card", 1000, 5, Compounding::Monthly), AnnualRate(0.12), 1000),
              kLead + " Increase the monthly payment to at least $10.01 or lower the rate for Card");
}

TEST(PaymentLimitMessage, NeverAdvisesMonthlyCompoundingWhereItChargesMore) {
    const std::string message =
        PaymentLimitMessage(kLead, Debt("Store", 1000, 9.5, Compounding::Daily), AnnualRate(0.12), 1000);
    EXPECT_EQ(message.find("'Compound Period'"), std::string::npos) << message;
    const double named = SmallestWorkingPayment(1000, 0.12 / 365, 30, 1000);
    EXPECT_GT(named, 9.5);
    EXPECT_EQ(message, kLead + " Increase the monthly payment to at least " +
                           FormatNumber(named, kMoneyFormat) + " or lower the rate for Store");
}

TEST(PaymentLimitMessage, AMinimumPaymentThatWouldDoNamesNoPayment) {
    // Only a negative additional amount holds such a balance up.
    EXPECT_EQ(PaymentLimitMessage(kLead, Debt("Stuck", 100, 10, Compounding::Monthly), AnnualRate(0), 1000),
              kLead + " Lower the rate or increase monthly payment amount for Stuck");
}

}  // namespace
}  // namespace paylode
