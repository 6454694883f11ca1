#include "PlanComparison.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "DebtFreePlan.h"

namespace paylode {

namespace {

std::size_t TieRank(PlanOrder order) {
    return static_cast<std::size_t>(&OrderInfo(order) - kPlanOrders.data());
}

}  // namespace

const PlanOutcome* PlanComparison::Find(PlanOrder order) const {
    const auto found = std::find_if(plans.begin(), plans.end(),
                                    [order](const PlanOutcome& plan) { return plan.order == order; });
    return found == plans.end() ? nullptr : &*found;
}

const PlanOutcome& PlanComparison::Minimums() const {
    return *Find(PlanOrder::Minimums);
}

std::optional<double> PlanComparison::InterestSaved(const PlanOutcome& plan) const {
    const PlanOutcome& baseline = Minimums();
    if (plan.Stopped() || baseline.Stopped()) {
        return std::nullopt;
    }
    return baseline.totalInterest - plan.totalInterest;
}

std::optional<int> PlanComparison::MonthsSaved(const PlanOutcome& plan) const {
    const PlanOutcome& baseline = Minimums();
    if (plan.Stopped() || baseline.Stopped()) {
        return std::nullopt;
    }
    return baseline.months - plan.months;
}

std::optional<PlanOrder> BestPlan(std::span<const PlanOutcome> plans) {
    const auto rank = [](const PlanOutcome& plan) {
        return std::make_tuple(std::llround(plan.totalInterest * 100), plan.months, TieRank(plan.order));
    };
    const PlanOutcome* best = nullptr;
    for (const PlanOutcome& plan : plans) {
        if (plan.Stopped() || plan.order == PlanOrder::Minimums) {
            continue;
        }
        if (best == nullptr || rank(plan) < rank(*best)) {
            best = &plan;
        }
    }
    return best == nullptr ? std::nullopt : std::optional<PlanOrder>(best->order);
}

PlanComparison ComparePlans(const PlanInputs& inputs, std::span<const PlanOrder> orders, bool keepSchedules) {
    PlanComparison comparison;
    comparison.debts = inputs.debts;
    comparison.budget = PlanBudget(inputs.debts, inputs.extra);
    comparison.extra = inputs.extra;
    comparison.start = inputs.start;
    comparison.oneOffs = inputs.oneOffs;
    PlanRequest request{inputs.debts,        inputs.extra,  inputs.start,
                        PlanOrder::Minimums, keepSchedules, inputs.oneOffs};
    for (const PlanOrder order : orders) {
        if (order != PlanOrder::Minimums) {
            request.order = order;
            comparison.plans.push_back(SimulatePlan(request));
        }
    }
    request.order = PlanOrder::Minimums;
    comparison.plans.push_back(SimulatePlan(request));
    comparison.best = BestPlan(comparison.plans);
    return comparison;
}

}  // namespace paylode
