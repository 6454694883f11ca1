#pragma once

namespace paylode {

// The outcome of a debt's base pass, which depends only on its principal, minimum payment, periodic
// rate and compounding steps.
struct BasePass {
    int count = 0;
    double interest = 0;
    double paid = 0;
    bool limitReached = false;
};

// One payment period's interest: `steps` compounding steps, each on the balance that includes the
// earlier steps' interest. Adds to the balance and the interest sum; returns the period's interest.
double CompoundPeriod(double periodicRate, int steps, double& balance, double& interestSum);

// The minimum payment alone, until the debt is paid or passes the payment limit. Interest is
// charged before the payment.
BasePass RunBasePass(double principal, double minPayment, double periodicRate, int steps);

}  // namespace paylode
