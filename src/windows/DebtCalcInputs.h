#pragma once

#include <string>

#include "engine/PayoffInputs.h"

class QLineEdit;
class QRadioButton;

namespace paylode {

// The results window's choices as a calculation reads them: whether "Rollover Method" is selected
// and what the additional-amount box holds, read from the controls at the moment they are asked for.
class DebtCalcInputs : public PayoffInputs {
public:
    DebtCalcInputs(const QRadioButton& rollover, const QLineEdit& amount);

    bool RolloverChosen() const override;
    std::string AdditionalAmountText() const override;

private:
    const QRadioButton& rollover_;
    const QLineEdit& amount_;
};

}  // namespace paylode
