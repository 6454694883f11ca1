#pragma once

#include <vector>

#include "PayoffChoices.h"
#include "PayoffOutcome.h"

namespace paylode {

class GridTable;

// Calculates the chosen option on the main window's debt list, which it sorts in place for each
// order it runs: one order, or every order of PayoffOrders() followed by the comparison. The list
// stays in the order of the last sort. A list longer than a calculation takes is refused before
// any sort or run. The runs write their schedules into the `spare` ones (see SimulatePayoff).
PayoffOutcome RunPayoffOption(GridTable& debtList, const PayoffChoices& choices,
                              std::vector<PaymentSchedule> spare = {});

// Whether a calculation takes the list: it holds no more debts than MaxDebts.
bool ListFitsCalculation(const GridTable& debtList);

}  // namespace paylode
