#pragma once

#include <ostream>

namespace paylode {

class GridTable;
struct PlanArguments;

// `paylode-calc --plan`: plans the debts of the debt list table and writes the plans to `out`.
// Returns the exit status: 0 planned, 1 when a plan is not finished within 1000 months, 2 when the
// list cannot be planned (the reason goes to `err`).
int RunPlanCommand(const PlanArguments& arguments, const GridTable& debtList, std::ostream& out,
                   std::ostream& err);

}  // namespace paylode
