#pragma once

#include <string>

#include "engine/YearMonth.h"

namespace paylode {

class GridTable;
class PaymentSchedule;

// The payment schedule table `vsPmtSched`: the title row " Payment Schedule for : " and the list
// name across all seven columns, the header row, one row per payment of `schedule` (none when it
// is null) with the calendar month it is paid in, payment 1 in `firstMonth`, and, when the list
// holds more than one debt, the yellow total of the payments.
void PresentSchedule(GridTable& table, const std::string& listName, const PaymentSchedule* schedule,
                     int debtCount, const std::string& moneyFormat, YearMonth firstMonth);

// After a stopped calculation, in place of any payment: one row across the columns saying that
// the calculation stopped, and why.
void NoteStoppedCalculation(GridTable& table, const std::string& reason);

// Appends the payments payment by payment, and within a payment debt by debt in the order of the
// run. Entries without a creditor hold no payment and are left out.
void FillPaymentSchedule(GridTable& table, const PaymentSchedule& schedule, const std::string& moneyFormat,
                         YearMonth firstMonth);

}  // namespace paylode
