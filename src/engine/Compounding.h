#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace paylode {

// How a debt's interest is compounded within a payment period of one month.
enum class Compounding { Monthly, Daily };

// A month of interest is 30 daily steps at r / 365, or one monthly step at r / 12.
constexpr double PeriodsPerYear(Compounding compounding) {
    return compounding == Compounding::Daily ? 365 : 12;
}
constexpr int StepsPerPayment(Compounding compounding) {
    return compounding == Compounding::Daily ? 30 : 1;
}
constexpr Compounding OtherCompounding(Compounding compounding) {
    return compounding == Compounding::Daily ? Compounding::Monthly : Compounding::Daily;
}

// The texts the debt list and the list file hold: "Daily" and "Monthly", matched exactly.
std::string_view CompoundingText(Compounding compounding);
// The same as the user reads it, in the user's language ("Monthly", "Monatlich").
std::string CompoundingLabel(Compounding compounding);
std::optional<Compounding> CompoundingFromText(std::string_view text);

}  // namespace paylode
