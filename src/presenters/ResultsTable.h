#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/PayoffOutcome.h"
#include "platform/TextTranslation.h"

namespace paylode {

class GridTable;

// The results table `vsRecalcDebt` as the results window shows a calculation: the layout of its
// two header rows and 18 columns, then the rows of the chosen order with their totals row, or the
// rows of every order with a total row each after "Find The Best Option". After a stop only the
// layout is there, with one empty row per debt.
void PresentResults(GridTable& results, const PayoffOutcome& outcome);

// The words of the assumption line that lead to the debt-free plan.
inline constexpr const char* kPlanLinkText = PAYLODE_TEXT("ResultsTable", "see the Debt-Free Plan");
// The same in the user's language, as the assumption line holds it.
std::string PlanLinkText();

// The one line above the results table that says what its figures assume: how the additional
// amount (`percent` % of the income where that chose it, 0 for none) and the rollover method reach
// the `debtCount` debts. It ends pointing to the plan with kPlanLinkText.
std::string AssumptionText(bool rollover, double additional, int percent, int debtCount);

// The extra a month the plan takes to match the results' figures: what the additional amount puts
// on top of the minimums once every debt gets it (each debt gets it without the rollover method,
// the debt being paid with it).
double PlanExtraOf(bool rollover, double additional, int debtCount);

// The empty table: the band and header rows, column widths, and `debtCount` empty rows.
void SetupResultsGrid(GridTable& results, int debtCount);

// One row per debt 1 to `count` of a single order's run, and the yellow totals row when there is
// more than one debt.
void FillResultsRows(GridTable& results, const PayoffRun& run, int count, const std::string& moneyFormat);

// The rows of every run, one run after the other, and a yellow total row under each run's rows.
void FillCompareRows(GridTable& results, std::span<const PayoffRun> runs, int count,
                     const std::string& moneyFormat);

}  // namespace paylode
