#pragma once

#include <string>
#include <string_view>

#include "Compounding.h"

namespace paylode {

// A yearly interest rate, read once from the rate as entered by the program's rate rule: above 1 a
// percentage, 1 or less a fraction (1 is 100 % a year), unless it was typed with a percent sign,
// which makes it a percentage whatever its size ("0.9%" is 0.9 % a year). It keeps the entered
// value for showing and saving the rate as it was typed.
class AnnualRate {
public:
    constexpr AnnualRate() = default;
    constexpr explicit AnnualRate(double entered) : AnnualRate(entered, entered > 1) {}

    // A rate typed with a percent sign.
    static constexpr AnnualRate Percentage(double percent) { return AnnualRate(percent, true); }
    // A rate typed as `number`, with or without a percent sign after it.
    static constexpr AnnualRate Typed(double number, bool percentSign) {
        return percentSign ? Percentage(number) : AnnualRate(number);
    }

    constexpr double Entered() const { return entered_; }
    constexpr double Fraction() const { return fraction_; }
    // As a percentage: the entered value where that already is one, so it shows as it was typed.
    constexpr double Percent() const { return percentage_ ? entered_ : entered_ * 100; }
    // Whether the entered value needs its percent sign to be read back as it was meant: a percentage
    // the rule alone would read as a fraction (0.9 % is not 90 %).
    constexpr bool NeedsPercentSign() const { return percentage_ && !(entered_ > 1); }
    // The rate of one compounding step: r / 365 a day or r / 12 a month.
    constexpr double PerStep(Compounding compounding) const {
        return fraction_ / PeriodsPerYear(compounding);
    }

    // Equal as entered: the same number read the same way (12 and "12%" are one rate, 0.5 and 50 two).
    constexpr bool operator==(const AnnualRate& other) const {
        return entered_ == other.entered_ && percentage_ == other.percentage_;
    }

private:
    // A rate of 0 is the same read either way, so it is never marked as a percentage below 1.
    constexpr AnnualRate(double entered, bool percentage)
        : entered_(entered),
          percentage_(percentage && entered != 0),
          fraction_(percentage_ ? entered / 100 : entered) {}

    double entered_ = 0;
    bool percentage_ = false;
    double fraction_ = 0;
};

// A rate's text parted from a percent sign typed after it: "0.9%" and " 0.9 % " are the number
// "0.9" typed as a percentage; any other text is its number as it stands (blanks around it aside).
struct RateText {
    std::string_view number;
    bool percentSign = false;
};
RateText SplitPercentSign(std::string_view text);

// A rate as the list's cells and members hold it: four decimals ("##0.0000"), followed by "%" where
// the rule alone would read the rounded number as a fraction ("0.9000%"). A rate above 1 keeps the
// form every release reads ("19.9900"), and a release that knows no percent sign refuses "0.9000%"
// as a rate of 1 or less rather than reading it as 90 %.
std::string RateCellText(AnnualRate rate);
// The rate of such a cell (0 for a cell without a number).
AnnualRate RateOfCell(std::string_view cell);

}  // namespace paylode
