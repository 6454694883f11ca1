#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "DebtImport.h"
#include "engine/FollowedPlan.h"
#include "engine/PlanDebtList.h"

namespace paylode {

// Statement balances in text as a spreadsheet writes them, comma- or tab-separated: a header row
// names the columns in any order ("Month", "Debt" or "Creditor" or "Row", "Balance", and
// "Payment", which may be left out), then one row per debt and month:
//   month,debt,balance,payment
//   2027-01,Visa,812.34,200
//   2027-01,2,"$8,100.00",
// A debt is named by its row in entry order (from 1) or by its creditor.
struct JournalImportOutcome {
    std::vector<JournalEntry> entries;  // in the order of the text, only when no fault was found
    std::vector<ImportFault> faults;    // "Line 3, Month: ..."
};

class JournalImport {
public:
    // Reads and checks every row against the debts of the list; all or nothing: one fault and no
    // entry is taken.
    static JournalImportOutcome Read(std::string_view text, const PlanDebts& list);
};

}  // namespace paylode
