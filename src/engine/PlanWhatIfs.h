#pragma once

#include <optional>
#include <string>
#include <vector>

#include "OneOffPayment.h"
#include "PlanDebt.h"
#include "YearMonth.h"

namespace paylode {

// The promotional rate of one debt of a debt list, by the debt's entry number (the text of its "#"
// cell), which stays with the debt however the list is sorted.
struct DebtPromo {
    std::string entryNumber;
    PromoPeriod period;

    bool operator==(const DebtPromo&) const = default;
};

// The what-ifs of the debt-free plan that belong to a debt list and are saved with it: promotional
// rates of its debts, one-off payments, and the month to be debt-free by.
struct PlanWhatIfs {
    std::vector<DebtPromo> promos;  // at most one per debt
    std::vector<OneOffPayment> oneOffs;
    std::optional<YearMonth> target;

    bool Empty() const { return promos.empty() && oneOffs.empty() && !target; }
    bool operator==(const PlanWhatIfs&) const = default;
};

}  // namespace paylode
