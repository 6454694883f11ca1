#include "DebtListLayout.h"

#include "platform/GridTable.h"

namespace paylode {

void ResetDebtList(GridTable& debtList) {
    debtList.BeginUpdate();
    debtList.Clear();
    debtList.SetRows(1);
    debtList.SetCols(DebtListColumns::Count);
    debtList.SetFixedRows(1);
    debtList.SetRow(0);
    debtList.SetFormatString(" # | Creditor | Principal Balance  |Interest Rate | Payment Amt ");
    const int widths[DebtListColumns::Shown] = {400, 3200, 1600, 1200, 1600};
    for (int col = 0; col < DebtListColumns::Shown; ++col) {
        debtList.SetColWidth(col, widths[col]);
    }
    // The tall header row leaves room for wrapped header texts.
    debtList.SetWordWrap(true);
    debtList.SetRowHeight(0, 800);
    for (int col = DebtListColumns::Shown; col < DebtListColumns::Count; ++col) {
        debtList.SetColHidden(col, true);
    }
    debtList.EndUpdate();
}

}  // namespace paylode
