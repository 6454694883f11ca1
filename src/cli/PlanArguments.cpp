#include "PlanArguments.h"

#include <cmath>
#include <ctime>

#include "CalcArguments.h"
#include "platform/NumberFormat.h"

namespace paylode {

namespace {

// Takes the value of --order, --extra or --start into `plan`; says what is wrong with it otherwise.
std::optional<std::string> TakeValue(const std::string& option, const std::string& value,
                                     PlanArguments& plan) {
    if (option == "--order") {
        const std::optional<PlanOrder> order = PlanOrderFromKey(value);
        if (value == "all") {
            plan.orders.assign(kPayoffOrders.begin(), kPayoffOrders.end());
        } else if (order && *order != PlanOrder::Minimums) {
            plan.orders = {*order};
        } else {
            return "--order takes highest-rate, lowest-balance, entry or all, not '" + value + "'";
        }
    } else if (option == "--extra") {
        const std::optional<double> extra = NumericValue(value);
        if (!extra || !(*extra >= 0) || !std::isfinite(*extra)) {
            return "--extra takes an amount of 0 or more, such as 100 or $1,250.50, not '" + value + "'";
        }
        plan.extra = *extra;
    } else if (const std::optional<YearMonth> start = ParseIsoMonth(value)) {
        plan.start = *start;
    } else {
        return "--start takes a month as YYYY-MM, such as 2026-03, not '" + value + "'";
    }
    return std::nullopt;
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
    ParsedArguments parsed{CalcArguments{}, ""};
    CalcArguments& arguments = *parsed.arguments;
    PlanArguments plan;
    plan.start = nextMonth;
    std::optional<std::string> error;
    for (std::size_t i = 0; i < args.size() && !error; ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            arguments.help = true;
            return parsed;
        }
        if (arg == "--plan") {
            continue;
        }
        if (arg == "--json") {
            plan.json = true;
        } else if (arg == "--order" || arg == "--extra" || arg == "--start") {
            error = i + 1 < args.size() ? TakeValue(arg, args[++i], plan) : arg + " needs a value";
        } else if (arg.size() > 1 && arg[0] == '-') {
            error = "unknown option '" + arg + "' with --plan";
        } else if (!arguments.file.empty()) {
            error = "only one debt list file, please";
        } else {
            arguments.file = arg;
        }
    }
    if (!error && arguments.file.empty()) {
        error = "no debt list file given";
    }
    if (error) {
        return ParsedArguments{std::nullopt, *error};
    }
    arguments.plan = plan;
    return parsed;
}

}  // namespace paylode
