#pragma once

#include <ostream>

namespace paylode {

class GridTable;
struct PlanArguments;
struct PlanWhatIfs;
struct DebtLog;

// `paylode-calc --plan`: plans the debts of the debt list table, with the what-ifs saved with the
// list and those of the arguments on top, and writes the plans to `out`. Returns the exit status:
// 0 planned, 1 when a plan is not finished within 1000 months, 2 when the list cannot be planned
// (the reason goes to `err`).
int RunPlanCommand(const PlanArguments& arguments, const GridTable& debtList, const PlanWhatIfs& listWhatIfs,
                   std::ostream& out, std::ostream& err);
// The same for a list that keeps a followed plan, a journal and due days (`log`): without plan
// options the followed plan is the plan; with --journal or a journal of the list its progress is
// measured; --ics writes its calendar.
int RunPlanCommand(const PlanArguments& arguments, const GridTable& debtList, const PlanWhatIfs& listWhatIfs,
                   const DebtLog& log, std::ostream& out, std::ostream& err);

}  // namespace paylode
