#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "PlanDebt.h"

namespace paylode {

// The orders in which a plan sends the money left over after the minimums, and the baseline that
// pays the minimums alone.
enum class PlanOrder { HighestRate, LowestBalance, Entry, Minimums };

// How an order ranks the debts: by a key of each debt, ties kept in entry order.
enum class PlanKey { Rate, Principal, Entry, None };

struct PlanOrderInfo {
    PlanOrder order;
    std::string_view key;     // the calculator's name: "highest-rate"
    std::string_view label;   // a table row or a choice: "Highest rate first"
    std::string_view phrase;  // inside a sentence: "highest rate first"
    PlanKey rankBy;
    bool descending;
};

// In the order in which a tie for the best plan is settled, the baseline last.
inline constexpr std::array<PlanOrderInfo, 4> kPlanOrders = {{
    {PlanOrder::HighestRate, "highest-rate", "Highest rate first", "highest rate first", PlanKey::Rate, true},
    {PlanOrder::LowestBalance, "lowest-balance", "Lowest balance first", "lowest balance first",
     PlanKey::Principal, false},
    {PlanOrder::Entry, "entry", "Order of entry", "the order of entry", PlanKey::Entry, false},
    {PlanOrder::Minimums, "minimums", "Minimum payments only", "minimum payments alone", PlanKey::None,
     false},
}};

// The three orders that move money between debts.
inline constexpr std::array<PlanOrder, 3> kPayoffOrders = {PlanOrder::HighestRate, PlanOrder::LowestBalance,
                                                           PlanOrder::Entry};

const PlanOrderInfo& OrderInfo(PlanOrder order);
std::optional<PlanOrder> PlanOrderFromKey(std::string_view key);

// The debts' indexes (entry order) in the order's sequence; empty for the minimums baseline.
std::vector<int> RankDebts(const std::vector<PlanDebt>& debts, PlanOrder order);

}  // namespace paylode
