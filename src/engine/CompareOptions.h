#pragma once

#include <optional>
#include <span>
#include <string>

#include "PayoffRun.h"

namespace paylode {

// The best payoff order of a find-best calculation and the advice that names it.
struct Comparison {
    std::optional<PayoffOrder> BestOption;  // none when no order saves anything
    std::string advice;
};

// Totals the savings of each run over its debts 1 to `debtCount`, each rounded to the cent as the
// results table shows it, and names the run that saves the most; on equal totals the earlier run wins, and
// only a run that saves more than nothing can win. The advice gives its amount saved and the months saved by
// its last debt.
Comparison CompareOptions(std::span<const PayoffRun> runs, int debtCount);

}  // namespace paylode
