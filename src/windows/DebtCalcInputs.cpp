/*
 * Adapts two controls of the results window to PayoffInputs. It holds references, so each call
 * reads the controls as they are now, and the controls must outlive this object.
 */
#include "DebtCalcInputs.h"

#include <QLineEdit>
#include <QRadioButton>

namespace paylode {

DebtCalcInputs::DebtCalcInputs(const QRadioButton& rollover, const QLineEdit& amount)
    : rollover_(rollover), amount_(amount) {}

bool DebtCalcInputs::RolloverChosen() const {
    return rollover_.isChecked();
}

std::string DebtCalcInputs::AdditionalAmountText() const {
    return amount_.text().toStdString();
}

}  // namespace paylode
