#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/GridTable.h"

namespace paylode {

// An order in which the debts are paid off.
enum class PayoffOrder { HighInterestFirst, LowestBalanceFirst, EntryOrder };

// Everything the program says and does about one payoff order.
struct PayoffOrderInfo {
    PayoffOrder order;
    int labelNumber;                 // the results name it "Option " and this number
    std::string_view choiceCaption;  // its option button in the results window
    int keyCol;                      // the debt list column the debts are sorted on
    SortSetting sort;
    std::string_view adviceLead;  // the advice when it is the best option
    std::string_view adviceSave;  // what follows the lead, before the amount saved
};

// Every payoff order, in the order "Find The Best Option" runs and shows them. This table is the
// one place that knows them: a new order is a new row.
std::span<const PayoffOrderInfo> PayoffOrders();
const PayoffOrderInfo& Describe(PayoffOrder order);

// "Option 1", "Option 2", ...
std::string OptionLabel(PayoffOrder order);

// Sorts the data rows of the debt list on the order's key column; equal keys keep their order. The
// order of entry puts the table back as it was typed.
void SortDebtList(GridTable& debtList, PayoffOrder order);

}  // namespace paylode
