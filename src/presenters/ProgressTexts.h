#pragma once

#include <string>

#include "engine/PlanProgress.h"

namespace paylode {

// How the followed plan is going, in one sentence: "You are 3 months ahead of your plan: $12,340.22
// paid off (31 %) since January 2027; debt-free in May 2030 at this pace". `since` is the followed
// plan's first payment.
std::string ProgressSentence(const PlanProgress& progress, YearMonth since);

}  // namespace paylode
