#include "BasePass.h"

#include "PayoffLimits.h"

namespace paylode {

// Kept out of line: inlined into the long accelerated-pass loop, the balance went through memory on
// every step and a run took half as long again.
[[gnu::noinline]] double CompoundPeriod(double periodicRate, int steps, double& balance,
                                        double& interestSum) {
    double b = balance;
    double sum = interestSum;
    double monthInterest = 0;
    for (int step = 0; step < steps; ++step) {
        const double x = periodicRate * b;
        monthInterest += x;
        b += x;
        sum += x;
    }
    balance = b;
    interestSum = sum;
    return monthInterest;
}

BasePass RunBasePass(double principal, double minPayment, double periodicRate, int steps) {
    BasePass pass;
    double balance = principal;
    while (balance > 0) {
        ++pass.count;
        CompoundPeriod(periodicRate, steps, balance, pass.interest);
        balance -= minPayment;
        // The last payment is exactly what was owed.
        pass.paid += balance < 0 ? balance + minPayment : minPayment;
        if (pass.count > MaxPayments) {
            pass.limitReached = true;
            break;
        }
    }
    return pass;
}

}  // namespace paylode
