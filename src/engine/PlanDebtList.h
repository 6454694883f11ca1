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
// table stands in: the results window sorts it for its own calculations. Each debt gets the terms
// given for its entry number, else the promotional rate given for it. Fails with why a debt cannot
// be planned, or its terms cannot.
ResultOf<PlanDebts> ReadPlanDebts(const GridTable& debtList, const std::vector<DebtPromo>& promos = {},
                                  const std::vector<DebtTermsEntry>& terms = {});
// The same with the promotional rates and terms of the list's what-ifs.
ResultOf<PlanDebts> ReadPlanDebts(const GridTable& debtList, const PlanWhatIfs& whatIfs);

// The promotional rates of debts read by ReadPlanDebts, by their entry numbers again: every debt
// whose rate steps are one plain step.
std::vector<DebtPromo> PromosByEntryNumber(const std::vector<PlanDebt>& debts,
                                           const std::vector<std::string>& entryNumbers);
// The terms of those debts whose terms are more than a promotional rate, by their entry numbers.
std::vector<DebtTermsEntry> TermsByEntryNumber(const std::vector<PlanDebt>& debts,
                                               const std::vector<std::string>& entryNumbers);

// The custom order of the plan's settings (entry numbers) as entry-order indexes of the debts read:
// the debts it names in its order, then those it does not name in entry order; numbers of no debt
// are passed over. Empty when it names no debt.
std::vector<int> CustomOrderIndexes(const std::vector<std::string>& entryNumbers,
                                    const std::vector<std::string>& customOrder);
// Entry-order indexes as the entry numbers of the debts read.
std::vector<std::string> CustomOrderByEntryNumber(const std::vector<std::string>& entryNumbers,
                                                  const std::vector<int>& customOrder);

// Leaves out the promotional rates of debts that are no longer in the debt list table.
void ForgetPromosOfMissingDebts(const GridTable& debtList, std::vector<DebtPromo>& promos);
// Leaves out the promotional rates, terms and places in the custom order of debts that are no longer
// in the debt list table.
void ForgetTermsOfMissingDebts(const GridTable& debtList, PlanWhatIfs& whatIfs);

}  // namespace paylode
