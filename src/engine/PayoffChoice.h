#pragma once

#include <optional>

#include "PayoffOrder.h"

namespace paylode {

// The payoff option chosen in the results window: one payoff order, or "Find The Best Option",
// which runs every order and compares them. The window's button numbers and the number the options
// file stores are other things; each is turned into a choice where it is read.
class PayoffChoice {
public:
    // Every order is a choice of its own.
    constexpr PayoffChoice(PayoffOrder order) : order_(order) {}
    static constexpr PayoffChoice FindBestOption() { return PayoffChoice(); }

    constexpr bool FindsBest() const { return !order_.has_value(); }
    // The order chosen; nothing for "Find The Best Option".
    constexpr std::optional<PayoffOrder> Order() const { return order_; }

    constexpr bool operator==(const PayoffChoice&) const = default;

private:
    constexpr PayoffChoice() = default;

    std::optional<PayoffOrder> order_;
};

inline constexpr PayoffChoice kFindBestOption = PayoffChoice::FindBestOption();

}  // namespace paylode
