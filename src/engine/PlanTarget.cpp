#include "PlanTarget.h"

#include <cmath>

#include "DebtFreePlan.h"
#include "WholeNumberSearch.h"

namespace paylode {

std::optional<double> TargetExtra(const PlanInputs& inputs, PayoffOrder order, YearMonth target) {
    const int months = inputs.start.MonthsUntil(target) + 1;
    if (months < 1 || order == PayoffOrder::Minimums) {
        return std::nullopt;
    }
    PlanRequest request{
        inputs.debts,      0, inputs.start, order, false, inputs.oneOffs, inputs.budgetChanges,
        inputs.customOrder};
    // More extra never leaves a debt owing more in any month, so the plans that are debt-free in
    // time are those with at least some number of cents: searched among whole cents.
    const auto debtFreeInTime = [&request, months](double cents) {
        request.extra = cents / 100;
        return DebtFreeBy(request, months);
    };
    if (debtFreeInTime(0)) {
        return 0.0;
    }
    // An extra as large as all that is owed pays nearly everything in the first month: a first
    // guess close enough that the search mostly halves.
    double owed = 0;
    for (const PlanDebt& debt : inputs.debts) {
        owed += debt.principal;
    }
    const std::optional<double> cents = SmallestFinishing(0, debtFreeInTime, std::ceil(owed * 100));
    if (!cents) {
        return std::nullopt;
    }
    return *cents / 100;
}

std::optional<double> TargetExtras::For(PayoffOrder order) const {
    for (const auto& [planned, extra] : byOrder) {
        if (planned == order) {
            return extra;
        }
    }
    return std::nullopt;
}

TargetExtras FindTargetExtras(const PlanInputs& inputs, std::span<const PayoffOrder> orders,
                              YearMonth target) {
    TargetExtras extras{target, inputs.start, {}};
    for (const PayoffOrder order : orders) {
        extras.byOrder.emplace_back(order, TargetExtra(inputs, order, target));
    }
    return extras;
}

}  // namespace paylode
