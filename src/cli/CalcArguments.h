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
    PayoffChoice option = PayoffOrder::HighInterestFirst;
    bool rollover = true;
    std::string additional = "0";
    bool json = false;
    // The payment schedule instead of the results table.
    bool schedule = false;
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

}  // namespace paylode
