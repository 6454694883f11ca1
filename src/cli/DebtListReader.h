#pragma once

#include <string>
#include <string_view>

#include "platform/Result.h"

namespace paylode {

class GridTable;

// A line of a debt list file that cannot be taken, numbered from 1.
struct DebtListError {
    int line = 0;
    std::string message;
};

// Adds the debts of a tab-separated debt list (creditor, principal, minimum payment, APR,
// compounding) to a laid-out debt list table, each checked and written as the entry form's "Add"
// does. The first bad line stops the reading.
ResultOf<void, DebtListError> ReadDebtList(std::string_view text, GridTable& debtList);

}  // namespace paylode
