#pragma once

#include <optional>
#include <string>
#include <vector>

#include "BudgetChange.h"
#include "DebtTerms.h"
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

// The terms of one debt of a debt list by its entry number, for a debt whose terms are more than
// one promotional rate.
struct DebtTermsEntry {
    std::string entryNumber;
    DebtTerms terms;

    bool operator==(const DebtTermsEntry&) const = default;
};

// The plan window's own settings, kept with the list so that the plan comes back as it was left.
struct PlanSettings {
    std::optional<double> extra;       // the extra amount a month; none: the amount it is opened with
    std::optional<PayoffOrder> order;  // the order shown; none: every order compared
    std::optional<YearMonth> start;    // the first payment; none: the month after the plan is opened
    // The person's own order of the debts, by entry number, each once; none: no order of their own.
    std::vector<std::string> customOrder = {};

    bool Empty() const { return !extra && !order && !start && customOrder.empty(); }
    bool operator==(const PlanSettings&) const = default;
};

// The what-ifs of the debt-free plan that belong to a debt list and are saved with it: promotional
// rates of its debts, one-off payments, and the month to be debt-free by; the debts' terms and the
// changes of the budget; and the window's settings.
struct PlanWhatIfs {
    // At most one per debt: the debts whose rate steps are one plain step, whatever their other
    // terms, so that a reader that knows no terms still finds their promotional rate.
    std::vector<DebtPromo> promos;
    std::vector<OneOffPayment> oneOffs;
    std::optional<YearMonth> target;
    PlanSettings settings = {};  // saved in a member of its own
    // At most one per debt: the debts whose terms are more than one promotional rate, in full. A
    // debt's entry here takes the place of its entry in `promos`.
    std::vector<DebtTermsEntry> terms = {};
    std::vector<BudgetChange> budgetChanges = {};  // by month

    // No promotional rates, one-off payments or month to be debt-free by (terms, budget changes and
    // settings aside: they are saved apart).
    bool Empty() const { return promos.empty() && oneOffs.empty() && !target; }
    // No debt terms and no budget changes.
    bool TermsEmpty() const { return terms.empty() && budgetChanges.empty(); }
    bool operator==(const PlanWhatIfs&) const = default;
};

}  // namespace paylode
