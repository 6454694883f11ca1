#pragma once

#include <string>
#include <vector>

#include "files/Workbook.h"

namespace paylode {

struct PlanComparison;
struct PlanOutcome;

// The debt list as a sheet: the columns the table shows and the compounding it keeps hidden.
WorkbookSheet DebtsSheet(const GridTable& debtList);

// The plan's sheets: "Plan comparison", "Payoff order", "Month by month" and "What-ifs" (the lines
// about the month to be debt-free by, the promotional rates and the one-off payments), and "Debt
// terms" when a debt has a minimum rule, rate steps or a fee, or the budget changes (each debt's rule,
// steps and fee, then the budget changes).
std::vector<WorkbookSheet> PlanWorkbookSheets(const PlanComparison& comparison, const PlanOutcome& plan,
                                              const std::vector<std::string>& targetLines);

}  // namespace paylode
