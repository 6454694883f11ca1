#include "PayoffOrder.h"

#include <algorithm>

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
    return "Option " + std::to_string(OrderInfo(order).labelNumber);
}

void SortDebtList(GridTable& debtList, PayoffOrder order) {
    const PayoffOrderInfo& info = OrderInfo(order);
    const int keyCol = KeyColumn(info.rankBy);
    // One selected cell in the first data row: the sort covers every data row.
    debtList.Select(1, keyCol, 1, keyCol);
    debtList.Sort(info.descending ? SortSetting::NumericDescending : SortSetting::NumericAscending);
}

}  // namespace paylode
