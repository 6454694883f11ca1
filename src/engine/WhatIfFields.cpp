/*
 * Checks the plan's typed what-if values and turns them into what the debt list keeps. Each value
 * is rounded as its cell text would round it before it is judged, so an accepted value is exactly
 * the stored one. A refusal carries the message shown to the person. Infinite and NaN numbers
 * count as unreadable text.
 */
#include "WhatIfFields.h"

#include <cmath>

#include "DebtRowText.h"
#include "platform/NumberFormat.h"

namespace paylode {

namespace {

ResultOf<WhatIfField> Refused(std::string message) {
    return ResultOf<WhatIfField>::Failure(std::move(message));
}

std::optional<double> FiniteNumber(std::string_view text) {
    const std::optional<double> value = NumericValue(text);
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

ResultOf<RateField> CheckPromoRate(std::string_view text) {
    // The rate is judged as the list will hold it, rounded to four decimals.
    const RateText parts = SplitPercentSign(text);
    const std::optional<double> typed = FiniteNumber(parts.number);
    const AnnualRate held =
        typed ? RateOfCell(RateCellText(AnnualRate::Typed(*typed, parts.percentSign))) : AnnualRate(-1);
    const double rate = held.Entered();
    const bool smallPercentage = held.NeedsPercentSign() && rate > 0;
    // Examples: 2.9 passes; 0, 1, 100 and 0.5 are refused; "0.9%" passes as a small percentage.
    if (!(rate == 0 || (rate > 1 && rate < 100) || smallPercentage)) {
        return ResultOf<RateField>::Failure(
            "The promotional rate must be 0, or a rate greater than 1 and less than 100 (for example, 2.9).");
    }
    // rate == 0 also holds for -0, which is replaced by a plain 0.
    const AnnualRate kept = rate == 0 ? AnnualRate(0) : held;  // no minus sign on a rate of nothing
    return RateField{kept, RateCellText(kept)};
}

ResultOf<WhatIfField> CheckOneOffAmount(std::string_view text) {
    const std::optional<double> typed = FiniteNumber(text);
    // Checked before the amount is rounded, so an oversized amount gets its own message.
    if (typed && *typed > kMaxAmount) {
        return Refused("The one-off payment must not be more than 1,000,000,000.");
    }
    // Kept to the cent, as the list keeps its amounts.
    const std::string kept = typed ? FormatNumber(*typed, kListMoneyFormat) : std::string();
    const double amount = CellAmount(kept);
    // Judged after rounding to the cent: 0.004 becomes 0.00 and is refused as not above 0.
    if (!typed || !(amount > 0)) {
        return Refused("The one-off payment must be an amount greater than 0, for example 500 or $1,250.50.");
    }
    return WhatIfField{amount, kept};
}

std::optional<double> ReadPlanExtra(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(kSpace);
    // Empty or all-whitespace text means no extra, and reads as 0.
    if (first == std::string_view::npos) {
        return 0.0;
    }
    // Trims whitespace at both ends. find_last_not_of cannot miss here, because a non-space
    // character was found.
    const std::string_view amount = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
    const std::optional<double> extra = FiniteNumber(amount);
    if (!extra || !(*extra >= 0)) {
        return std::nullopt;
    }
    return extra;
}

bool IsWhatIfMonth(YearMonth month) {
    return month >= kFirstWhatIfMonth && month <= kLastWhatIfMonth;
}

}  // namespace paylode
