#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace paylode {

// Beyond this no payment can be meant: the search gives up.
inline constexpr double kLargestSearched = 1e15;

// The smallest whole number above `fails` for which `finishes` holds, given that it holds for every
// number above one for which it holds: the step (`firstStep` at first) doubles until it finishes,
// then the gap halves. A first step near the answer saves the doubling.
template <typename Finishes>
std::optional<double> SmallestFinishing(double fails, Finishes finishes, double firstStep = 1) {
    double low = std::floor(fails);
    double step = std::max(1.0, std::floor(firstStep));
    double high = low + step;
    while (!finishes(high)) {
        if (high > kLargestSearched) {
            return std::nullopt;
        }
        low = high;
        step *= 2;
        high = low + step;
    }
    while (high - low > 1) {
        const double middle = std::floor((low + high) / 2);
        (finishes(middle) ? high : low) = middle;
    }
    return high;
}

}  // namespace paylode
