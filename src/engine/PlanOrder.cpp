#include "PlanOrder.h"

#include <algorithm>
#include <numeric>

namespace paylode {

const PlanOrderInfo& OrderInfo(PlanOrder order) {
    return *std::find_if(kPlanOrders.begin(), kPlanOrders.end(),
                         [order](const PlanOrderInfo& info) { return info.order == order; });
}

std::optional<PlanOrder> PlanOrderFromKey(std::string_view key) {
    for (const PlanOrderInfo& info : kPlanOrders) {
        if (info.key == key) {
            return info.order;
        }
    }
    return std::nullopt;
}

std::vector<int> RankDebts(const std::vector<PlanDebt>& debts, PlanOrder order) {
    const PlanOrderInfo& info = OrderInfo(order);
    if (info.rankBy == PlanKey::None) {
        return {};
    }
    std::vector<int> ranked(debts.size());
    std::iota(ranked.begin(), ranked.end(), 0);
    const auto key = [&](int debt) {
        switch (info.rankBy) {
            case PlanKey::Rate:
                return debts[static_cast<std::size_t>(debt)].rate;
            case PlanKey::Principal:
                return debts[static_cast<std::size_t>(debt)].principal;
            default:
                return static_cast<double>(debt);
        }
    };
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](int a, int b) { return info.descending ? key(a) > key(b) : key(a) < key(b); });
    return ranked;
}

}  // namespace paylode
