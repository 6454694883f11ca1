#pragma once

#include <cstdint>

namespace paylode {

// The payoff order chosen in the results window. A plain 16-bit code: the window's option buttons
// give it by index, and a code outside 0 to 3 makes a calculation do nothing. The label shown in the
// results ("Option 1" ...) is the code plus one.
using PayoffOption = std::int16_t;

inline constexpr PayoffOption kPayHighInterestFirst = 0;   // debt list column 3, numeric descending
inline constexpr PayoffOption kPayLowestBalanceFirst = 1;  // debt list column 2, numeric ascending
inline constexpr PayoffOption kPayInEntryOrder = 2;        // debt list column 0, numeric ascending
inline constexpr PayoffOption kFindBestOption = 3;         // runs 0, 1 and 2, then compares them

}  // namespace paylode
