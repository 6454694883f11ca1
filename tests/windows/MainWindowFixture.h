/*
 * Builds the main window with scripted dialogs and a payoff engine, then gives tests steps to type
 * a debt into the form, enter it, read a table row and select one. Members are declared in the
 * order they must be built: dialogs, then the engine, then the window that is given both.
 */
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "engine/PayoffEngine.h"
#include "platform/qt/AmountEdit.h"
#include "platform/qt/GridView.h"
#include "support/ScriptedDialogs.h"
#include "windows/frmDebReduction.h"

namespace paylode {

// The main window, shown offscreen and active, with scripted dialogs.
class MainWindowFixture : public ::testing::Test {
protected:
    MainWindowFixture() : engine_(std::make_unique<PayoffEngine>()), window(AppServices{dialogs, *engine_}) {
        window.show();
        window.activateWindow();
        // EXPECT rather than ASSERT: a window that never becomes active is reported, but the test
        // still runs.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    struct Debt {
        std::string creditor;
        std::string principal;
        std::string payment;
        std::string rate;
        std::string compounding = "Daily";
    };

    void Type(const Debt& debt) {
        window.CreditorBox()->setText(QString::fromStdString(debt.creditor));
        window.Text3()->setText(QString::fromStdString(debt.principal));
        window.PaymentBox()->setText(QString::fromStdString(debt.payment));
        window.Text7()->setText(QString::fromStdString(debt.rate));
        // A compounding text not in the list gives -1, which clears the combo's selection.
        window.comboComp()->setCurrentIndex(
            window.comboComp()->findText(QString::fromStdString(debt.compounding)));
    }

    void Add(const Debt& debt) {
        Type(debt);
        window.cmdEnter()->click();
    }

    void AddDebts(int count) {
        for (int i = 1; i <= count; ++i) {
            // Every added debt has the same amounts; only the name differs, numbered from 1.
            Add({"Creditor " + std::to_string(i), "1000", "25", "14.1"});
        }
    }

    // Columns 0 to 6 of a table row.
    std::vector<std::string> Row(int row) {
        std::vector<std::string> cells;
        for (int col = 0; col <= 6; ++col) {
            cells.push_back(window.vsDebtList().TextMatrix(row, col));
        }
        return cells;
    }

    void SelectRow(int row) {
        window.vsDebtList().SetRow(row);
        // The view's current row follows the table only after this sync.
        window.vsDebtListView()->SyncCurrentRow();
    }

    // Declared first: it outlives the window, which may still ask on its way out.
    ScriptedDialogs dialogs;

private:
    std::unique_ptr<PayoffEngine> engine_;

protected:
    frmDebReduction window;
};

}  // namespace paylode
