#pragma once

#include <string>
#include <utility>

#include "engine/PlanDebt.h"

namespace paylode::test {

// A debt compounded monthly, as a plan takes it.
inline PlanDebt Monthly(std::string creditor, double principal, double minPayment, double rate) {
    return PlanDebt{std::move(creditor), principal, minPayment, rate, Compounding::Monthly};
}

}  // namespace paylode::test
