/*
 * Finds a payoff order by its key and ranks debts for an order, taking the sort key and direction
 * from the order's entry.
 */
#include "PlanOrder.h"

#include <algorithm>
#include <numeric>

namespace paylode {

std::optional<PayoffOrder> PlanOrderFromKey(std::string_view key) {
    for (const PayoffOrderInfo& info : kOrders) {
        if (info.key == key) {
            return info.order;
        }
    }
    return std::nullopt;
}

std::vector<int> RankDebts(const std::vector<PlanDebt>& debts, PayoffOrder order) {
    const PayoffOrderInfo& info = OrderInfo(order);
    // An order with no ranking key gets an empty sequence.
    if (info.rankBy == OrderKey::None) {
        return {};
    }
    std::vector<int> ranked(debts.size());
    std::iota(ranked.begin(), ranked.end(), 0);
    // The rate as entered, as the results window sorts the debt list's column.
    const auto key = [&](int debt) {
        switch (info.rankBy) {
            case OrderKey::Rate:
                return debts[static_cast<std::size_t>(debt)].rate.Entered();
            case OrderKey::Principal:
                return debts[static_cast<std::size_t>(debt)].principal;
            // Any other key ranks debts by their entry index.
            default:
                return static_cast<double>(debt);
        }
    };
    // Ties keep entry order: rates 5, 9, 5 sorted descending rank as 1, 0, 2.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](int a, int b) { return info.descending ? key(a) > key(b) : key(a) < key(b); });
    return ranked;
}

}  // namespace paylode
