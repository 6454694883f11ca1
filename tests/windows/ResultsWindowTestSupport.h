#pragma once

#include <string>
#include <vector>

#include "engine/DebtRowText.h"
#include "platform/GridTable.h"

namespace paylode::test {

// One debt as typed into the entry form.
struct TypedDebt {
    std::string creditor;
    std::string principal;
    std::string payment;
    std::string rate;
    std::string compounding = "Monthly";
};

// A debt list table as the main window keeps it: a header row and one row per debt, in the
// order given, each written as "Add" writes it.
inline void FillDebtList(GridTable& table, const std::vector<TypedDebt>& debts) {
    table.SetCols(10);
    table.SetRows(1);
    table.SetFixedRows(1);
    table.SetFormatString(" # | Creditor | Principal Balance  |Interest Rate | Payment Amt ");
    for (const TypedDebt& debt : debts) {
        DebtFields fields;
        fields.creditor = debt.creditor;
        fields.principal = debt.principal;
        fields.payment = debt.payment;
        fields.rate = debt.rate;
        fields.compounding = debt.compounding;
        const ResultOf<DebtRowTexts, DebtFieldError> texts = MakeDebtRowTexts(fields);
        ASSERT_TRUE(texts.IsOk()) << texts.Error().message;
        AppendDebtRow(table, texts.Value());
    }
}

// The texts of one column, from row `first` down.
inline std::vector<std::string> ColumnTexts(const GridTable& table, int col, int first = 0) {
    std::vector<std::string> texts;
    for (int row = first; row < table.Rows(); ++row) {
        texts.push_back(table.TextMatrix(row, col));
    }
    return texts;
}

inline std::vector<std::string> RowTexts(const GridTable& table, int row) {
    std::vector<std::string> texts;
    for (int col = 0; col < table.Cols(); ++col) {
        texts.push_back(table.TextMatrix(row, col));
    }
    return texts;
}

}  // namespace paylode::test
