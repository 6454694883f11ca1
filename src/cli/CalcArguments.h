#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/PayoffOption.h"

namespace paylode {

// What the calculator was asked to do.
struct CalcArguments {
    PayoffOption option = kPayHighInterestFirst;
    bool rollover = true;
    std::string additional = "0";
    bool json = false;
    bool help = false;
    std::string file;
};

// The arguments, or why they cannot be used.
struct ParsedArguments {
    std::optional<CalcArguments> arguments;
    std::string error;
};

ParsedArguments ParseCalcArguments(const std::vector<std::string>& args);
std::string CalcUsage();

}  // namespace paylode
