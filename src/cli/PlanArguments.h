#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/OneOffPayment.h"
#include "engine/PayoffOrder.h"
#include "engine/PlanDebt.h"
#include "engine/YearMonth.h"
#include "platform/Result.h"

namespace paylode {

struct CalcArguments;

// A promotional rate given with --promo for the debt in row `debt` of the list in entry order
// (from 1).
struct DebtPromoArgument {
    int debt = 0;
    PromoPeriod period;

    bool operator==(const DebtPromoArgument&) const = default;
};

// What `paylode-calc --plan` was asked for. The what-ifs come on top of those of a list file.
struct PlanArguments {
    std::vector<PayoffOrder> orders{kPayoffOrders.begin(), kPayoffOrders.end()};
    double extra = 0;
    YearMonth start;
    bool json = false;
    std::vector<DebtPromoArgument> promos;
    std::vector<OneOffPayment> oneOffs;
    std::optional<YearMonth> target;
    std::optional<std::string> xlsx;
    std::string xlsxTitle;  // the list's name, at the top of every sheet
    // --save-list: the list written to this list file with the what-ifs above, instead of planning.
    std::optional<std::string> saveList;
    // Which of the plan window's settings were given, for a list saved with them.
    bool extraGiven = false;
    bool startGiven = false;
};

// The arguments of a command line that holds --plan: [--order highest-rate|lowest-balance|entry|all]
// [--extra TEXT] [--start YYYY-MM] [--promo N:RATE:YYYY-MM]... [--lump YYYY-MM:AMOUNT]...
// [--target YYYY-MM] [--json] [--save-list OUT.pyl] FILE. The start is `nextMonth` unless given.
ResultOf<CalcArguments> ParsePlanArguments(const std::vector<std::string>& args, YearMonth nextMonth);
std::string PlanUsage();

// The month after the current one on this machine's calendar.
YearMonth NextCalendarMonth();

}  // namespace paylode
