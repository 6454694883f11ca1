#pragma once

namespace paylode {

class GridTable;

// The columns of the debt list table `vsDebtList`: ten columns of text after the header row, the
// first five shown. Every reader and writer of the table names its columns by these.
struct DebtListColumns {
    static constexpr int Number = 0;            // "#": the entry number
    static constexpr int Creditor = 1;          // as typed
    static constexpr int Principal = 2;         // the principal balance, "$##,###,##0.00"
    static constexpr int Rate = 3;              // the annual percentage rate, "##0.0000"
    static constexpr int Payment = 4;           // the minimum monthly payment, "$##,###,##0.00"
    static constexpr int AdditionalAmount = 5;  // hidden: the additional amount
    static constexpr int Compounding = 6;       // hidden: "Daily" or "Monthly"
    static constexpr int Count = 10;            // 7 to 9 are hidden and empty
    static constexpr int Shown = 5;
};

// Empties the debt list table and lays it out: the header row alone, its texts, widths and height,
// and the hidden columns.
void ResetDebtList(GridTable& debtList);

}  // namespace paylode
