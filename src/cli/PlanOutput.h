#pragma once

#include <ostream>

namespace paylode {

struct PlanComparison;

// The sentence on the best plan (or the one order asked for), the comparison, and that plan's debts
// in the order they are paid off, as aligned columns.
void WritePlanText(std::ostream& out, const PlanComparison& comparison);

// One JSON object: the budget, the extra amount, the start month, the best plan's order and every
// plan with its debts and its months; amounts at full double precision. Written month by month, so
// the largest plans need no second copy in memory.
void WritePlanJson(std::ostream& out, const PlanComparison& comparison);

}  // namespace paylode
