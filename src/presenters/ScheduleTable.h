#pragma once

#include <string>

namespace paylode {

class GridTable;
class PaymentSchedule;

// The payment schedule table `vsPmtSched`: the title row " Payment Schedule for : " and the list
// name across all six columns, the header row, one row per payment of `schedule` (none when it is
// null) and, when the list holds more than one debt, the yellow total of the payments.
void PresentSchedule(GridTable& table, const std::string& listName, const PaymentSchedule* schedule,
                     int debtCount, const std::string& moneyFormat);

// Appends the payments payment by payment, and within a payment debt by debt in the order of the
// run. Entries without a creditor hold no payment and are left out.
void FillPaymentSchedule(GridTable& table, const PaymentSchedule& schedule, const std::string& moneyFormat);

}  // namespace paylode
