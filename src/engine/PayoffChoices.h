#pragma once

#include <string>

#include "PayoffChoice.h"
#include "platform/NumberFormat.h"

namespace paylode {

// What a calculation is asked for, taken as one value when it starts: the results window's
// choices, or the calculator's arguments.
struct PayoffChoices {
    PayoffChoice SelectedOption = PayoffOrder::HighestRate;
    // "Rollover Method" rather than "I don't want to accelerate payments".
    bool RolloverChosen = true;
    // Added to each debt's payment once it starts: the leading number of the amount typed.
    double AdditionalAmount = 0;
    // How the tables that show the outcome write amounts.
    std::string MoneyFormat = std::string(kMoneyFormat);
};

}  // namespace paylode
