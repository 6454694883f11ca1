#pragma once

#include <optional>
#include <span>
#include <vector>

#include "BudgetChange.h"
#include "OneOffPayment.h"
#include "PayoffOrder.h"
#include "PlanDebt.h"
#include "PlanOutcome.h"
#include "YearMonth.h"

namespace paylode {

// What a comparison of plans is asked for.
struct PlanInputs {
    std::vector<PlanDebt> debts;  // entry order, each with its terms
    double extra = 0;
    YearMonth start;
    std::vector<OneOffPayment> oneOffs = {};
    std::vector<BudgetChange> budgetChanges = {};
    std::vector<int> customOrder = {};  // entry-order indexes, every debt once; empty: none
};

// The orders compared when all are asked for: kNamedOrders, and the custom order when there is one.
std::vector<PayoffOrder> OrdersToCompare(const PlanInputs& inputs);

// Several plans of one budget side by side, with the minimums baseline they are measured against.
struct PlanComparison {
    std::vector<PlanDebt> debts;
    double budget = 0;
    double extra = 0;
    YearMonth start;
    std::vector<OneOffPayment> oneOffs;
    std::vector<BudgetChange> budgetChanges;
    std::vector<int> customOrder;
    std::vector<PlanOutcome> plans;  // the orders asked for, then the minimums baseline
    // The least interest and fees together, to the cent; a tie goes to the earlier debt-free month,
    // then to the first order in kOrders. Nothing when every order stopped.
    std::optional<PayoffOrder> best;

    const PlanOutcome* Find(PayoffOrder order) const;
    const PlanOutcome& Minimums() const;
    // Against the baseline; nothing when either plan stopped.
    std::optional<double> InterestSaved(const PlanOutcome& plan) const;
    std::optional<int> MonthsSaved(const PlanOutcome& plan) const;
};

// Runs the orders asked for (OrdersToCompare for all of them) and the minimums baseline, each with its
// month-by-month schedule when `keepSchedules`.
[[nodiscard]] PlanComparison ComparePlans(const PlanInputs& inputs, std::span<const PayoffOrder> orders,
                                          bool keepSchedules);
// The same comparison written into `into`, whose plans keep their memory for the new ones: a caller
// that compares again and again (a live update) hands back its last comparison and faults in no
// new pages.
void ComparePlans(const PlanInputs& inputs, std::span<const PayoffOrder> orders, bool keepSchedules,
                  PlanComparison& into);

// The best of the plans that finished, by the rule above.
std::optional<PayoffOrder> BestPlan(std::span<const PlanOutcome> plans);

}  // namespace paylode
