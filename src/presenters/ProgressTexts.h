#pragma once

#include <optional>
#include <string>

#include "engine/PlanProgress.h"
#include "engine/YearMonth.h"

namespace paylode {

// What the sentence on a followed plan's progress is made of.
struct ProgressFigures {
    YearMonth since;        // the followed plan's first payment
    double startTotal = 0;  // what was owed when the plan was followed
    double paidOff = 0;     // the start total less what is owed now; below 0 when more is owed
    // The followed plan's debt-free month less the re-plan's: above 0 ahead, below 0 behind; nothing
    // when either plan is not debt-free within the limit.
    std::optional<int> monthsAhead;
    std::optional<YearMonth> debtFree;  // the re-plan's debt-free month; nothing when it stops
};

// "You are 3 months ahead of your plan: $12,340.22 paid off (31 %) since January 2027; debt-free in
// May 2030 at this pace", "You are 2 months behind your plan: ...", "You are on plan: ...".
std::string ProgressSentence(const ProgressFigures& figures);
// The same of measured progress; `since` is the followed plan's first payment.
std::string ProgressSentence(const PlanProgress& progress, YearMonth since);

// "$12,340.22 paid off (31 %)", or "$410.00 more owed (3 %)" when the balances grew.
std::string PaidOffText(double paidOff, double startTotal);

}  // namespace paylode
