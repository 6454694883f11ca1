#pragma once

#include <optional>
#include <string>

#include "AnnualRate.h"
#include "Compounding.h"
#include "YearMonth.h"

namespace paylode {

// A promotional rate: charged instead of the debt's own rate, with the debt's own compounding, in
// every month of a plan up to and including `until`.
struct PromoPeriod {
    AnnualRate rate;  // read as the debt's rate is
    YearMonth until;

    bool operator==(const PromoPeriod&) const = default;
};

// One debt of a debt-free plan, as the debt list holds it.
struct PlanDebt {
    std::string creditor;
    double principal = 0;
    double minPayment = 0;
    AnnualRate rate;
    Compounding compounding = Compounding::Monthly;
    std::optional<PromoPeriod> promo = std::nullopt;

    bool operator==(const PlanDebt&) const = default;
};

}  // namespace paylode
