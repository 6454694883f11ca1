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

// A due day given with --due for the debt in row `debt` of the list in entry order (from 1).
struct DueDayArgument {
    int debt = 0;
    int day = 1;

    bool operator==(const DueDayArgument&) const = default;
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
    // Any of the plan's settings or what-ifs given: without them a list file's followed plan is
    // the plan.
    bool settingsGiven = false;
    // --journal: statement balances measured against the plan (a list file's own journal otherwise).
    std::optional<std::string> journal;
    // --ics: the plan's payments written to a calendar file, for --ics-months months (0: the whole
    // plan) from the current month or the plan's first payment, whichever is later.
    std::optional<std::string> ics;
    int icsMonths = 24;
    std::vector<DueDayArgument> dueDays;
    YearMonth thisMonth;
    std::string listKey;  // the list file, which names the calendar's events
};

// The arguments of a command line that holds --plan: [--order highest-rate|lowest-balance|entry|all]
// [--extra TEXT] [--start YYYY-MM] [--promo N:RATE:YYYY-MM]... [--lump YYYY-MM:AMOUNT]...
// [--target YYYY-MM] [--json] [--journal FILE.csv] [--ics OUT.ics [--ics-months N] [--due N:DAY]...]
// FILE. The start is `nextMonth` unless given.
ResultOf<CalcArguments> ParsePlanArguments(const std::vector<std::string>& args, YearMonth nextMonth);
std::string PlanUsage();

// The month after the current one on this machine's calendar.
YearMonth NextCalendarMonth();

}  // namespace paylode
