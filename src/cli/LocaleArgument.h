#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/NumberLocale.h"
#include "platform/Result.h"

namespace paylode {

// `--locale NAME` ("de_DE"), taken out of the arguments: the calculator's output is then written
// in that locale's form, and its money arguments are read in that form as well as in its own.
// Nothing when it is not given; a failure for a name no locale has.
ResultOf<std::optional<NumberLocale>> TakeLocaleArgument(std::vector<std::string>& args);

// The values of the money and rate arguments (--additional, --income, --extra, the amount of
// --lump and the rate of --promo) in the program's form, so their readers take them.
void ReadMoneyArgumentsIn(std::vector<std::string>& args, const NumberLocale& numbers);

}  // namespace paylode
