/*
 * Simulates each moving order and then the minimums baseline into a PlanComparison, and picks the
 * best plan. ComparePlans puts the moving orders first and the baseline in the last slot, and
 * Minimums, InterestSaved and MonthsSaved depend on finding the baseline there. BestPlan ranks the
 * plans that did not stop by cost to the cent, then by months, then by table position.
 */
#include "PlanComparison.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "DebtFreePlan.h"

namespace paylode {

namespace {

std::size_t TieRank(PayoffOrder order) {
    // The row's position in kOrders, so HighestRate ranks 0 and wins any full tie.
    return static_cast<std::size_t>(&OrderInfo(order) - kOrders.data());
}

}  // namespace

std::vector<PayoffOrder> OrdersToCompare(const PlanInputs& inputs) {
    std::vector<PayoffOrder> orders(kNamedOrders.begin(), kNamedOrders.end());
    if (!inputs.customOrder.empty()) {
        orders.push_back(PayoffOrder::Custom);
    }
    return orders;
}

const PlanOutcome* PlanComparison::Find(PayoffOrder order) const {
    const auto found = std::find_if(plans.begin(), plans.end(),
                                    [order](const PlanOutcome& plan) { return plan.order == order; });
    return found == plans.end() ? nullptr : &*found;
}

const PlanOutcome& PlanComparison::Minimums() const {
    // ComparePlans always fills the last slot with the baseline, so Find finds it.
    return *Find(PayoffOrder::Minimums);
}

std::optional<double> PlanComparison::InterestSaved(const PlanOutcome& plan) const {
    const PlanOutcome& baseline = Minimums();
    if (plan.Stopped() || baseline.Stopped()) {
        return std::nullopt;
    }
    // Positive when the plan pays less interest than the baseline. Nothing when either plan
    // stopped.
    return baseline.totalInterest - plan.totalInterest;
}

std::optional<int> PlanComparison::MonthsSaved(const PlanOutcome& plan) const {
    const PlanOutcome& baseline = Minimums();
    if (plan.Stopped() || baseline.Stopped()) {
        return std::nullopt;
    }
    return baseline.months - plan.months;
}

std::optional<PayoffOrder> BestPlan(std::span<const PlanOutcome> plans) {
    const auto rank = [](const PlanOutcome& plan) {
        // Costs are rounded to cents before comparing: 1234.564 and 1234.561 both give 123456, so
        // fewer months decides, and then table position.
        return std::make_tuple(std::llround(plan.Cost() * 100), plan.months, TieRank(plan.order));
    };
    const PlanOutcome* best = nullptr;
    for (const PlanOutcome& plan : plans) {
        // The baseline never counts as best. When every other plan stopped, the result is nothing.
        if (plan.Stopped() || plan.order == PayoffOrder::Minimums) {
            continue;
        }
        if (best == nullptr || rank(plan) < rank(*best)) {
            best = &plan;
        }
    }
    return best == nullptr ? std::nullopt : std::optional<PayoffOrder>(best->order);
}

PlanComparison ComparePlans(const PlanInputs& inputs, std::span<const PayoffOrder> orders,
                            bool keepSchedules) {
    PlanComparison comparison;
    ComparePlans(inputs, orders, keepSchedules, comparison);
    return comparison;
}

void ComparePlans(const PlanInputs& inputs, std::span<const PayoffOrder> orders, bool keepSchedules,
                  PlanComparison& into) {
    into.debts = inputs.debts;
    // The budget is worked out from the inputs, not from any plan's result.
    into.budget = PlanBudget(inputs.debts, inputs.extra, inputs.start);
    into.extra = inputs.extra;
    into.start = inputs.start;
    into.oneOffs = inputs.oneOffs;
    into.budgetChanges = inputs.budgetChanges;
    into.customOrder = inputs.customOrder;
    PlanRequest request{inputs.debts,  inputs.extra,   inputs.start,         PayoffOrder::Minimums,
                        keepSchedules, inputs.oneOffs, inputs.budgetChanges, inputs.customOrder};
    const auto moving = [](PayoffOrder order) { return order != PayoffOrder::Minimums; };
    // The plans of the last comparison are written over in place, the baseline last.
    into.plans.resize(static_cast<std::size_t>(std::count_if(orders.begin(), orders.end(), moving)) + 1);
    std::size_t slot = 0;
    for (const PayoffOrder order : orders) {
        if (moving(order)) {
            request.order = order;
            SimulatePlan(request, into.plans[slot++]);
        }
    }
    request.order = PayoffOrder::Minimums;
    SimulatePlan(request, into.plans[slot]);
    into.best = BestPlan(into.plans);
}

}  // namespace paylode
