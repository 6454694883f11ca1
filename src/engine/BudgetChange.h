#pragma once

#include "YearMonth.h"

namespace paylode {

// From the calendar month `month` on, the plan's extra amount a month is `extra`: a raise, a loan
// paid off elsewhere.
struct BudgetChange {
    YearMonth month;
    double extra = 0;  // 0 or more

    bool operator==(const BudgetChange&) const = default;
};

}  // namespace paylode
