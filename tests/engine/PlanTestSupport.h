#pragma once

#include <string>
#include <utility>

#include "engine/PlanDebt.h"
#include "engine/PlanOutcome.h"

namespace paylode::test {

// A debt compounded monthly, as a plan takes it.
inline PlanDebt Monthly(std::string creditor, double principal, double minPayment, double rate) {
    return PlanDebt{std::move(creditor), principal, minPayment, AnnualRate(rate), Compounding::Monthly};
}

// What a plan paid in all in one month, every debt together.
inline double MonthTotal(const PlanOutcome& plan, int month) {
    double total = 0;
    for (const PlanPayment& payment : plan.schedule.Month(month)) {
        total += payment.payment;
    }
    return total;
}

}  // namespace paylode::test
