#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "PlanDebt.h"
#include "platform/GridTable.h"
#include "platform/TextTranslation.h"

namespace paylode {

// An order in which the debts are paid off, and the debt-free plan's baseline, which moves no money
// between debts and pays the minimums alone.
enum class PayoffOrder { HighestRate, LowestBalance, Entry, Minimums };

// What an order ranks the debts by; equal keys keep the order of entry.
enum class OrderKey { Rate, Principal, Entry, None };

// Everything the program says and does about one order.
struct PayoffOrderInfo {
    PayoffOrder order;
    OrderKey rankBy;
    bool descending;
    // The debt-free plan's names.
    std::string_view key;     // the calculator's name: "highest-rate"
    std::string_view label;   // a table row or a choice: "Highest rate first"
    std::string_view phrase;  // inside a sentence: "highest rate first"
    // The results window's option; 0 and empty texts for the baseline, which is none of them.
    int labelNumber;                 // the results name it "Option " and this number
    std::string_view choiceCaption;  // its option button
    std::string_view adviceLead;     // the advice when it is the best option
    std::string_view adviceSave;     // what follows the lead, before the amount saved
};

// Every order, in the order "Find The Best Option" runs and shows them and a tie for the best plan
// is settled, the baseline last. This table is the one place that knows them: a new order is a new
// row.
inline constexpr std::array<PayoffOrderInfo, 4> kOrders = {{
    {PayoffOrder::HighestRate, OrderKey::Rate, true, "highest-rate",
     PAYLODE_TEXT("PayoffOrder", "Highest rate first"), PAYLODE_TEXT("PayoffOrder", "highest rate first"), 1,
     PAYLODE_TEXT("PayoffOrder", "Pay High Interest Loans First"),
     PAYLODE_TEXT("PayoffOrder",
                  "* Based on your input, the best option is : Option 1 - Pay off balances with highest "
                  "interest rate first."),
     PAYLODE_TEXT("PayoffOrder", "  You will save ")},
    {PayoffOrder::LowestBalance, OrderKey::Principal, false, "lowest-balance",
     PAYLODE_TEXT("PayoffOrder", "Lowest balance first"), PAYLODE_TEXT("PayoffOrder", "lowest balance first"),
     2, PAYLODE_TEXT("PayoffOrder", "Pay Lowest Balances First"),
     PAYLODE_TEXT("PayoffOrder",
                  "* Based on your input, the best option is : Option 2 - Pay off lowest balances first."),
     PAYLODE_TEXT("PayoffOrder", "  You will save ")},
    {PayoffOrder::Entry, OrderKey::Entry, false, "entry", PAYLODE_TEXT("PayoffOrder", "Order of entry"),
     PAYLODE_TEXT("PayoffOrder", "the order of entry"), 3,
     PAYLODE_TEXT("PayoffOrder", "Calculate in order that I enter "),
     PAYLODE_TEXT("PayoffOrder",
                  "* Based on your input, the best option is : Option 3 - Pay off balances in order that you "
                  "entered."),
     PAYLODE_TEXT("PayoffOrder", " You will save ")},
    {PayoffOrder::Minimums, OrderKey::None, false, "minimums",
     PAYLODE_TEXT("PayoffOrder", "Minimum payments only"),
     PAYLODE_TEXT("PayoffOrder", "minimum payments alone"), 0, "", "", ""},
}};

// The three orders that move money between debts: the results window's options and the plans
// compared with the baseline.
inline constexpr std::array<PayoffOrder, 3> kPayoffOrders = {PayoffOrder::HighestRate,
                                                             PayoffOrder::LowestBalance, PayoffOrder::Entry};

// The rows of kPayoffOrders.
std::span<const PayoffOrderInfo> PayoffOrders();
const PayoffOrderInfo& OrderInfo(PayoffOrder order);

// "Option 1", "Option 2", ...
std::string OptionLabel(PayoffOrder order);

// Sorts the data rows of the debt list on the order's key column; equal keys keep their order. The
// order of entry puts the table back as it was typed.
void SortDebtList(GridTable& debtList, PayoffOrder order);

// The order the calculator and the plan's settings name by its key ("highest-rate").
std::optional<PayoffOrder> PayoffOrderFromKey(std::string_view key);

// The debts' indexes (entry order) in the order's sequence; empty for the minimums baseline.
std::vector<int> RankDebts(const std::vector<PlanDebt>& debts, PayoffOrder order);

}  // namespace paylode
