#pragma once

#include <string>

namespace paylode {

// The choices a run reads from the results window while it works.
class PayoffInputs {
public:
    virtual ~PayoffInputs() = default;
    // "Rollover Method" rather than "I don't want to accelerate payments".
    virtual bool RolloverChosen() const = 0;
    // The additional-amount box as typed; it is read as money ("$1,000 a month" is 1000).
    virtual std::string AdditionalAmountText() const = 0;
};

}  // namespace paylode
