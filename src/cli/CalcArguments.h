#pragma once

#include <optional>
#include <string>
#include <vector>

#include "PlanArguments.h"
#include "engine/PayoffChoice.h"
#include "platform/Result.h"

namespace paylode {

// What the calculator was asked to do.
struct CalcArguments {
    PayoffChoice option = PayoffOrder::HighestRate;
    bool rollover = true;
    std::string additional = "0";
    // Which of the three were given: a list file's saved options stand in for the others.
    struct Given {
        bool option = false;
        bool rollover = false;
        bool additional = false;
    } given;
    bool json = false;
    // Every column of the results table (the text is then wider than a terminal), not the narrow
    // table of its key columns.
    bool wide = false;
    // The payment schedule instead of the results table.
    bool schedule = false;
    // The calendar month of the schedule's first payment; the month after this one unless given.
    std::optional<YearMonth> start;
    bool help = false;
    std::string file;
    // --save-list: write the list to this list file instead of calculating. The name and income
    // of --name and --income; without them a list file's own (none for a text list).
    std::optional<std::string> saveList;
    std::optional<std::string> name;
    std::optional<std::string> income;
    // --xlsx: the output written to this spreadsheet workbook as well (results and debts, the
    // schedule with --schedule, or the plan's sheets with --plan).
    std::optional<std::string> xlsx;
    // --plan: the debt-free plan instead of the results table.
    std::optional<PlanArguments> plan;
};

// The arguments, or why they cannot be used.
ResultOf<CalcArguments> ParseCalcArguments(const std::vector<std::string>& args);
std::string CalcUsage();
// The one line a refused command line prints: what is wrong, and where to read how it goes.
std::string RefusalLine(const std::string& reason);

}  // namespace paylode
