#pragma once

#include <string>
#include <vector>

#include "engine/PlanOrder.h"
#include "engine/YearMonth.h"

namespace paylode {

struct ParsedArguments;

// What `paylode-calc --plan` was asked for.
struct PlanArguments {
    std::vector<PlanOrder> orders{kPayoffOrders.begin(), kPayoffOrders.end()};
    double extra = 0;
    YearMonth start;
    bool json = false;
};

// The arguments of a command line that holds --plan: [--order highest-rate|lowest-balance|entry|all]
// [--extra TEXT] [--start YYYY-MM] [--json] FILE. The start is `nextMonth` unless given.
ParsedArguments ParsePlanArguments(const std::vector<std::string>& args, YearMonth nextMonth);
std::string PlanUsage();

// The month after the current one on this machine's calendar.
YearMonth NextCalendarMonth();

}  // namespace paylode
