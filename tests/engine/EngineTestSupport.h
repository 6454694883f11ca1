#pragma once

#include <string>
#include <vector>

#include "engine/AdviceLabel.h"
#include "engine/EngineReporter.h"
#include "engine/PayoffEngine.h"
#include "engine/PayoffInputs.h"
#include "platform/GridTable.h"

namespace paylode::test {

struct FakeInputs : PayoffInputs {
    bool rollover = true;
    std::string additional = "0";

    bool RolloverChosen() const override { return rollover; }
    std::string AdditionalAmountText() const override { return additional; }
};

struct RecordingReporter : EngineReporter {
    std::vector<std::string> messages;

    void ReportStop(const std::string& message) override { messages.push_back(message); }
};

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
    table.SetCols(10);
    table.SetRows(1);
    table.SetFixedRows(1);
    table.SetFormatString(" # | Creditor | Principal Balance  |Interest Rate | Payment Amt ");
    for (const DebtRow& row : rows) {
        const int r = table.Rows();
        table.SetRows(r + 1);
        table.SetTextMatrix(r, 0, std::to_string(r));
        table.SetTextMatrix(r, 1, row.creditor);
        table.SetTextMatrix(r, 2, row.principal);
        table.SetTextMatrix(r, 3, row.rate);
        table.SetTextMatrix(r, 4, row.payment);
        table.SetTextMatrix(r, 5, "$0.00");
        table.SetTextMatrix(r, 6, row.compounding);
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

// An engine with its tables, calculating as the results window does.
struct Calculation {
    PayoffEngine engine;
    GridTable debtList;
    GridTable results;
    FakeInputs inputs;
    RecordingReporter reporter;
    AdviceLabel advice;

    explicit Calculation(const std::vector<DebtRow>& rows) : debtList(MakeDebtList(rows)) {}

    void Run(PayoffOption option) {
        engine.ResetCalculation(debtList);
        engine.SelectedOption = option;
        engine.RunPayoffOption(PayoffContext{debtList, results, inputs, reporter, advice});
    }

    // Just the simulation, on the table in its current order.
    void Simulate() {
        engine.ResetCalculation(debtList);
        engine.SimulatePayoff(debtList, inputs, reporter);
    }
};

}  // namespace paylode::test
