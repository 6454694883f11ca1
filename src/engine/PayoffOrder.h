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
enum class PayoffOrder { HighestRate, LowestBalance, Entry, HighestInterest, CashFlow, Custom, Minimums };

// What an order ranks the debts by; equal keys keep the order of entry. The plan ranks its debts once,
// on what they owe at its start.
enum class OrderKey {
    Rate,       // the debt's own annual rate
    Principal,  // what it owes
    Entry,      // its place in the list
    Interest,   // what it owes times its own annual rate: its interest over a year at that balance
    CashFlow,   // what it owes divided by its first month's minimum payment
    Custom,     // the person's own order
    None
};

// Everything the program says and does about one order.
struct PayoffOrderInfo {
    PayoffOrder order;
    OrderKey rankBy;
    bool descending;
    // The debt-free plan's names.
    std::string_view key;     // the calculator's name: "highest-rate"
    std::string_view label;   // a table row or a choice: "Highest rate first"
    std::string_view phrase;  // inside a sentence: "highest rate first"
    // The results window's option; 0 and empty texts for the orders only the plan knows and for the
    // baseline, which are none of them.
    int labelNumber;                 // the results name it "Option " and this number
    std::string_view choiceCaption;  // its option button
    std::string_view adviceLead;     // the advice when it is the best option
    std::string_view adviceSave;     // what follows the lead, before the amount saved
};

// Every order, in the order "Find The Best Option" runs and shows them and a tie for the best plan
// is settled, the baseline last. This table is the one place that knows them: a new order is a new
// row.
inline constexpr std::array<PayoffOrderInfo, 7> kOrders = {{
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
    {PayoffOrder::HighestInterest, OrderKey::Interest, true, "highest-interest",
     PAYLODE_TEXT("PayoffOrder", "Highest interest first"),
     PAYLODE_TEXT("PayoffOrder", "highest interest first"), 0, "", "", ""},
    {PayoffOrder::CashFlow, OrderKey::CashFlow, false, "cash-flow",
     PAYLODE_TEXT("PayoffOrder", "Cash flow first"), PAYLODE_TEXT("PayoffOrder", "cash flow first"), 0, "",
     "", ""},
    {PayoffOrder::Custom, OrderKey::Custom, false, "custom", PAYLODE_TEXT("PayoffOrder", "My order"),
     PAYLODE_TEXT("PayoffOrder", "my order"), 0, "", "", ""},
    {PayoffOrder::Minimums, OrderKey::None, false, "minimums",
     PAYLODE_TEXT("PayoffOrder", "Minimum payments only"),
     PAYLODE_TEXT("PayoffOrder", "minimum payments alone"), 0, "", "", ""},
}};

// The three orders of the results window's options.
inline constexpr std::array<PayoffOrder, 3> kPayoffOrders = {PayoffOrder::HighestRate,
                                                             PayoffOrder::LowestBalance, PayoffOrder::Entry};

// The plan's orders that need nothing but the debts: compared with each other and the baseline, with
// the custom order after them when the person has one.
inline constexpr std::array<PayoffOrder, 5> kNamedOrders = {
    PayoffOrder::HighestRate, PayoffOrder::LowestBalance, PayoffOrder::Entry, PayoffOrder::HighestInterest,
    PayoffOrder::CashFlow};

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

// The debts' indexes (entry order) in the order's sequence for a plan whose first month is `start`;
// empty for the minimums baseline. The custom order is `customOrder` when that names every debt once,
// else the order of entry.
std::vector<int> RankDebts(const std::vector<PlanDebt>& debts, PayoffOrder order, YearMonth start = {},
                           const std::vector<int>& customOrder = {});

// Whether `customOrder` names each of `count` debts once.
bool IsWholeOrder(const std::vector<int>& customOrder, std::size_t count);

}  // namespace paylode
