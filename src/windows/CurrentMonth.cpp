/*
 * Supplies the month the windows treat as current. A month set by SetCurrentMonth is kept in a
 * function-local static and wins whenever it is present. Otherwise the month comes from the local
 * calendar on every call.
 */
#include "CurrentMonth.h"

#include <ctime>

namespace paylode {

namespace {

std::optional<YearMonth>& SetMonth() {
    static std::optional<YearMonth> month;
    return month;
}

}  // namespace

YearMonth CurrentMonth() {
    if (SetMonth()) {
        return *SetMonth();
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so tm_year 131 and tm_mon 2 give 2031 and month
    // 3.
    return YearMonth{local.tm_year + 1900, local.tm_mon + 1};
}

void SetCurrentMonth(std::optional<YearMonth> month) {
    // Passing std::nullopt clears the set month, and CurrentMonth reads the calendar again.
    SetMonth() = month;
}

}  // namespace paylode
