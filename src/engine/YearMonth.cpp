/*
 * Does calendar-month arithmetic and turns months into text and back. Plus and MonthsUntil work on
 * a count of months, year * 12 + month - 1. Short and long names are translated from tables
 * indexed by the month. The ISO form is YYYY-MM, parsed strictly.
 */
#include "YearMonth.h"

#include <array>
#include <cstdio>

#include "platform/TextTranslation.h"

namespace paylode {

namespace {

// The months as the plan's sentences name them, and as its tables and fields do.
constexpr std::array<const char*, 12> kMonthNames = {
    PAYLODE_TEXT("YearMonth", "January"),   PAYLODE_TEXT("YearMonth", "February"),
    PAYLODE_TEXT("YearMonth", "March"),     PAYLODE_TEXT("YearMonth", "April"),
    PAYLODE_TEXT("YearMonth", "May"),       PAYLODE_TEXT("YearMonth", "June"),
    PAYLODE_TEXT("YearMonth", "July"),      PAYLODE_TEXT("YearMonth", "August"),
    PAYLODE_TEXT("YearMonth", "September"), PAYLODE_TEXT("YearMonth", "October"),
    PAYLODE_TEXT("YearMonth", "November"),  PAYLODE_TEXT("YearMonth", "December")};
// Both tables are indexed by MonthIndex, so callers must pass a month from 1 to 12.
constexpr std::array<const char*, 12> kShortMonthNames = {
    PAYLODE_TEXT("YearMonth", "Jan"), PAYLODE_TEXT("YearMonth", "Feb"), PAYLODE_TEXT("YearMonth", "Mar"),
    PAYLODE_TEXT("YearMonth", "Apr"), PAYLODE_TEXT("YearMonth", "May"), PAYLODE_TEXT("YearMonth", "Jun"),
    PAYLODE_TEXT("YearMonth", "Jul"), PAYLODE_TEXT("YearMonth", "Aug"), PAYLODE_TEXT("YearMonth", "Sep"),
    PAYLODE_TEXT("YearMonth", "Oct"), PAYLODE_TEXT("YearMonth", "Nov"), PAYLODE_TEXT("YearMonth", "Dec")};

std::size_t MonthIndex(YearMonth month) {
    return static_cast<std::size_t>(month.month - 1);
}

}  // namespace

YearMonth YearMonth::Plus(int months) const {
    // For example, November 2024 plus 3: index = 24288 + 10 + 3 = 24301. That gives year 24301 /
    // 12 = 2025 and month 24301 - 24300 + 1 = 2, February 2025.
    const int index = year * 12 + (month - 1) + months;
    // Floor division, so that months before year 0 still land in 1 to 12.
    const int newYear = index >= 0 ? index / 12 : (index - 11) / 12;
    return YearMonth{newYear, index - newYear * 12 + 1};
}

int YearMonth::MonthsUntil(YearMonth later) const {
    // Negative when `later` comes first. March 2024 until January 2025 is 12 + (1 - 3) = 10.
    return (later.year - year) * 12 + (later.month - month);
}

std::string ShortMonthText(YearMonth month) {
    return TrText("YearMonth", kShortMonthNames[MonthIndex(month)]) + " " + std::to_string(month.year);
}

std::string LongMonthText(YearMonth month) {
    return TrText("YearMonth", kMonthNames[MonthIndex(month)]) + " " + std::to_string(month.year);
}

std::string IsoMonthText(YearMonth month) {
    char text[16];
    // %04d pads small years, so year 5 prints as 0005.
    std::snprintf(text, sizeof text, "%04d-%02d", month.year, month.month);
    return text;
}

std::optional<YearMonth> ParseIsoMonth(std::string_view text) {
    const auto digit = [&text](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    // Exactly seven characters, such as 2025-03. Signs, spaces and one-digit months are refused.
    if (text.size() != 7 || text[4] != '-') {
        return std::nullopt;
    }
    for (const std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u}) {
        if (!digit(i)) {
            return std::nullopt;
        }
    }
    const auto number = [&text](std::size_t from, std::size_t count) {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const YearMonth month{number(0, 4), number(5, 2)};
    // Months 00 and 13 to 99 pass the digit check and are refused here. Any four-digit year, 0000
    // included, is accepted.
    if (month.month < 1 || month.month > 12) {
        return std::nullopt;
    }
    return month;
}

}  // namespace paylode
