#include "PayoffOrder.h"

#include <algorithm>
#include <array>

#include "DebtListLayout.h"

namespace paylode {

namespace {

constexpr std::array<PayoffOrderInfo, 3> kOrders = {{
    {PayoffOrder::HighInterestFirst, 1, "Pay High Interest Loans First", DebtListColumns::Rate,
     SortSetting::NumericDescending,
     "* Based on your input, the best option is : Option 1 - Pay off balances with highest interest rate "
     "first.",
     "  You will save "},
    {PayoffOrder::LowestBalanceFirst, 2, "Pay Lowest Balances First", DebtListColumns::Principal,
     SortSetting::NumericAscending,
     "* Based on your input, the best option is : Option 2 - Pay off lowest balances first.",
     "  You will save "},
    {PayoffOrder::EntryOrder, 3, "Calulate in order that I enter ", DebtListColumns::Number,
     SortSetting::NumericAscending,
     "* Based on your input, the best option is : Option 3 - Pay pay off balances in order that you "
     "entered.",
     " You will save "},
}};

}  // namespace

std::span<const PayoffOrderInfo> PayoffOrders() {
    return kOrders;
}

const PayoffOrderInfo& Describe(PayoffOrder order) {
    return *std::find_if(kOrders.begin(), kOrders.end(),
                         [order](const PayoffOrderInfo& info) { return info.order == order; });
}

std::string OptionLabel(PayoffOrder order) {
    return "Option " + std::to_string(Describe(order).labelNumber);
}

void SortDebtList(GridTable& debtList, PayoffOrder order) {
    const PayoffOrderInfo& info = Describe(order);
    // One selected cell in the first data row: the sort covers every data row.
    debtList.Select(1, info.keyCol, 1, info.keyCol);
    debtList.Sort(info.sort);
}

}  // namespace paylode
