#include "PayoffOrder.h"

#include <algorithm>
#include <numeric>

#include "DebtListLayout.h"
#include "platform/GridTable.h"
#include "platform/TextTranslation.h"

namespace paylode {

namespace {

int KeyColumn(OrderKey key) {
    switch (key) {
        case OrderKey::Rate:
            return DebtListColumns::Rate;
        case OrderKey::Principal:
            return DebtListColumns::Principal;
        default:
            return DebtListColumns::Number;
    }
}

}  // namespace

std::span<const PayoffOrderInfo> PayoffOrders() {
    return std::span<const PayoffOrderInfo>(kOrders).first(kPayoffOrders.size());
}

const PayoffOrderInfo& OrderInfo(PayoffOrder order) {
    return *std::find_if(kOrders.begin(), kOrders.end(),
                         [order](const PayoffOrderInfo& info) { return info.order == order; });
}

std::string OptionLabel(PayoffOrder order) {
    return FillText(TrText("PayoffOrder", "Option %1"), {std::to_string(OrderInfo(order).labelNumber)});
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

std::vector<int> RankDebts(const std::vector<PlanDebt>& debts, PayoffOrder order) {
    const PayoffOrderInfo& info = OrderInfo(order);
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
            default:
                return static_cast<double>(debt);
        }
    };
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](int a, int b) { return info.descending ? key(a) > key(b) : key(a) < key(b); });
    return ranked;
}

}  // namespace paylode
