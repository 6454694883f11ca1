#pragma once

#include <optional>

#include "engine/YearMonth.h"

namespace paylode {

// The month the windows take as the current one: the machine's calendar's, unless one was set.
// Tests and screenshots set it, so that the months they show do not change with the date.
YearMonth CurrentMonth();
// Sets the current month; nothing goes back to the calendar.
void SetCurrentMonth(std::optional<YearMonth> month);

}  // namespace paylode
