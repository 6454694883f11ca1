#pragma once

#include <optional>
#include <ostream>

#include "engine/PlanComparison.h"
#include "engine/PlanProgress.h"
#include "engine/PlanTarget.h"

namespace paylode {

// What the calculator writes: the plans compared and, with a month to be debt-free by, the extra
// amount each order needs.
struct PlanReport {
    PlanComparison comparison;
    std::optional<TargetExtras> targets;
    std::optional<PlanProgress> progress;  // the followed plan against a journal
};

// The sentence on the best plan (or the one order asked for, `only`), the comparison, what it takes
// to be debt-free by the month asked for, the promotional rates and one-off payments used, and the
// plan's debts in the order they are paid off, as aligned columns.
// With progress, the sentence on it closes the text.
void WritePlanText(std::ostream& out, const PlanReport& report,
                   std::optional<PayoffOrder> only = std::nullopt);

// One JSON object: the budget, the extra amount, the start month, the best plan's order, with a
// month to be debt-free by that month and the extra each order needs ("targetExtra", null where no
// amount will do), and every plan with its debts and its months; amounts at full double precision.
// With progress, "progress" follows: the totals as of the journal's latest month, the months ahead
// (negative: behind) and "replan", a plan as in "plans" whose months count from the month after.
// Written month by month, so the largest plans need no second copy in memory.
void WritePlanJson(std::ostream& out, const PlanReport& report);

}  // namespace paylode
