#pragma once

#include <optional>
#include <string>

#include "YearMonth.h"

namespace paylode {

enum class Compounding { Monthly, Daily };

// A promotional rate: charged instead of the debt's own rate, with the debt's own compounding, in
// every month of a plan up to and including `until`.
struct PromoPeriod {
    double rate = 0;  // read as the debt's rate is: above 1 a percentage, 1 or less a fraction
    YearMonth until;

    bool operator==(const PromoPeriod&) const = default;
};

// One debt of a debt-free plan, as the debt list holds it.
struct PlanDebt {
    std::string creditor;
    double principal = 0;
    double minPayment = 0;
    // As entered: above 1 a percentage, 1 or less a fraction (1 is 100 % a year).
    double rate = 0;
    Compounding compounding = Compounding::Monthly;
    std::optional<PromoPeriod> promo = std::nullopt;

    bool operator==(const PlanDebt&) const = default;
};

}  // namespace paylode
