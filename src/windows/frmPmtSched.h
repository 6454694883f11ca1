#pragma once

#include <QDialog>
#include <QString>

#include "platform/GridTable.h"

class QPushButton;

namespace paylode {

class Dialogs;
class GridView;
class PaymentSchedule;
class PayoffEngine;

// The payment schedule window: payment by payment, what happens to every debt under the option of
// the last calculation, or under the best option after "Find The Best Option". The whole table is
// built when the window is made, before it is first shown.
class frmPmtSched : public QDialog {
    Q_OBJECT
public:
    // `debtCount` is the number of debts in the main window's list.
    frmPmtSched(PayoffEngine& engine, const QString& listName, int debtCount, Dialogs& dialogs,
                QWidget* parent = nullptr);
    ~frmPmtSched() override;

private:
    void cmdPrint_Click();
    void cmdExport_Click();

    void BuildControls();
    void Load(const QString& listName, int debtCount);
    void FillPaymentSchedule();
    // The set the window lists; nothing after a comparison that found no best option.
    const PaymentSchedule* PickSchedule();

    PayoffEngine& engine_;
    Dialogs& dialogs_;
    QString listName_;  // heads the printed pages
    GridTable vsPmtSched_;
    // The export dialog offers the name chosen last while the window is open.
    QString exportName_;
    GridView* vsPmtSchedView_ = nullptr;
    QPushButton* cmdPrint_ = nullptr;
    QPushButton* cmdExport_ = nullptr;
};

}  // namespace paylode
