#pragma once

#include <string>
#include <vector>

#include "engine/DebtListLayout.h"
#include "engine/DebtRowText.h"
#include "platform/GridTable.h"

namespace paylode::test {

struct Debt {
    std::string creditor;
    std::string principal;
    std::string payment;
    std::string rate;
    std::string compounding = "Daily";
    std::string additional = "0";
};

// A debt list table laid out as the main window lays it out, with the debts added as "Add" does.
inline void MakeDebtList(GridTable& table, const std::vector<Debt>& debts) {
    ResetDebtList(table);
    for (const Debt& debt : debts) {
        const ResultOf<DebtRowTexts, DebtFieldError> texts = MakeDebtRowTexts(DebtFields{
            "", debt.creditor, debt.principal, debt.payment, debt.rate, debt.additional, debt.compounding});
        ASSERT_TRUE(texts.IsOk()) << texts.Error().message;
        AppendDebtRow(table, texts.Value());
    }
}

inline std::vector<Debt> HouseholdDebts() {
    return {{"Visa", "1000", "25", "14.1", "Daily"},
            {"Car loan", "8250.5", "310", "6.9", "Monthly"},
            {"Store card", "420", "20", "21", "Monthly"}};
}

// The hidden names table: income in cell 0,0, the list name in cell 0,1.
inline void MakeNames(GridTable& names, const std::string& income, const std::string& listName) {
    names.SetRows(1);
    names.SetCols(2);
    names.SetTextMatrix(0, 0, income);
    names.SetTextMatrix(0, 1, listName);
}

}  // namespace paylode::test
