/*
 * Works out a debt's minimum payment for one month by its rule, finds which rate step holds in a
 * calendar month, and checks terms before they are planned. StepIn depends on the steps being
 * ordered by their end months, and CheckDebtTerms refuses any terms whose steps are not strictly
 * in that order.
 */
#include "DebtTerms.h"

#include <algorithm>
#include <cmath>

#include "platform/NumberFormat.h"

namespace paylode {

// Example: with a floor of 25, 2 percent and a balance of 1000, PercentOfBalance gives max(25, 20)
// = 25. With 15 added that month, InterestPlusPercent gives max(25, 35) = 35. A Fixed rule returns
// `fixed`.
double RuleMinimum(const MinimumRule& rule, double fixed, double balance, double added) {
    switch (rule.kind) {
        case MinimumRule::Kind::PercentOfBalance:
            return std::max(rule.floor, rule.percent / 100 * balance);
        case MinimumRule::Kind::InterestPlusPercent:
            return std::max(rule.floor, added + rule.percent / 100 * balance);
        default:
            return fixed;
    }
}

// Returns the first step that ends in `month` or later. With steps ending in June and December,
// August falls in the second one.
const RateStep* StepIn(const DebtTerms& terms, YearMonth month) {
    for (const RateStep& step : terms.steps) {
        if (!(step.until < month)) {
            return &step;
        }
    }
    return nullptr;
}

Result CheckDebtTerms(const DebtTerms& terms, const std::string& creditor) {
    // Each message ends with the creditor's name and a period.
    const auto refused = [&creditor](const std::string& why) {
        return Result::Failure(why + creditor + ".");
    };
    const MinimumRule& rule = terms.minimum;
    if (rule.kind != MinimumRule::Kind::Fixed) {
        // Written as negations so that NaN values fail too. These checks apply only to rules that
        // are not fixed.
        if (!(rule.percent >= 0 && rule.percent <= 100)) {
            return refused("The minimum payment's percentage must be from 0 to 100 for ");
        }
        if (!(rule.floor >= 0) || !std::isfinite(rule.floor)) {
            return refused("The minimum payment's floor must be an amount of 0 or more for ");
        }
        // If both were 0, a PercentOfBalance rule would always ask for a minimum of 0.
        if (!(rule.floor > 0) && !(rule.percent > 0)) {
            return refused(
                "A minimum payment by the balance needs a percentage or a floor greater than 0 for ");
        }
    }
    for (std::size_t i = 0; i < terms.steps.size(); ++i) {
        const RateStep& step = terms.steps[i];
        if (!(step.rate.Fraction() >= 0) || !std::isfinite(step.rate.Fraction())) {
            return refused("A rate step's rate must be 0 or more for ");
        }
        if (step.deferred && step.rate.Fraction() != 0) {
            return refused(
                "A step with deferred interest charges nothing while it lasts: its rate must be 0 for ");
        }
        // The order must be strict: two steps ending in the same month are refused.
        if (i > 0 && !(terms.steps[i - 1].until < step.until)) {
            return refused("Each rate step must end after the one before it for ");
        }
    }
    if (terms.fee) {
        if (!(terms.fee->amount >= 0) || !std::isfinite(terms.fee->amount)) {
            return refused("The annual fee must be an amount of 0 or more for ");
        }
        if (terms.fee->month < 1 || terms.fee->month > 12) {
            return refused("The annual fee's month must be from 1 to 12 for ");
        }
    }
    return Result::Ok();
}

}  // namespace paylode
