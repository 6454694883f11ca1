#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "PayoffOrder.h"
#include "PlanComparison.h"
#include "YearMonth.h"

namespace paylode {

// The smallest extra amount a month, to the cent, whose plan in a payoff order is debt-free in the
// calendar month `target` or earlier, with the debts' terms, one-off payments, budget changes and
// custom order of `inputs` (whose own extra amount plays no part; the amount found is the extra
// until the first budget change). 0 when the minimums alone are debt-free in time; nothing when
// `target` lies before the start month, for the minimums baseline, or when no amount would do.
[[nodiscard]] std::optional<double> TargetExtra(const PlanInputs& inputs, PayoffOrder order,
                                                YearMonth target);

// The same for one debt (entry-order index) paid off in `target` or earlier: the extra that pays a
// debt off before its deferred interest is charged.
[[nodiscard]] std::optional<double> ExtraToPayOffBy(const PlanInputs& inputs, PayoffOrder order, int debt,
                                                    YearMonth target);

// The extra amounts of several orders for one month to be debt-free by.
struct TargetExtras {
    YearMonth target;
    YearMonth start;  // of the plans they are for
    std::vector<std::pair<PayoffOrder, std::optional<double>>> byOrder;

    // Nothing when the order was not asked for, or has no amount.
    std::optional<double> For(PayoffOrder order) const;
};

[[nodiscard]] TargetExtras FindTargetExtras(const PlanInputs& inputs, std::span<const PayoffOrder> orders,
                                            YearMonth target);

}  // namespace paylode
