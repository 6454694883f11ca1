/*
 * Turns the calculator's command line into a CalcArguments, or a failed result carrying the
 * reason, and supplies the usage text and the one-line refusal printed for bad input. Any "--plan"
 * anywhere hands the whole line to the plan parser, with the next calendar month. Otherwise
 * arguments are read left to right: options with a value take the next argument, flags set fields,
 * and the one argument that is not an option becomes the list file. "--help" returns at once; the
 * file and --json/--schedule checks run only after the loop.
 */
#include "CalcArguments.h"

#include <algorithm>

namespace paylode {

namespace {

// Wraps a reason as a failed result, so each check in the parser refuses in one line.
ResultOf<CalcArguments> Refused(std::string error) {
    return ResultOf<CalcArguments>::Failure(std::move(error));
}

// "best", or the label number of an order ("1" for "Option 1").
std::optional<PayoffChoice> ChoiceNamed(const std::string& value) {
    // "best" is checked first. Any other value must equal an order's label number written as
    // decimal text, so "1" matches but "01" or " 1" give nullopt.
    if (value == "best") {
        return kFindBestOption;
    }
    for (const PayoffOrderInfo& order : PayoffOrders()) {
        if (value == std::to_string(order.labelNumber)) {
            return order.order;
        }
    }
    return std::nullopt;
}

}  // namespace

// PlanUsage() is appended at the end, so the plan's options follow these in the one help text.
std::string CalcUsage() {
    return "Usage: paylode-calc [--option 1|2|3|best] [--no-rollover] [--additional TEXT] [--wide|--json] "
           "FILE\n"
           "       paylode-calc [--option 1|2|3|best] [--no-rollover] [--additional TEXT] --schedule\n"
           "                    [--start YYYY-MM] FILE\n"
           "       paylode-calc --save-list OUT.pyl [--name TEXT] [--income TEXT] FILE\n"
           "       any of these but --save-list may add --xlsx OUT.xlsx and --locale NAME\n"
           "\n"
           "Calculates how the debts of FILE are paid off. FILE holds one debt a line, its fields\n"
           "separated by tabs: creditor, principal, minimum payment, APR, compounding (Daily or\n"
           "Monthly). An APR typed with a percent sign is a percentage whatever its size (\"0.9%\").\n"
           "Blank lines and lines starting with # are skipped. A FILE ending in .pyl is a list file\n"
           "saved by Paylode.\n"
           "\n"
           "  --option 1     Pay High Interest Loans First (the default)\n"
           "  --option 2     Pay Lowest Balances First\n"
           "  --option 3     Calculate in the order entered\n"
           "  --option best  Find The Best Option\n"
           "  --no-rollover  I don't want to accelerate payments (the Rollover Method is on otherwise)\n"
           "  --rollover     The Rollover Method, where a list file's saved options say otherwise\n"
           "  --additional   Additional amount applied to each payment, read as money (\"$1,000\" is 1000)\n"
           "                 A list file FILE brings its saved options (payoff option, rollover,\n"
           "                 percentage of income, amount); these options override them\n"
           "  --wide         Every column of the results table, as the results window has them; the\n"
           "                 text is otherwise a narrow table of the key columns, within 100 columns\n"
           "  --json         Results, records and schedules as JSON\n"
           "  --schedule     The payment schedule of the option (of the best option after --option\n"
           "                 best) instead of the results, tab-separated as the schedule window\n"
           "                 exports it\n"
           "  --start        The month of the schedule's first payment (the next month otherwise)\n"
           "  --xlsx         Write the output to a spreadsheet workbook OUT.xlsx as well: the debts\n"
           "                 and the results, the schedule with --schedule, or the plan with --plan\n"
           "  --save-list    Write the debts to a list file, as Paylode's Save As does, with the list\n"
           "                 name and monthly income of --name and --income. A list file FILE keeps\n"
           "                 its own name, income and saved options unless these say otherwise\n"
           "  --locale       Money and numbers in the form of locale NAME, such as de_DE\n"
           "                 (\"1.234,56 €\"): the text output, the workbook's currency, and the\n"
           "                 amounts and rates given, which may be written either way; JSON and list\n"
           "                 files keep the program's own form\n"
           "\n"
           "Exit status: 0 calculated, 1 stopped at the payment limit, 2 bad input or arguments.\n" +
           PlanUsage();
}

std::string RefusalLine(const std::string& reason) {
    // A reason already ending in '.' or '!' gets only a space before the hint; any other, an empty
    // one included, gets ". ". For example "unknown option '-x'" becomes "paylode-calc: unknown
    // option '-x'. Try 'paylode-calc --help'." and a newline.
    const bool ended = !reason.empty() && (reason.back() == '.' || reason.back() == '!');
    return "paylode-calc: " + reason + (ended ? " " : ". ") + "Try 'paylode-calc --help'.\n";
}

ResultOf<CalcArguments> ParseCalcArguments(const std::vector<std::string>& args) {
    // Checked before anything else: "--plan" anywhere, even after "--help" or as the value of
    // --name, sends every argument to ParsePlanArguments, and none of the rules below apply.
    if (std::find(args.begin(), args.end(), "--plan") != args.end()) {
        return ParsePlanArguments(args, NextCalendarMonth());
    }
    CalcArguments parsed;
    bool haveFile = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Returns before the file check, so "--help" alone is accepted; arguments after it are
        // never looked at, while a bad argument before it has already been refused.
        if (arg == "--help" || arg == "-h") {
            parsed.help = true;
            return parsed;
        }
        // These four take the next argument whatever it is, even one starting with '-': "--name
        // --json" sets the name to "--json".
        if (arg == "--save-list" || arg == "--name" || arg == "--income" || arg == "--xlsx") {
            if (i + 1 >= args.size()) {
                return Refused(arg + " needs a value");
            }
            // Picks the field to fill by reference; income is the last branch, reached only by
            // "--income". A repeated option overwrites the earlier value.
            std::optional<std::string>& field = arg == "--save-list" ? parsed.saveList
                                                : arg == "--name"    ? parsed.name
                                                : arg == "--xlsx"    ? parsed.xlsx
                                                                     : parsed.income;
            field = args[++i];
            // Only the two file names must be non-empty; an empty --name or --income is kept.
            if ((arg == "--save-list" || arg == "--xlsx") && field->empty()) {
                return Refused(arg + " needs a file name, not an empty one");
            }
            continue;
        }
        if (arg == "--option" || arg == "--additional" || arg == "--start") {
            if (i + 1 >= args.size()) {
                return Refused(arg + " needs a value");
            }
            // The ++i consumes the value, so the loop does not read it again as an argument.
            const std::string& value = args[++i];
            if (arg == "--additional") {
                // Kept as unparsed text; given.additional marks that it overrides a list file's
                // saved amount.
                parsed.additional = value;
                parsed.given.additional = true;
            } else if (arg == "--start") {
                // A value ParseIsoMonth rejects leaves start empty, which is refused here rather
                // than falling back to the next month.
                parsed.start = ParseIsoMonth(value);
                if (!parsed.start) {
                    return Refused("--start takes a month as YYYY-MM, such as 2027-04, not '" + value + "'");
                }
            } else if (const std::optional<PayoffChoice> choice = ChoiceNamed(value)) {
                // Reached only for "--option", since the other two names are handled above.
                parsed.option = *choice;
                parsed.given.option = true;
            } else {
                return Refused("--option takes 1, 2, 3 or best, not '" + value + "'");
            }
        } else if (arg == "--no-rollover" || arg == "--rollover") {
            // The later of --rollover and --no-rollover wins; given.rollover marks the choice as
            // explicit.
            parsed.rollover = arg == "--rollover";
            parsed.given.rollover = true;
        } else if (arg == "--wide") {
            parsed.wide = true;
        } else if (arg == "--json") {
            parsed.json = true;
        } else if (arg == "--schedule") {
            parsed.schedule = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return Refused("unknown option '" + arg + "'");
        } else if (haveFile) {
            return Refused("only one debt list file, please");
        } else {
            parsed.file = arg;
            haveFile = true;
        }
    }
    // Checked after the loop, so the file may stand anywhere among the options.
    if (!haveFile) {
        return Refused("no debt list file given");
    }
    // Checked once everything is read, so the order of --json and --schedule does not matter.
    // --wide with --json is not refused.
    if (parsed.json && parsed.schedule) {
        return Refused("--json already holds every schedule; leave out --schedule");
    }
    return parsed;
}

}  // namespace paylode
