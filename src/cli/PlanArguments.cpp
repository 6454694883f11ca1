#include "PlanArguments.h"

#include <cmath>
#include <ctime>

#include "CalcArguments.h"
#include "platform/NumberFormat.h"

namespace paylode {

namespace {

ParsedArguments Refused(std::string error) {
    return ParsedArguments{std::nullopt, std::move(error)};
}

}  // namespace

std::string PlanUsage() {
    return "\n"
           "Debt-free plan:\n"
           "       paylode-calc --plan [--order highest-rate|lowest-balance|entry|all] [--extra TEXT]\n"
           "                    [--start YYYY-MM] [--json] FILE\n"
           "\n"
           "Plans the way out of debt with one budget a month: all minimum payments plus the extra\n"
           "amount, the money left after the minimums going to one debt after the other in the order\n"
           "chosen (all three orders when --order is all, the default), each compared with paying the\n"
           "minimums alone. --extra is an amount as the main window takes it (\"$1,250.50\", \"1,250\");\n"
           "--start is the month of the first payment (the next month otherwise). The text shows the\n"
           "comparison and the debts in the order they are paid off; --json adds every month.\n"
           "Exit status: 0 planned, 1 a plan is not finished within 1000 months, 2 bad input.\n";
}

YearMonth NextCalendarMonth() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return YearMonth{local.tm_year + 1900, local.tm_mon + 1}.Plus(1);
}

ParsedArguments ParsePlanArguments(const std::vector<std::string>& args, YearMonth nextMonth) {
    CalcArguments parsed;
    PlanArguments plan;
    plan.start = nextMonth;
    bool haveFile = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--plan") {
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            parsed.help = true;
            return ParsedArguments{parsed, ""};
        }
        if (arg == "--json") {
            plan.json = true;
            continue;
        }
        if (arg == "--order" || arg == "--extra" || arg == "--start") {
            if (i + 1 >= args.size()) {
                return Refused(arg + " needs a value");
            }
            const std::string& value = args[++i];
            if (arg == "--order") {
                if (value == "all") {
                    plan.orders.assign(kPayoffOrders.begin(), kPayoffOrders.end());
                } else if (const std::optional<PlanOrder> order = PlanOrderFromKey(value);
                           order && *order != PlanOrder::Minimums) {
                    plan.orders = {*order};
                } else {
                    return Refused("--order takes highest-rate, lowest-balance, entry or all, not '" + value +
                                   "'");
                }
            } else if (arg == "--extra") {
                const std::optional<double> extra = NumericValue(value);
                if (!extra || !(*extra >= 0) || !std::isfinite(*extra)) {
                    return Refused("--extra takes an amount of 0 or more, such as 100 or $1,250.50, not '" +
                                   value + "'");
                }
                plan.extra = *extra;
            } else {
                const std::optional<YearMonth> start = ParseIsoMonth(value);
                if (!start) {
                    return Refused("--start takes a month as YYYY-MM, such as 2026-03, not '" + value + "'");
                }
                plan.start = *start;
            }
        } else if (arg.size() > 1 && arg[0] == '-') {
            return Refused("unknown option '" + arg + "' with --plan");
        } else if (haveFile) {
            return Refused("only one debt list file, please");
        } else {
            parsed.file = arg;
            haveFile = true;
        }
    }
    if (!haveFile) {
        return Refused("no debt list file given");
    }
    parsed.plan = plan;
    return ParsedArguments{parsed, ""};
}

}  // namespace paylode
