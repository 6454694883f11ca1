#include "DebtListLayout.h"

#include <array>

#include "platform/GridTable.h"
#include "platform/TextTranslation.h"

namespace paylode {

void ResetDebtList(GridTable& debtList) {
    debtList.BeginUpdate();
    debtList.Clear();
    debtList.SetRows(1);
    debtList.SetCols(DebtListColumns::Count);
    debtList.SetFixedRows(1);
    debtList.SetRow(0);
    // The headings stay in these words in the table and the list file; the view shows them in the
    // user's language.
    constexpr std::array<const char*, DebtListColumns::Shown> kHeadings = {
        PAYLODE_TEXT("GridHeadings", " # "), PAYLODE_TEXT("GridHeadings", " Creditor "),
        PAYLODE_TEXT("GridHeadings", " Principal Balance  "), PAYLODE_TEXT("GridHeadings", "Interest Rate "),
        PAYLODE_TEXT("GridHeadings", " Payment Amt ")};
    for (int col = 0; col < DebtListColumns::Shown; ++col) {
        debtList.SetTextMatrix(0, col, kHeadings[static_cast<std::size_t>(col)]);
    }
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
