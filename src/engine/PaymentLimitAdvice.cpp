#include "PaymentLimitAdvice.h"

#include <cmath>

#include "BasePass.h"
#include "DebtEntry.h"
#include "platform/NumberFormat.h"

namespace paylode {

namespace {

bool PaysOffWithin(double principal, double payment, double periodicRate, int steps, int maxPayments) {
    const BasePass pass = RunBasePass(principal, payment, periodicRate, steps);
    return !pass.limitReached && pass.count <= maxPayments;
}

}  // namespace

double SmallestWorkingPayment(double principal, double periodicRate, int steps, int maxPayments) {
    // No payment never pays; the balance with one period's interest pays it off at once. More
    // payment never takes longer, so halving the cents between them finds the smallest.
    double owed = principal;
    double interest = 0;
    CompoundPeriod(periodicRate, steps, owed, interest);
    long long failing = 0;
    long long working = static_cast<long long>(std::ceil(owed * 100)) + 1;
    while (working - failing > 1) {
        const long long cents = failing + (working - failing) / 2;
        if (PaysOffWithin(principal, static_cast<double>(cents) / 100, periodicRate, steps, maxPayments)) {
            working = cents;
        } else {
            failing = cents;
        }
    }
    return static_cast<double>(working) / 100;
}

std::string PaymentLimitMessage(std::string_view lead, const DebtEntry& debt, AnnualRate rate,
                                int maxPayments) {
    const Compounding own = debt.Compounding.value_or(Compounding::Monthly);
    const Compounding other = OtherCompounding(own);
    const double needed =
        SmallestWorkingPayment(debt.Principal, rate.PerStep(own), StepsPerPayment(own), maxPayments);
    std::string message(lead);
    if (!(needed > debt.MinPayment)) {
        // The minimum payment would do: a negative additional amount holds the balance up.
        return message + " Lower the rate or increase monthly payment amount for " + debt.Creditor;
    }
    if (PaysOffWithin(debt.Principal, debt.MinPayment, rate.PerStep(other), StepsPerPayment(other),
                      maxPayments)) {
        message += " Change the 'Compound Period' to " + std::string(CompoundingText(other)) + ", increase";
    } else {
        message += " Increase";
    }
    return message + " the monthly payment to at least " + FormatNumber(needed, kMoneyFormat) +
           " or lower the rate for " + debt.Creditor;
}

}  // namespace paylode
