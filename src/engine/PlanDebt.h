#pragma once

#include <optional>
#include <string>

#include "AnnualRate.h"
#include "Compounding.h"
#include "DebtTerms.h"
#include "YearMonth.h"

namespace paylode {

// A promotional rate: charged instead of the debt's own rate, with the debt's own compounding, in
// every month of a plan up to and including `until`. A debt holds it as its one plain rate step.
struct PromoPeriod {
    AnnualRate rate;  // read as the debt's rate is
    YearMonth until;

    bool operator==(const PromoPeriod&) const = default;
};

// One debt of a debt-free plan, as the debt list holds it.
struct PlanDebt {
    std::string creditor;
    double principal = 0;
    double minPayment = 0;  // the fixed minimum; the results window always uses it
    AnnualRate rate;
    Compounding compounding = Compounding::Monthly;
    DebtTerms terms = {};
    // Deferred interest that built up before the plan's first month under a deferred step that has
    // not been charged yet: a plan made again part way through carries it on.
    double deferredCarried = 0;

    // The promotional rate: the debt's rate steps when they are one step without deferral.
    std::optional<PromoPeriod> Promo() const;
    // Makes the promotional rate the debt's only rate step (none: no step at all).
    void SetPromo(const std::optional<PromoPeriod>& promo);

    bool operator==(const PlanDebt&) const = default;
};

// The minimum payment by the debt's rule in the first month of a plan that starts in `start`
// (before it is limited to what is owed): its fixed minimum, or the rule's figure after that
// month's fee, deferred interest and interest.
double FirstMonthMinimum(const PlanDebt& debt, YearMonth start);

}  // namespace paylode
