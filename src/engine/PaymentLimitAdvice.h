#pragma once

#include <string>
#include <string_view>

#include "AnnualRate.h"

namespace paylode {

struct DebtEntry;

// The smallest payment, to the cent and rounded up, whose minimum payments alone pay `principal`
// off within `maxPayments` payments, `steps` compounding steps of `periodicRate` a payment period.
double SmallestWorkingPayment(double principal, double periodicRate, int steps, int maxPayments);

// The stop message for a debt whose payments run past `maxPayments`: `lead` says which limit,
// then the smallest minimum payment that would do under the debt's own compounding, and the other
// compounding period only when it would pay the debt off with the payment as it is.
std::string PaymentLimitMessage(std::string_view lead, const DebtEntry& debt, AnnualRate rate,
                                int maxPayments);

}  // namespace paylode
