#pragma once

#include <string>
#include <string_view>

#include "engine/PlanWhatIfs.h"
#include "platform/Result.h"

namespace paylode {

// The member "plansettings.tmp" of a list file: the debt-free plan window's own settings as one
// table saved whole, a header row and then one row for each setting that was chosen:
//   Setting  Value
//   extra    200.00         the extra amount a month
//   order    highest-rate   the order shown (the calculator's name of it); "plan-order" for an
//                           order an earlier release does not know, which it passes over
//   start    2027-04        the month of the first payment
// A setting this program does not know is passed over, so that a later one may add settings.
class PlanSettingsFile {
public:
    static std::string Member(const PlanSettings& settings);

    // On a failure `settings` is unchanged and the description says what is wrong.
    [[nodiscard]] static Result Read(std::string_view member, PlanSettings& settings);
};

}  // namespace paylode
