#pragma once

#include <optional>
#include <string>
#include <vector>

#include "PlanDebt.h"

namespace paylode {

class GridTable;

// The debts of a debt list table, or why one of them cannot be planned.
struct PlanDebtsRead {
    std::vector<PlanDebt> debts;  // entry order
    std::optional<std::string> error;
};

// Reads the debt rows of the debt list table as the main window holds them (#, creditor,
// principal, rate, minimum payment, compounding), in the order of their numbers whatever order the
// table stands in: the results window sorts it for its own calculations.
[[nodiscard]] PlanDebtsRead ReadPlanDebts(const GridTable& debtList);

}  // namespace paylode
