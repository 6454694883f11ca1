#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "AnnualRate.h"
#include "YearMonth.h"
#include "platform/Result.h"

namespace paylode {

// A typed field of the plan's what-ifs, checked as the debt entry form checks its fields: its value
// as the list keeps it (rounded as its cell text) with that text. A field refused fails with the
// message for the person.
struct WhatIfField {
    double value = 0;
    std::string text;
};

// A typed rate of the plan's what-ifs as the list keeps it, with its cell text (RateCellText).
struct RateField {
    AnnualRate rate;
    std::string text;
};

// A promotional rate: 0 (the usual promotion), or a percentage above 1 and below 100 like a debt's
// own rate, kept to four decimals. A rate between 0 and 1 would read as a fraction (0.5 as 50 %),
// so it is refused as the form refuses it, unless it is typed with its percent sign ("0.9%").
ResultOf<RateField> CheckPromoRate(std::string_view text);

// A one-off payment: an amount of money above 0 and not above the form's largest, kept to the cent.
ResultOf<WhatIfField> CheckOneOffAmount(std::string_view text);

// The extra amount a month on top of the minimums, as the plan window's box and the calculator's
// --extra give it: an amount of 0 or more ("100", "$1,250.50"), blank for none; nothing when the text
// is no such amount.
std::optional<double> ReadPlanExtra(std::string_view text);

// The months a what-if may name: those the month pickers show.
inline constexpr YearMonth kFirstWhatIfMonth{1900, 1};
inline constexpr YearMonth kLastWhatIfMonth{9999, 12};
bool IsWhatIfMonth(YearMonth month);

}  // namespace paylode
