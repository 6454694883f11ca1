#pragma once

namespace paylode {

class GridTable;

// The debt list table: the header row and ten columns of text, of which the first five are shown
// (#, creditor, principal, rate, payment); 5 holds the additional amount, 6 the compounding period.
inline constexpr int kDebtListCols = 10;
inline constexpr int kDebtListShownCols = 5;

// Empties the debt list table and lays it out: the header row alone, its texts, widths and height,
// and the hidden columns.
void ResetDebtList(GridTable& debtList);

}  // namespace paylode
