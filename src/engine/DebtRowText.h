#pragma once

#include <string>

#include "platform/Result.h"

namespace paylode {

class GridTable;

// The fields of the entry form as typed.
struct DebtFields {
    std::string income;       // text1; may be empty
    std::string creditor;     // Text2
    std::string principal;    // Text3
    std::string payment;      // text4
    std::string rate;         // Text7
    std::string additional;   // txtAddPmt; empty gives an empty cell
    std::string compounding;  // the selected item of comboComp
};

enum class DebtField { Income, Creditor, Principal, Payment, Rate, Compounding };

// A refused field: the field to put the focus into and the message to show.
struct DebtFieldError {
    DebtField field;
    std::string message;
};

// The cell texts of one debt row, as the debt list table holds them (the number aside).
struct DebtRowTexts {
    std::string creditor;     // as typed
    std::string principal;    // "$##,###,##0.00"
    std::string rate;         // "##0.0000", with "%" after a percentage of 1 or less ("0.9000%")
    std::string payment;      // "$##,###,##0.00"
    std::string additional;   // "$##,###,##0.00" or empty
    std::string compounding;  // "Daily" or "Monthly"

    bool operator==(const DebtRowTexts&) const = default;
};

// The entry form's checks of an add or update, in the form's order, and the cell texts they make;
// the first check that fails is the failure. Opening a list file checks every debt row with them too.
ResultOf<DebtRowTexts, DebtFieldError> MakeDebtRowTexts(const DebtFields& fields);

// What the entry form says when the list already holds as many debts as a calculation takes.
std::string DebtLimitMessage();

// The largest amount the form takes: beyond it the sums of a plan lose their cents, and a
// list file holding more is refused too.
inline constexpr double kMaxAmount = 1e9;

// The fields of a debt row of the table, as the entry form would hold them to check them (the
// income and the additional amount empty).
DebtFields DebtRowFields(const GridTable& debtList, int row);

// Appends a debt row numbered with the table's row count (header included), as "Add" does.
// Cells are written one by one, so a tab typed into a creditor name cannot shift the columns.
void AppendDebtRow(GridTable& debtList, const DebtRowTexts& texts);
// Rewrites the cells of a debt row, as "Update" does; the number stays.
void WriteDebtRow(GridTable& debtList, int row, const DebtRowTexts& texts);

}  // namespace paylode
