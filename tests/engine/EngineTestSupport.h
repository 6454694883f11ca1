#pragma once

#include <string>
#include <vector>

#include "engine/DebtListLayout.h"
#include "engine/PayoffChoices.h"
#include "engine/PayoffOutcome.h"
#include "engine/RunPayoffOption.h"
#include "engine/SimulatePayoff.h"
#include "platform/GridTable.h"

namespace paylode::test {

// One debt as the debt list table holds it.
struct DebtRow {
    std::string creditor;
    std::string principal;
    std::string rate;
    std::string payment;
    std::string compounding = "Monthly";
};

// A debt list table laid out as the main window keeps it, numbered in the given order.
inline GridTable MakeDebtList(const std::vector<DebtRow>& rows) {
    GridTable table;
    table.SetCols(DebtListColumns::Count);
    table.SetRows(1);
    table.SetFixedRows(1);
    table.SetFormatString(" # | Creditor | Principal Balance  |Interest Rate | Payment Amt ");
    for (const DebtRow& row : rows) {
        const int r = table.Rows();
        table.SetRows(r + 1);
        table.SetTextMatrix(r, DebtListColumns::Number, std::to_string(r));
        table.SetTextMatrix(r, DebtListColumns::Creditor, row.creditor);
        table.SetTextMatrix(r, DebtListColumns::Principal, row.principal);
        table.SetTextMatrix(r, DebtListColumns::Rate, row.rate);
        table.SetTextMatrix(r, DebtListColumns::Payment, row.payment);
        table.SetTextMatrix(r, DebtListColumns::AdditionalAmount, "$0.00");
        table.SetTextMatrix(r, DebtListColumns::Compounding, row.compounding);
    }
    return table;
}

// The three debts of the worked example: 12 % monthly, paid in the order given.
inline std::vector<DebtRow> WorkedExampleRows() {
    return {{"Visa", "$300.00", "12.0000", "$100.00"},
            {"Store Card", "$400.00", "12.0000", "$50.00"},
            {"Car Loan", "$600.00", "12.0000", "$30.00"}};
}

// The column texts of one table row.
inline std::vector<std::string> RowTexts(const GridTable& table, int row) {
    std::vector<std::string> texts;
    for (int col = 0; col < table.Cols(); ++col) {
        texts.push_back(table.TextMatrix(row, col));
    }
    return texts;
}

inline std::vector<std::string> ColumnTexts(const GridTable& table, int col) {
    std::vector<std::string> texts;
    for (int row = 0; row < table.Rows(); ++row) {
        texts.push_back(table.TextMatrix(row, col));
    }
    return texts;
}

// A debt list and the choices of a calculation, calculated as the results window does.
struct Calculation {
    GridTable debtList;
    PayoffChoices choices;
    PayoffOutcome outcome;

    explicit Calculation(const std::vector<DebtRow>& rows) : debtList(MakeDebtList(rows)) {}

    const PayoffOutcome& Run(PayoffChoice option) {
        choices.SelectedOption = option;
        outcome = RunPayoffOption(debtList, choices);
        return outcome;
    }

    // Just the simulation, on the table in its current order.
    PayoffRun Simulate() const { return SimulatePayoff(debtList, PayoffOrder::Entry, choices); }
};

}  // namespace paylode::test
