#pragma once

#include <optional>
#include <string>
#include <vector>

#include "OneOffPayment.h"
#include "PayoffOrder.h"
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

// The plan window's own settings, kept with the list so that the plan comes back as it was left.
struct PlanSettings {
    std::optional<double> extra;       // the extra amount a month; none: the amount it is opened with
    std::optional<PayoffOrder> order;  // the order shown; none: every order compared
    std::optional<YearMonth> start;    // the first payment; none: the month after the plan is opened

    bool Empty() const { return !extra && !order && !start; }
    bool operator==(const PlanSettings&) const = default;
};

// The what-ifs of the debt-free plan that belong to a debt list and are saved with it: promotional
// rates of its debts, one-off payments, and the month to be debt-free by; and the window's settings.
struct PlanWhatIfs {
    std::vector<DebtPromo> promos;  // at most one per debt
    std::vector<OneOffPayment> oneOffs;
    std::optional<YearMonth> target;
    PlanSettings settings = {};  // saved in a member of its own

    // No what-ifs (the settings aside).
    bool Empty() const { return promos.empty() && oneOffs.empty() && !target; }
    bool operator==(const PlanWhatIfs&) const = default;
};

}  // namespace paylode
