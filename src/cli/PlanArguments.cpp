/*
 * Parses a --plan command line into a CalcArguments that carries a PlanArguments.
 * ParsePlanArguments walks the arguments once: flags are set directly, --xlsx takes its file name
 * itself, and every other option with a value goes through TakesValue and TakeValue, which hand it
 * to a reader per option (TakePromo, TakeOneOff, TakeDueDay, TakeFollowValue). Each reader checks
 * the text and sets or appends to the one PlanArguments being built. The first failure ends
 * parsing with a message that names the option and quotes the bad value.
 */
#include "PlanArguments.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "CalcArguments.h"
#include "engine/PlanOutcome.h"
#include "engine/WhatIfFields.h"
#include "platform/NumberFormat.h"

namespace paylode {

namespace {

// Empty parts are kept and there is always at least one: "" gives {""} and "2::2026-12" gives
// {"2", "", "2026-12"}, so a missing part shows up as an empty string.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// Both the YYYY-MM form and IsWhatIfMonth must accept the month; either failing gives nothing.
std::optional<YearMonth> WhatIfMonth(const std::string& text) {
    const std::optional<YearMonth> month = ParseIsoMonth(text);
    return month && IsWhatIfMonth(*month) ? month : std::nullopt;
}

// --promo N:RATE:YYYY-MM, the debt's row in entry order, its promotional rate and the last month.
Result TakePromo(const std::string& value, PlanArguments& plan) {
    const std::vector<std::string> parts = Split(value, ':');
    // At most six digits keeps std::stoi within int, so it cannot throw; a sign, a space or a
    // decimal point makes the part not a debt number.
    const bool debtNumber =
        parts.size() == 3 && !parts[0].empty() && parts[0].size() <= 6 &&
        std::all_of(parts[0].begin(), parts[0].end(), [](char c) { return c >= '0' && c <= '9'; });
    // A part that is not a number becomes 0, so the one check `debt < 1` below catches it together
    // with "0".
    const int debt = debtNumber ? std::stoi(parts[0]) : 0;
    const std::optional<YearMonth> until = parts.size() == 3 ? WhatIfMonth(parts[2]) : std::nullopt;
    // A value without exactly three parts also ends here, since `until` is then empty.
    if (debt < 1 || !until) {
        return Result::Failure(
            "--promo takes DEBT:RATE:YYYY-MM, the debt's row in the list, such as 2:0:2026-12, not '" +
            value + "'");
    }
    // The rate is checked only once the debt number and month are good, so a malformed value is
    // reported as such before any complaint about its rate.
    const ResultOf<WhatIfField> rate = CheckPromoRate(parts[1]);
    if (rate.Failed()) {
        return Result::Failure("--promo " + value + ": " + rate.Error());
    }
    // A second --promo for the same debt is refused instead of replacing the first.
    if (std::any_of(plan.promos.begin(), plan.promos.end(),
                    [debt](const DebtPromoArgument& promo) { return promo.debt == debt; })) {
        return Result::Failure("--promo is given twice for debt " + parts[0]);
    }
    plan.promos.push_back(DebtPromoArgument{debt, PromoPeriod{AnnualRate(rate.Value().value), *until}});
    return Result::Ok();
}

// --lump YYYY-MM:AMOUNT
Result TakeOneOff(const std::string& value, PlanArguments& plan) {
    // Only the first colon splits the value; in "2026-04:1:5" the text "1:5" goes to the amount
    // check.
    const std::size_t colon = value.find(':');
    const std::optional<YearMonth> month =
        colon == std::string::npos ? std::nullopt : WhatIfMonth(value.substr(0, colon));
    if (!month) {
        return Result::Failure("--lump takes YYYY-MM:AMOUNT, such as 2026-04:1500, not '" + value + "'");
    }
    const ResultOf<WhatIfField> amount = CheckOneOffAmount(value.substr(colon + 1));
    if (amount.Failed()) {
        return Result::Failure("--lump " + value + ": " + amount.Error());
    }
    // Several --lump values are all kept, even for the same month.
    plan.oneOffs.push_back(OneOffPayment{*month, amount.Value().value, {}});
    return Result::Ok();
}

// A whole number from `low` to `high`, nothing else.
std::optional<int> WholeNumberIn(const std::string& text, int low, int high) {
    // Six digits at most means std::stoi never overflows; 999999 is the largest value it can see.
    if (text.empty() || text.size() > 6 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const int number = std::stoi(text);
    return number >= low && number <= high ? std::optional<int>(number) : std::nullopt;
}

// --due N:DAY, the debt's row in entry order and the day of the month its payment is due.
Result TakeDueDay(const std::string& value, PlanArguments& plan) {
    const std::vector<std::string> parts = Split(value, ':');
    // The debt row only has to be a whole number here; ApplyDueDays in the plan command refuses a
    // row beyond the list.
    const std::optional<int> debt = parts.size() == 2 ? WholeNumberIn(parts[0], 1, 999999) : std::nullopt;
    // Days stop at 28, so every month of the year has the due day.
    const std::optional<int> day = parts.size() == 2 ? WholeNumberIn(parts[1], 1, 28) : std::nullopt;
    if (!debt || !day) {
        return Result::Failure(
            "--due takes DEBT:DAY, the debt's row in the list and a day from 1 to 28, such as "
            "2:15, not '" +
            value + "'");
    }
    // Repeated --due values for one debt are all kept and applied in the order given.
    plan.dueDays.push_back(DueDayArgument{*debt, *day});
    return Result::Ok();
}

// The options of following a plan, each with its value.
Result TakeFollowValue(const std::string& option, const std::string& value, PlanArguments& plan) {
    if (option == "--journal") {
        plan.journal = value;
    } else if (option == "--ics") {
        plan.ics = value;
    } else if (option == "--ics-months") {
        // 0 is let through, for the whole plan, even though the lower bound of the counted range
        // is 1.
        const std::optional<int> months = WholeNumberIn(value, 0, kMaxPlanMonths);
        if (!months) {
            return Result::Failure("--ics-months takes a number of months from 1 to " +
                                   std::to_string(kMaxPlanMonths) + ", or 0 for the whole plan, not '" +
                                   value + "'");
        }
        plan.icsMonths = *months;
    } else {
        // Only --due gets here, since TakesFollowValue admits just these four options.
        return TakeDueDay(value, plan);
    }
    return Result::Ok();
}

bool TakesFollowValue(const std::string& arg) {
    return arg == "--journal" || arg == "--ics" || arg == "--ics-months" || arg == "--due";
}

// Takes the value of an option that has one into `plan`; says what is wrong with it otherwise.
Result TakeValue(const std::string& option, const std::string& value, PlanArguments& plan) {
    // These options do not set settingsGiven, so --journal or --ics alone still follow a list's
    // saved plan; an empty value is refused only for them.
    if (TakesFollowValue(option)) {
        if (value.empty()) {
            return Result::Failure(option + " needs a value");
        }
        return TakeFollowValue(option, value, plan);
    }
    // Every other valued option counts as a setting, and is marked before its value is checked; a
    // bad value ends parsing anyway.
    plan.settingsGiven = true;
    if (option == "--order") {
        const std::optional<PayoffOrder> order = PayoffOrderFromKey(value);
        // "all" is tested first, so whatever PayoffOrderFromKey makes of it does not matter; a key
        // that yields PayoffOrder::Minimums is refused like an unknown one.
        if (value == "all") {
            plan.orders.assign(kPayoffOrders.begin(), kPayoffOrders.end());
        } else if (order && *order != PayoffOrder::Minimums) {
            plan.orders = {*order};
        } else {
            return Result::Failure("--order takes highest-rate, lowest-balance, entry or all, not '" + value +
                                   "'");
        }
    } else if (option == "--extra") {
        const std::optional<double> extra = ReadPlanExtra(value);
        if (!extra) {
            return Result::Failure("--extra takes an amount of 0 or more, such as 100 or $1,250.50, not '" +
                                   value + "'");
        }
        plan.extra = *extra;
    } else if (option == "--promo") {
        return TakePromo(value, plan);
    } else if (option == "--lump") {
        return TakeOneOff(value, plan);
    } else if (option == "--target") {
        // A later --target replaces an earlier one.
        plan.target = WhatIfMonth(value);
        if (!plan.target) {
            return Result::Failure("--target takes a month as YYYY-MM, such as 2028-12, not '" + value + "'");
        }
    } else if (const std::optional<YearMonth> start = ParseIsoMonth(value)) {
        plan.start = *start;
    } else {
        return Result::Failure("--start takes a month as YYYY-MM, such as 2026-03, not '" + value + "'");
    }
    return Result::Ok();
}

bool TakesValue(const std::string& arg) {
    // --json and --xlsx are absent here, since ParsePlanArguments handles them before asking
    // TakesValue.
    for (const char* option : {"--order", "--extra", "--start", "--promo", "--lump", "--target"}) {
        if (arg == option) {
            return true;
        }
    }
    return TakesFollowValue(arg);
}

}  // namespace

std::string PlanUsage() {
    return "\n"
           "Debt-free plan:\n"
           "       paylode-calc --plan [--order highest-rate|lowest-balance|entry|all] [--extra TEXT]\n"
           "                    [--start YYYY-MM] [--promo N:RATE:YYYY-MM]... [--lump YYYY-MM:AMOUNT]...\n"
           "                    [--target YYYY-MM] [--json] [--xlsx OUT.xlsx] [--journal FILE.csv]\n"
           "                    [--ics OUT.ics [--ics-months N] [--due N:DAY]...] FILE\n"
           "\n"
           "Plans the way out of debt with one budget a month: all minimum payments plus the extra\n"
           "amount, the money left after the minimums going to one debt after the other in the order\n"
           "chosen (all three orders when --order is all, the default), each compared with paying the\n"
           "minimums alone. --extra is an amount as the main window takes it (\"$1,250.50\", \"1,250\");\n"
           "--start is the month of the first payment (the next month otherwise). The text shows the\n"
           "comparison and the debts in the order they are paid off; --json adds every month.\n"
           "What-ifs, on top of those saved in a list file FILE:\n"
           "  --promo   debt N of the list (in the order entered) at RATE (0 for 0 %) until the month\n"
           "            YYYY-MM inclusive, then at its own rate again\n"
           "  --lump    AMOUNT paid once in the month YYYY-MM, on top of the monthly budget\n"
           "  --target  the month to be debt-free by: the extra amount each order needs, to the cent\n"
           "            (\"targetExtra\" in the JSON, null where no amount will do)\n"
           "  --xlsx    the plan written to a spreadsheet workbook as well: the comparison, the\n"
           "            payoff order and every month of the best plan (or of the order asked for),\n"
           "            and the what-ifs\n"
           "Following a plan:\n"
           "  --journal  statement balances, a CSV or tab-separated FILE.csv whose header names the\n"
           "             columns month,debt,balance[,payment] in any order (debt: the row in the list\n"
           "             or the creditor); the plan asked for (with --order all, the best one) is the\n"
           "             plan followed, and the JSON gains \"progress\": asOf, startTotal, actualTotal,\n"
           "             plannedTotal, paidOff, monthsAhead and \"replan\", the plan from the month after\n"
           "             asOf with the same budget. A list file's own followed plan and journal are\n"
           "             used when no plan options are given.\n"
           "  --ics      the followed plan's payments written to the calendar file OUT.ics: one event\n"
           "             per debt and month on its due day with a reminder three days before, for the\n"
           "             next --ics-months N months (24; 0 for the whole plan)\n"
           "  --due      debt N of the list is due on DAY (1 to 28) of each month (the 1st otherwise)\n"
           "Exit status: 0 planned, 1 a plan is not finished within 1000 months, 2 bad input.\n";
}

// localtime_r gives the machine's local calendar month, which is then moved one month on with
// YearMonth::Plus.
YearMonth NextCalendarMonth() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return YearMonth{local.tm_year + 1900, local.tm_mon + 1}.Plus(1);
}

// thisMonth is set one month before nextMonth, the current month, from which the calendar file of
// --ics is counted.
ResultOf<CalcArguments> ParsePlanArguments(const std::vector<std::string>& args, YearMonth nextMonth) {
    CalcArguments arguments;
    PlanArguments plan;
    plan.start = nextMonth;
    plan.thisMonth = nextMonth.Plus(-1);
    using Parsed = ResultOf<CalcArguments>;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Help returns at once: arguments after it are not read, and no file is needed.
        if (arg == "--help" || arg == "-h") {
            arguments.help = true;
            return arguments;
        }
        // --plan is skipped wherever it stands in the line.
        if (arg == "--plan") {
            continue;
        }
        if (arg == "--json") {
            plan.json = true;
        } else if (arg == "--xlsx") {
            // --xlsx is outside TakesValue, so it checks for a missing or empty file name itself.
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                return Parsed::Failure("--xlsx needs a file name");
            }
            plan.xlsx = args[++i];
        } else if (TakesValue(arg)) {
            if (i + 1 >= args.size()) {
                return Parsed::Failure(arg + " needs a value");
            }
            // The next argument is taken as the value even when it starts with "--": "--extra
            // --json" fails as a bad amount instead of setting the JSON flag.
            if (const Result taken = TakeValue(arg, args[++i], plan); taken.Failed()) {
                return Parsed::Failure(taken.Error());
            }
        } else if (arg.size() > 1 && arg[0] == '-') {
            return Parsed::Failure("unknown option '" + arg + "' with --plan");
        } else if (!arguments.file.empty()) {
            return Parsed::Failure("only one debt list file, please");
        } else {
            arguments.file = arg;
        }
    }
    if (arguments.file.empty()) {
        return Parsed::Failure("no debt list file given");
    }
    // The plan is copied in only once a file is known, so each failure above returns without it.
    arguments.plan = plan;
    return arguments;
}

}  // namespace paylode
