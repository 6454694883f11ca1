#pragma once

#include <string>

namespace paylode {

enum class Compounding { Monthly, Daily };

// One debt of a debt-free plan, as the debt list holds it.
struct PlanDebt {
    std::string creditor;
    double principal = 0;
    double minPayment = 0;
    // As entered: above 1 a percentage, 1 or less a fraction (1 is 100 % a year).
    double rate = 0;
    Compounding compounding = Compounding::Monthly;

    bool operator==(const PlanDebt&) const = default;
};

}  // namespace paylode
