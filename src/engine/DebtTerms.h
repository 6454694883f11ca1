#pragma once

#include <optional>
#include <string>
#include <vector>

#include "AnnualRate.h"
#include "YearMonth.h"
#include "platform/Result.h"

namespace paylode {

// How a lender sets a debt's minimum payment each month.
struct MinimumRule {
    enum class Kind {
        Fixed,                // the debt's own minimum payment, every month
        PercentOfBalance,     // the greater of the floor and `percent` % of the balance
        InterestPlusPercent,  // the greater of the floor and the month's interest and fees plus `percent` %
    };
    Kind kind = Kind::Fixed;
    double percent = 0;  // of the balance after the month's interest
    double floor = 0;    // the least minimum, as long as that much is owed

    bool operator==(const MinimumRule&) const = default;
};

// A rate that holds up to and including the calendar month `until`. While a deferred step lasts,
// nothing is charged, but what the debt's own rate would have charged is kept: it is charged at
// once in the month after `until` unless the debt is paid off by then.
struct RateStep {
    AnnualRate rate;
    YearMonth until;
    bool deferred = false;

    bool operator==(const RateStep&) const = default;
};

// A fee added to what is owed at the start of one calendar month every year.
struct AnnualFee {
    double amount = 0;
    int month = 1;  // 1 to 12

    bool operator==(const AnnualFee&) const = default;
};

// A debt's terms beyond its rate and fixed minimum payment. Default terms are a plain debt: its own
// minimum payment and rate every month, no fee.
struct DebtTerms {
    MinimumRule minimum = {};
    std::vector<RateStep> steps = {};  // by `until`, each later than the one before
    std::optional<AnnualFee> fee = std::nullopt;

    // No rule, no step and no fee.
    bool Plain() const { return minimum.kind == MinimumRule::Kind::Fixed && steps.empty() && !fee; }
    // At most one step without deferral, and nothing else: what a promotional rate alone holds.
    bool PromoAtMost() const {
        return minimum.kind == MinimumRule::Kind::Fixed && !fee &&
               (steps.empty() || (steps.size() == 1 && !steps.front().deferred));
    }
    bool operator==(const DebtTerms&) const = default;
};

// The month's minimum by the rule: `fixed` for a fixed rule; otherwise from `balance`, what is owed
// after the month's interest, and `added`, everything the month added to it (interest, deferred
// interest charged, the fee). Not limited to what is owed.
double RuleMinimum(const MinimumRule& rule, double fixed, double balance, double added);

// The step whose rate holds in the calendar month `month`: the first one that lasts until then;
// nothing after the last step, when the debt's own rate holds.
const RateStep* StepIn(const DebtTerms& terms, YearMonth month);

// Whether terms can be planned: a rule's percent from 0 to 100 and its floor 0 or more, steps
// whose months follow each other, a deferred step only at a rate of 0, a fee of 0 or more in a month
// 1 to 12. Fails with why, naming the debt `creditor`.
Result CheckDebtTerms(const DebtTerms& terms, const std::string& creditor);

}  // namespace paylode
