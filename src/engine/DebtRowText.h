#pragma once

#include <optional>
#include <string>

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

// The cell texts of one debt row, as the debt list table holds them (column 0 aside).
struct DebtRowTexts {
    std::string creditor;     // column 1, as typed
    std::string principal;    // column 2, "$##,###,##0.00"
    std::string rate;         // column 3, "##0.0000"
    std::string payment;      // column 4, "$##,###,##0.00"
    std::string additional;   // column 5, "$##,###,##0.00" or empty
    std::string compounding;  // column 6

    bool operator==(const DebtRowTexts&) const = default;
};

// Either the row texts or the first check that failed, in the entry form's order.
struct DebtRowCheck {
    std::optional<DebtFieldError> error;
    DebtRowTexts texts;  // meaningful only without an error
};

// The largest amount the form takes: beyond it the sums of a plan lose their cents, and a
// list file holding more is refused too.
inline constexpr double kMaxAmount = 1e9;

// The entry form's checks of an add or update, and the cell texts they make. Opening a list file
// checks every debt row with them too.
DebtRowCheck MakeDebtRowTexts(const DebtFields& fields);

// The fields of a debt row of the table, as the entry form would hold them to check them (the
// income and the additional amount empty).
DebtFields DebtRowFields(const GridTable& debtList, int row);

// Appends a debt row numbered with the table's row count (header included), as "Add" does.
// Cells are written one by one, so a tab typed into a creditor name cannot shift the columns.
void AppendDebtRow(GridTable& debtList, const DebtRowTexts& texts);
// Rewrites columns 1 to 6 of a debt row, as "Update" does; column 0 keeps its number.
void WriteDebtRow(GridTable& debtList, int row, const DebtRowTexts& texts);

}  // namespace paylode
