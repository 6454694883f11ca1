/*
 * Turns the kOrders table into the lookups the rest of the engine uses: the results window's three
 * rows, an order's row and option label, an order from its calculator key, a sort of the debt list
 * on the order's key column, and the plan's ranking of debts by an order's key. Lookups by order
 * or by key scan kOrders.
 */
#include "PayoffOrder.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "DebtFreePlan.h"
#include "DebtListLayout.h"
#include "platform/GridTable.h"

namespace paylode {

namespace {

int KeyColumn(OrderKey key) {
    switch (key) {
        case OrderKey::Rate:
            return DebtListColumns::Rate;
        case OrderKey::Principal:
            return DebtListColumns::Principal;
        // Entry, and any key without a column of its own, sorts on the debt number column.
        default:
            return DebtListColumns::Number;
    }
}

}  // namespace

std::span<const PayoffOrderInfo> PayoffOrders() {
    // This works because kOrders lists HighestRate, LowestBalance and Entry first, the same three
    // orders as kPayoffOrders, in the same order.
    return std::span<const PayoffOrderInfo>(kOrders).first(kPayoffOrders.size());
}

const PayoffOrderInfo& OrderInfo(PayoffOrder order) {
    return *std::find_if(kOrders.begin(), kOrders.end(),
                         [order](const PayoffOrderInfo& info) { return info.order == order; });
}

std::string OptionLabel(PayoffOrder order) {
    return "Option " + std::to_string(OrderInfo(order).labelNumber);
}

void SortDebtList(GridTable& debtList, PayoffOrder order) {
    const PayoffOrderInfo& info = OrderInfo(order);
    const int keyCol = KeyColumn(info.rankBy);
    // One selected cell in the first data row: the sort covers every data row.
    debtList.Select(1, keyCol, 1, keyCol);
    debtList.Sort(info.descending ? SortSetting::NumericDescending : SortSetting::NumericAscending);
}

std::optional<PayoffOrder> PayoffOrderFromKey(std::string_view key) {
    for (const PayoffOrderInfo& info : kOrders) {
        if (info.key == key) {
            return info.order;
        }
    }
    return std::nullopt;
}

bool IsWholeOrder(const std::vector<int>& customOrder, std::size_t count) {
    if (customOrder.size() != count) {
        return false;
    }
    // Marks each index as it is seen. For 3 debts, {2,0,1} passes, {0,0,2} fails at the second 0,
    // and {0,3,1} fails at the 3.
    std::vector<bool> named(count, false);
    for (const int debt : customOrder) {
        if (debt < 0 || static_cast<std::size_t>(debt) >= count || named[static_cast<std::size_t>(debt)]) {
            return false;
        }
        named[static_cast<std::size_t>(debt)] = true;
    }
    return true;
}

std::vector<int> RankDebts(const std::vector<PlanDebt>& debts, PayoffOrder order, YearMonth start,
                           const std::vector<int>& customOrder) {
    const PayoffOrderInfo& info = OrderInfo(order);
    if (info.rankBy == OrderKey::None) {
        return {};
    }
    // A custom order that is not whole falls through to the default key, the entry index, so the
    // debts keep their typed order.
    if (info.rankBy == OrderKey::Custom && IsWholeOrder(customOrder, debts.size())) {
        return customOrder;
    }
    std::vector<double> keys(debts.size());
    for (std::size_t i = 0; i < debts.size(); ++i) {
        const PlanDebt& debt = debts[i];
        switch (info.rankBy) {
            // The rate after the rate rule: 0.5 entered is 50 %, more than 12 entered.
            case OrderKey::Rate:
                keys[i] = debt.rate.Fraction();
                break;
            case OrderKey::Principal:
                keys[i] = debt.principal;
                break;
            case OrderKey::Interest:
                keys[i] = debt.principal * debt.rate.Fraction();
                break;
            case OrderKey::CashFlow: {
                // A debt whose minimum is nothing frees no money when it is paid: it goes last.
                const double minimum = FirstMonthMinimum(debt, start);
                // Worked example: 1200 owed at a 100 minimum gives a key of 12, and 500 owed at a
                // 50 minimum gives 10, so the 500 debt ranks first. A debt with nothing owed gets
                // key 0 and ranks before both.
                keys[i] = !(debt.principal > 0) ? 0
                          : minimum > 0         ? debt.principal / minimum
                                                : std::numeric_limits<double>::infinity();
                break;
            }
            default:
                keys[i] = static_cast<double>(i);
        }
    }
    std::vector<int> ranked(debts.size());
    std::iota(ranked.begin(), ranked.end(), 0);
    const auto key = [&keys](int debt) { return keys[static_cast<std::size_t>(debt)]; };
    // stable_sort keeps entry order among equal keys, such as several debts keyed infinity. The
    // returned values are positions in `debts`.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](int a, int b) { return info.descending ? key(a) > key(b) : key(a) < key(b); });
    return ranked;
}

}  // namespace paylode
