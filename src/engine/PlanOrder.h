#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "PayoffOrder.h"
#include "PlanDebt.h"

namespace paylode {

// The plan's orders are the payoff orders of kOrders, the minimums baseline among them.
using PlanOrder = PayoffOrder;

// The order the calculator names by its key ("highest-rate").
std::optional<PayoffOrder> PlanOrderFromKey(std::string_view key);

// The debts' indexes (entry order) in the order's sequence; empty for the minimums baseline.
std::vector<int> RankDebts(const std::vector<PlanDebt>& debts, PayoffOrder order);

}  // namespace paylode
