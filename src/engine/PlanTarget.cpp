#include "PlanTarget.h"

#include <cmath>

#include "DebtFreePlan.h"
#include "WholeNumberSearch.h"

namespace paylode {

namespace {

// The smallest extra, to the cent, for which `inTime` holds of the plan in `order` for `months`
// months; more extra never leaves a debt owing more in any month, so those amounts are all the
// amounts from some number of cents up.
template <typename InTime>
std::optional<double> SmallestExtra(const PlanInputs& inputs, PayoffOrder order, int months, InTime inTime) {
    if (months < 1 || order == PayoffOrder::Minimums) {
        return std::nullopt;
    }
    PlanRequest request{
        inputs.debts,      0, inputs.start, order, false, inputs.oneOffs, inputs.budgetChanges,
        inputs.customOrder};
    const auto enough = [&](double cents) {
        request.extra = cents / 100;
        return inTime(request, months);
    };
    if (enough(0)) {
        return 0.0;
    }
    // An extra as large as all that is owed pays nearly everything in the first month: a first
    // guess close enough that the search mostly halves.
    double owed = 0;
    for (const PlanDebt& debt : inputs.debts) {
        owed += debt.principal;
    }
    const std::optional<double> cents = SmallestFinishing(0, enough, std::ceil(owed * 100));
    if (!cents) {
        return std::nullopt;
    }
    return *cents / 100;
}

}  // namespace

std::optional<double> TargetExtra(const PlanInputs& inputs, PayoffOrder order, YearMonth target) {
    return SmallestExtra(inputs, order, inputs.start.MonthsUntil(target) + 1,
                         [](const PlanRequest& request, int months) { return DebtFreeBy(request, months); });
}

std::optional<double> ExtraToPayOffBy(const PlanInputs& inputs, PayoffOrder order, int debt,
                                      YearMonth target) {
    if (debt < 0 || static_cast<std::size_t>(debt) >= inputs.debts.size()) {
        return std::nullopt;
    }
    return SmallestExtra(
        inputs, order, inputs.start.MonthsUntil(target) + 1,
        [debt](const PlanRequest& request, int months) { return PaidOffBy(request, debt, months); });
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
