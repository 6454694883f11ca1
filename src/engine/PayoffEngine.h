#pragma once

#include <memory>
#include <optional>

#include "PayoffChoices.h"
#include "PayoffOutcome.h"

namespace paylode {

class GridTable;

// The payoff engine as the program keeps it for its whole run. It calculates on request and keeps
// what the payment schedule window reads afterwards, any number of times: the working set of the
// last calculation, the runs of the last "Find The Best Option" and the best option of the last
// comparison. Only a calculation changes them.
class PayoffEngine {
public:
    // RunPayoffOption, keeping its outcome.
    const PayoffOutcome& Calculate(GridTable& debtList, const PayoffChoices& choices);

    // The best order of the last comparison that completed; single options and stopped runs leave
    // it as it was. Nothing before the first comparison.
    std::optional<PayoffOrder> BestOption() const { return bestOption_; }

    // Which schedule belongs to the results window's choice: the working set of the last
    // calculation for one order; for "Find The Best Option", the best option's run of the last
    // comparison (the first order's results are the working set), nothing when it found none.
    const PaymentSchedule* ScheduleFor(PayoffChoice selected) const;

private:
    const PaymentSchedule& WorkingSchedule() const;

    std::shared_ptr<PayoffOutcome> last_;
    std::shared_ptr<PayoffOutcome> lastFindBest_;
    std::optional<PayoffOrder> bestOption_;
};

}  // namespace paylode
