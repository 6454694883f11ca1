#pragma once

#include <string>
#include <vector>

#include "PlanDebt.h"
#include "PlanWhatIfs.h"
#include "platform/Result.h"

namespace paylode {

class GridTable;

// The debts of a debt list table.
struct PlanDebts {
    std::vector<PlanDebt> debts;            // entry order
    std::vector<std::string> entryNumbers;  // the "#" text of each debt
};

// Reads the debt rows of the debt list table as the main window holds them (#, creditor,
// principal, rate, minimum payment, compounding), in the order of their numbers whatever order the
// table stands in: the results window sorts it for its own calculations. Each debt gets the
// promotional rate given for its entry number. Fails with why a debt cannot be planned.
ResultOf<PlanDebts> ReadPlanDebts(const GridTable& debtList, const std::vector<DebtPromo>& promos = {});

// The promotional rates of debts read by ReadPlanDebts, by their entry numbers again.
std::vector<DebtPromo> PromosByEntryNumber(const std::vector<PlanDebt>& debts,
                                           const std::vector<std::string>& entryNumbers);

// Leaves out the promotional rates of debts that are no longer in the debt list table.
void ForgetPromosOfMissingDebts(const GridTable& debtList, std::vector<DebtPromo>& promos);

}  // namespace paylode
