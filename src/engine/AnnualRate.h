#pragma once

#include "Compounding.h"

namespace paylode {

// A yearly interest rate, read once from the rate as entered by the program's rate rule: above 1 a
// percentage, 1 or less a fraction (1 is 100 % a year). It keeps the entered value for showing and
// saving the rate as it was typed.
class AnnualRate {
public:
    constexpr AnnualRate() = default;
    constexpr explicit AnnualRate(double entered)
        : entered_(entered), fraction_(entered > 1 ? entered / 100 : entered) {}

    constexpr double Entered() const { return entered_; }
    constexpr double Fraction() const { return fraction_; }
    // As a percentage: the entered value where that already is one, so it shows as it was typed.
    constexpr double Percent() const { return entered_ > 1 ? entered_ : entered_ * 100; }
    // The rate of one compounding step: r / 365 a day or r / 12 a month.
    constexpr double PerStep(Compounding compounding) const {
        return fraction_ / PeriodsPerYear(compounding);
    }

    constexpr bool operator==(const AnnualRate& other) const { return entered_ == other.entered_; }

private:
    double entered_ = 0;
    double fraction_ = 0;
};

}  // namespace paylode
