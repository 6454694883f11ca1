/*
 * Answers questions about a finished calculation from its refusal and its runs: whether it
 * stopped, what its stop messages are, and which run belongs to one order.
 */
#include "PayoffOutcome.h"

#include <algorithm>

namespace paylode {

bool PayoffOutcome::CalcStopped() const {
    return refusal.has_value() || std::any_of(runs.begin(), runs.end(), [](const PayoffRun& run) {
               return run.stopMessage.has_value();
           });
}

std::vector<std::string> PayoffOutcome::StopMessages() const {
    std::vector<std::string> messages;
    if (refusal) {
        // A refusal happens before any run, so its message goes first.
        messages.push_back(*refusal);
    }
    for (const PayoffRun& run : runs) {
        if (run.stopMessage) {
            messages.push_back(*run.stopMessage);
        }
    }
    return messages;
}

const PayoffRun* PayoffOutcome::RunOf(PayoffOrder order) const {
    const auto run =
        std::find_if(runs.begin(), runs.end(), [order](const PayoffRun& r) { return r.order == order; });
    // The pointer points into runs and is good only while that vector is unchanged.
    return run == runs.end() ? nullptr : &*run;
}

}  // namespace paylode
