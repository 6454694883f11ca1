#pragma once

#include <optional>
#include <string>
#include <vector>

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
    // --save-list: write the list to this list file instead of calculating, with its name and income.
    std::string saveList;
    std::string name;
    std::string income;
};

// The arguments, or why they cannot be used.
ResultOf<CalcArguments> ParseCalcArguments(const std::vector<std::string>& args);
std::string CalcUsage();

}  // namespace paylode
