#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace paylode {

// A calendar month. Month n of a plan that starts in `start` is start.Plus(n - 1).
struct YearMonth {
    int year = 2000;
    int month = 1;  // 1 to 12

    // The month `months` later (earlier when negative).
    YearMonth Plus(int months) const;
    // How many months `later` lies after this one (negative when it lies before).
    int MonthsUntil(YearMonth later) const;

    auto operator<=>(const YearMonth&) const = default;
};

// "Mar 2031"
std::string ShortMonthText(YearMonth month);
// "March 2031"
std::string LongMonthText(YearMonth month);
// "2031-03"
std::string IsoMonthText(YearMonth month);
// "2031-03" and nothing else: four digits, a dash, two digits, a month 01 to 12.
std::optional<YearMonth> ParseIsoMonth(std::string_view text);

}  // namespace paylode
