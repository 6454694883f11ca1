#include "PlanArguments.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "CalcArguments.h"
#include "engine/DebtRowText.h"
#include "engine/PlanOutcome.h"
#include "engine/WhatIfFields.h"
#include "platform/NumberFormat.h"

namespace paylode {

namespace {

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

std::optional<YearMonth> WhatIfMonth(const std::string& text) {
    const std::optional<YearMonth> month = ParseIsoMonth(text);
    return month && IsWhatIfMonth(*month) ? month : std::nullopt;
}

// --promo N:RATE:YYYY-MM, the debt's row in entry order, its promotional rate and the last month.
Result TakePromo(const std::string& value, PlanArguments& plan) {
    const std::vector<std::string> parts = Split(value, ':');
    const bool debtNumber =
        parts.size() == 3 && !parts[0].empty() && parts[0].size() <= 6 &&
        std::all_of(parts[0].begin(), parts[0].end(), [](char c) { return c >= '0' && c <= '9'; });
    const int debt = debtNumber ? std::stoi(parts[0]) : 0;
    const std::optional<YearMonth> until = parts.size() == 3 ? WhatIfMonth(parts[2]) : std::nullopt;
    if (debt < 1 || !until) {
        return Result::Failure(
            "--promo takes DEBT:RATE:YYYY-MM, the debt's row in the list, such as 2:0:2026-12, not '" +
            value + "'");
    }
    const ResultOf<RateField> rate = CheckPromoRate(parts[1]);
    if (rate.Failed()) {
        return Result::Failure("--promo " + value + ": " + rate.Error());
    }
    if (std::any_of(plan.promos.begin(), plan.promos.end(),
                    [debt](const DebtPromoArgument& promo) { return promo.debt == debt; })) {
        return Result::Failure("--promo is given twice for debt " + parts[0]);
    }
    plan.promos.push_back(DebtPromoArgument{debt, PromoPeriod{rate.Value().rate, *until}});
    return Result::Ok();
}

// --lump YYYY-MM:AMOUNT[:yearly]
Result TakeOneOff(const std::string& value, PlanArguments& plan) {
    const std::vector<std::string> parts = Split(value, ':');
    const std::optional<YearMonth> month = parts.size() >= 2 ? WhatIfMonth(parts[0]) : std::nullopt;
    const bool yearly = parts.size() == 3 && parts[2] == "yearly";
    if (!month || parts.size() > 3 || (parts.size() == 3 && !yearly)) {
        return Result::Failure(
            "--lump takes YYYY-MM:AMOUNT or YYYY-MM:AMOUNT:yearly, such as 2026-04:1500, not '" + value +
            "'");
    }
    const ResultOf<WhatIfField> amount = CheckOneOffAmount(parts[1]);
    if (amount.Failed()) {
        return Result::Failure("--lump " + value + ": " + amount.Error());
    }
    plan.oneOffs.push_back(OneOffPayment{*month, amount.Value().value, {}, yearly});
    return Result::Ok();
}

// A debt's row in the list as an option gives it: digits only, from 1; 0 otherwise.
int DebtRow(const std::string& text) {
    const bool digits = !text.empty() && text.size() <= 6 &&
                        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits ? std::stoi(text) : 0;
}

// An amount of money of 0 or more ("25", "$1,250.50").
std::optional<double> MoneyOfZeroOrMore(const std::string& text) {
    const std::optional<double> amount = NumericValue(text);
    if (!amount || !std::isfinite(*amount) || !(*amount >= 0) || *amount > kMaxAmount) {
        return std::nullopt;
    }
    return CellAmount(FormatNumber(*amount, kListMoneyFormat));
}

template <typename Term>
bool GivenFor(const std::vector<DebtTermArgument<Term>>& terms, int debt) {
    return std::any_of(terms.begin(), terms.end(), [debt](const auto& term) { return term.debt == debt; });
}

// --min N:percent:P:FLOOR or N:interest:P:FLOOR
Result TakeMinimum(const std::string& value, PlanArguments& plan) {
    const std::vector<std::string> parts = Split(value, ':');
    const int debt = parts.size() == 4 ? DebtRow(parts[0]) : 0;
    if (debt < 1 || (parts[1] != "percent" && parts[1] != "interest")) {
        return Result::Failure(
            "--min takes DEBT:percent:P:FLOOR or DEBT:interest:P:FLOOR, the debt's row in the list, such as "
            "1:percent:3:25, not '" +
            value + "'");
    }
    const std::optional<double> percent = NumericValue(parts[2]);
    if (!percent || !(*percent >= 0 && *percent <= 100)) {
        return Result::Failure("--min " + value + ": the percentage P must be a number from 0 to 100, not '" +
                               parts[2] + "'");
    }
    const std::optional<double> floor = MoneyOfZeroOrMore(parts[3]);
    if (!floor) {
        return Result::Failure("--min " + value + ": the FLOOR must be an amount of 0 or more, not '" +
                               parts[3] + "'");
    }
    if (!(*floor > 0) && !(*percent > 0)) {
        return Result::Failure("--min " + value + ": the percentage P or the FLOOR must be more than 0");
    }
    if (GivenFor(plan.minimums, debt)) {
        return Result::Failure("--min is given twice for debt " + parts[0]);
    }
    const MinimumRule::Kind kind =
        parts[1] == "percent" ? MinimumRule::Kind::PercentOfBalance : MinimumRule::Kind::InterestPlusPercent;
    plan.minimums.push_back({debt, MinimumRule{kind, *percent, *floor}});
    return Result::Ok();
}

// --step N:RATE:YYYY-MM[:deferred]
Result TakeStep(const std::string& value, PlanArguments& plan) {
    const std::vector<std::string> parts = Split(value, ':');
    const int debt = parts.size() == 3 || parts.size() == 4 ? DebtRow(parts[0]) : 0;
    const std::optional<YearMonth> until = debt > 0 ? WhatIfMonth(parts[2]) : std::nullopt;
    const bool deferred = parts.size() == 4 && parts[3] == "deferred";
    if (debt < 1 || !until || (parts.size() == 4 && !deferred)) {
        return Result::Failure(
            "--step takes DEBT:RATE:YYYY-MM or DEBT:RATE:YYYY-MM:deferred, the debt's row in the list, such "
            "as "
            "2:0:2027-06:deferred, not '" +
            value + "'");
    }
    const ResultOf<RateField> rate = CheckPromoRate(parts[1]);
    if (rate.Failed()) {
        return Result::Failure("--step " + value + ": " + rate.Error());
    }
    if (deferred && rate.Value().rate.Fraction() != 0) {
        return Result::Failure(
            "--step " + value +
            ": a step with deferred interest charges nothing while it lasts: its RATE must be 0");
    }
    const bool later = std::all_of(plan.steps.begin(), plan.steps.end(), [&](const auto& step) {
        return step.debt != debt || step.term.until < *until;
    });
    if (!later) {
        return Result::Failure("--step " + value + ": the steps of debt " + parts[0] +
                               " must be given in the order they end, each after the one before");
    }
    plan.steps.push_back({debt, RateStep{rate.Value().rate, *until, deferred}});
    return Result::Ok();
}

// --fee N:AMOUNT:MM
Result TakeFee(const std::string& value, PlanArguments& plan) {
    const std::vector<std::string> parts = Split(value, ':');
    const int debt = parts.size() == 3 ? DebtRow(parts[0]) : 0;
    const int month = debt > 0 && parts[2].size() <= 2 ? DebtRow(parts[2]) : 0;
    if (debt < 1) {
        return Result::Failure(
            "--fee takes DEBT:AMOUNT:MM, the debt's row in the list, such as 1:95:07, not '" + value + "'");
    }
    const std::optional<double> amount = MoneyOfZeroOrMore(parts[1]);
    if (!amount) {
        return Result::Failure("--fee " + value + ": the AMOUNT must be an amount of 0 or more, not '" +
                               parts[1] + "'");
    }
    if (month < 1 || month > 12) {
        return Result::Failure("--fee " + value + ": the month MM must be from 01 to 12, not '" + parts[2] +
                               "'");
    }
    if (GivenFor(plan.fees, debt)) {
        return Result::Failure("--fee is given twice for debt " + parts[0]);
    }
    plan.fees.push_back({debt, AnnualFee{*amount, month}});
    return Result::Ok();
}

// --extra-from YYYY-MM:AMOUNT
Result TakeBudgetChange(const std::string& value, PlanArguments& plan) {
    const std::size_t colon = value.find(':');
    const std::optional<YearMonth> month =
        colon == std::string::npos ? std::nullopt : WhatIfMonth(value.substr(0, colon));
    if (!month) {
        return Result::Failure("--extra-from takes YYYY-MM:AMOUNT, such as 2027-09:300, not '" + value + "'");
    }
    const std::optional<double> extra = ReadPlanExtra(value.substr(colon + 1));
    if (!extra) {
        return Result::Failure("--extra-from " + value +
                               ": the AMOUNT must be an amount of 0 or more, not '" +
                               value.substr(colon + 1) + "'");
    }
    const auto same = std::find_if(plan.budgetChanges.begin(), plan.budgetChanges.end(),
                                   [&](const BudgetChange& change) { return change.month == *month; });
    if (same != plan.budgetChanges.end()) {
        return Result::Failure("--extra-from is given twice for " + IsoMonthText(*month));
    }
    const auto after = std::find_if(plan.budgetChanges.begin(), plan.budgetChanges.end(),
                                    [&](const BudgetChange& change) { return *month < change.month; });
    plan.budgetChanges.insert(after, BudgetChange{*month, *extra});
    return Result::Ok();
}

// --custom 3,1,2: every debt's row once, in the order to pay them off.
Result TakeCustomOrder(const std::string& value, PlanArguments& plan) {
    std::vector<int> rows;
    for (const std::string& part : Split(value, ',')) {
        const int row = DebtRow(part);
        if (row < 1) {
            return Result::Failure(
                "--custom takes the debts' rows in the order to pay them off, such as 3,1,2, "
                "not '" +
                value + "'");
        }
        if (std::find(rows.begin(), rows.end(), row) != rows.end()) {
            return Result::Failure("--custom " + value + ": debt " + part + " is named twice");
        }
        rows.push_back(row);
    }
    plan.customOrder = std::move(rows);
    return Result::Ok();
}

// A whole number from `low` to `high`, nothing else.
std::optional<int> WholeNumberIn(const std::string& text, int low, int high) {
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
    const std::optional<int> debt = parts.size() == 2 ? WholeNumberIn(parts[0], 1, 999999) : std::nullopt;
    const std::optional<int> day = parts.size() == 2 ? WholeNumberIn(parts[1], 1, 28) : std::nullopt;
    if (!debt || !day) {
        return Result::Failure(
            "--due takes DEBT:DAY, the debt's row in the list and a day from 1 to 28, such as "
            "2:15, not '" +
            value + "'");
    }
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
        const std::optional<int> months = WholeNumberIn(value, 0, kMaxPlanMonths);
        if (!months) {
            return Result::Failure("--ics-months takes a number of months from 1 to " +
                                   std::to_string(kMaxPlanMonths) + ", or 0 for the whole plan, not '" +
                                   value + "'");
        }
        plan.icsMonths = *months;
    } else {
        return TakeDueDay(value, plan);
    }
    return Result::Ok();
}

bool TakesFollowValue(const std::string& arg) {
    return arg == "--journal" || arg == "--ics" || arg == "--ics-months" || arg == "--due";
}

// Takes the value of an option that has one into `plan`; says what is wrong with it otherwise.
Result TakeValue(const std::string& option, const std::string& value, PlanArguments& plan) {
    if (TakesFollowValue(option)) {
        if (value.empty()) {
            return Result::Failure(option + " needs a value");
        }
        return TakeFollowValue(option, value, plan);
    }
    plan.settingsGiven = true;
    if (option == "--order") {
        const std::optional<PayoffOrder> order = PayoffOrderFromKey(value);
        if (value == "all") {
            plan.orders.assign(kNamedOrders.begin(), kNamedOrders.end());
            plan.allOrders = true;
        } else if (order && *order != PayoffOrder::Minimums) {
            plan.orders = {*order};
            plan.allOrders = false;
        } else {
            return Result::Failure(
                "--order takes highest-rate, lowest-balance, entry, highest-interest, cash-flow, custom or "
                "all, "
                "not '" +
                value + "'");
        }
    } else if (option == "--extra") {
        const std::optional<double> extra = ReadPlanExtra(value);
        if (!extra) {
            return Result::Failure("--extra takes an amount of 0 or more, such as 100 or $1,250.50, not '" +
                                   value + "'");
        }
        plan.extra = *extra;
        plan.extraGiven = true;
    } else if (option == "--promo") {
        return TakePromo(value, plan);
    } else if (option == "--lump") {
        return TakeOneOff(value, plan);
    } else if (option == "--min") {
        return TakeMinimum(value, plan);
    } else if (option == "--step") {
        return TakeStep(value, plan);
    } else if (option == "--fee") {
        return TakeFee(value, plan);
    } else if (option == "--extra-from") {
        return TakeBudgetChange(value, plan);
    } else if (option == "--custom") {
        return TakeCustomOrder(value, plan);
    } else if (option == "--target") {
        plan.target = WhatIfMonth(value);
        if (!plan.target) {
            return Result::Failure("--target takes a month as YYYY-MM, such as 2028-12, not '" + value + "'");
        }
    } else if (const std::optional<YearMonth> start = ParseIsoMonth(value)) {
        plan.start = *start;
        plan.startGiven = true;
    } else {
        return Result::Failure("--start takes a month as YYYY-MM, such as 2026-03, not '" + value + "'");
    }
    return Result::Ok();
}

bool TakesValue(const std::string& arg) {
    for (const char* option : {"--order", "--extra", "--start", "--promo", "--lump", "--target", "--min",
                               "--step", "--fee", "--extra-from", "--custom"}) {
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
           "       paylode-calc --plan [--order highest-rate|lowest-balance|entry|highest-interest|\n"
           "                    cash-flow|custom|all] [--custom N,N,...] [--extra TEXT] [--start YYYY-MM]\n"
           "                    [--promo N:RATE:YYYY-MM]... [--step N:RATE:YYYY-MM[:deferred]]...\n"
           "                    [--min N:percent:P:FLOOR | --min N:interest:P:FLOOR]... [--fee "
           "N:AMOUNT:MM]...\n"
           "                    [--extra-from YYYY-MM:AMOUNT]... [--lump YYYY-MM:AMOUNT[:yearly]]...\n"
           "                    [--target YYYY-MM] [--json] [--xlsx OUT.xlsx] [--save-list OUT.pyl]\n"
           "                    [--journal FILE.csv] [--ics OUT.ics [--ics-months N] [--due N:DAY]...] FILE\n"
           "\n"
           "Plans the way out of debt with one budget a month: all minimum payments plus the extra\n"
           "amount, the money left after the minimums going to one debt after the other in the order\n"
           "chosen (every order when --order is all, the default: the five named ones, and custom when\n"
           "the debts have an order of their own), each compared with paying the minimums alone.\n"
           "--extra is an amount as the main window takes it (\"$1,250.50\", \"1,250\"); --start is the\n"
           "month of the first payment (the next month otherwise). The text shows the comparison and\n"
           "the debts in the order they are paid off; --json adds every month.\n"
           "What-ifs, on top of those saved in a list file FILE; N is a debt's row in the list (in the\n"
           "order entered), and a RATE typed with a percent sign (\"0.9%\") is a percentage whatever\n"
           "its size:\n"
           "  --promo   debt N at RATE (0 for 0 %) until the month YYYY-MM inclusive, then at its own\n"
           "            rate again: one plain rate step\n"
           "  --step    debt N at RATE until YYYY-MM inclusive, steps given in the order they end;\n"
           "            after the last one its own rate. A deferred step (RATE 0) keeps the interest\n"
           "            its own rate would charge and charges it all in the month after it, unless the\n"
           "            debt is paid off by then\n"
           "  --min     debt N's minimum: the greater of FLOOR and P % of the balance (percent), or of\n"
           "            FLOOR and the month's interest and fees plus P % of the balance (interest)\n"
           "  --fee     AMOUNT added to debt N at the start of the month MM (01 to 12) every year\n"
           "  --extra-from  the extra amount a month is AMOUNT from the month YYYY-MM on\n"
           "  --lump    AMOUNT paid once in the month YYYY-MM, on top of the monthly budget; with\n"
           "            :yearly, every 12 months after it too\n"
           "  --custom  the debts' own order, every row once (\"3,1,2\"): the plan \"custom\"\n"
           "  --target  the month to be debt-free by: the extra amount each order shown needs, to the\n"
           "            cent (\"targetExtra\" in the JSON, null where no amount will do)\n"
           "  --xlsx    the plan written to a spreadsheet workbook as well: the comparison, the\n"
           "            payoff order and every month of the best plan (or of the order asked for),\n"
           "            the what-ifs, and the debts' terms when they have any\n"
           "  --save-list  the debts written to a list file with these terms and what-ifs, the extra\n"
           "            amount, the start and the one order asked for, as the plan window's Save keeps\n"
           "            them, instead of the plan; the list file then plans with them by itself\n"
           "The JSON gives each plan's \"totalFees\", each debt's \"fees\" and \"deferredCharged\", and\n"
           "each month's payment its \"fee\" and \"minimum\" (by the debt's rule, before it is limited\n"
           "to what is owed); \"interest\" includes deferred interest charged.\n"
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

YearMonth NextCalendarMonth() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return YearMonth{local.tm_year + 1900, local.tm_mon + 1}.Plus(1);
}

ResultOf<CalcArguments> ParsePlanArguments(const std::vector<std::string>& args, YearMonth nextMonth) {
    CalcArguments arguments;
    PlanArguments plan;
    plan.start = nextMonth;
    plan.thisMonth = nextMonth.Plus(-1);
    using Parsed = ResultOf<CalcArguments>;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            arguments.help = true;
            return arguments;
        }
        if (arg == "--plan") {
            continue;
        }
        if (arg == "--json") {
            plan.json = true;
        } else if (arg == "--xlsx" || arg == "--save-list") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                return Parsed::Failure(arg + " needs a file name");
            }
            (arg == "--xlsx" ? plan.xlsx : plan.saveList) = args[++i];
        } else if (TakesValue(arg)) {
            if (i + 1 >= args.size()) {
                return Parsed::Failure(arg + " needs a value");
            }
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
    // --promo is a debt's one plain step: a debt takes it or its --step list.
    for (const DebtPromoArgument& promo : plan.promos) {
        if (GivenFor(plan.steps, promo.debt)) {
            return Parsed::Failure("--promo and --step are both given for debt " +
                                   std::to_string(promo.debt) + "; give its promotional rate as a --step");
        }
    }
    if (plan.saveList && (plan.json || plan.xlsx)) {
        return Parsed::Failure("--save-list saves the list instead of planning; leave out --json and --xlsx");
    }
    arguments.plan = plan;
    return arguments;
}

}  // namespace paylode
