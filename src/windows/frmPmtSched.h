#pragma once

#include <QDialog>
#include <QString>
#include <memory>

#include "engine/PayoffChoice.h"
#include "engine/YearMonth.h"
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
    // `selected` is the payoff option selected in the results window now, which may differ from the
    // one calculated; `debtCount` is the number of debts in the main window's list; payment 1 is
    // paid in `firstMonth`.
    frmPmtSched(const PayoffEngine& engine, PayoffChoice selected, const QString& listName, int debtCount,
                YearMonth firstMonth, Dialogs& dialogs, QWidget* parent = nullptr);
    ~frmPmtSched() override;

private:
    void cmdPrint_Click();
    void cmdExport_Click();

    void BuildControls();
    void Load(const PayoffEngine& engine, PayoffChoice selected, const QString& listName, int debtCount,
              YearMonth firstMonth);
    // The set the window lists, after saying which option it is when the best option's is asked
    // for; nothing after a comparison that found no best option.
    const PaymentSchedule* PickSchedule(const PayoffEngine& engine, PayoffChoice selected);

    Dialogs& dialogs_;
    QString listName_;  // heads the printed pages
    // Before its view, which is owned here as well as by the window: members go in reverse order,
    // so the view goes before the table it shows.
    GridTable scheduleTable_;
    // The schedule as the export writes it, in English, filled only while the window shows another
    // language.
    GridTable exportSchedule_;
    // The export dialog offers the name chosen last while the window is open.
    QString exportName_;
    std::unique_ptr<GridView> scheduleView_;
    QPushButton* cmdPrint_ = nullptr;
    QPushButton* cmdExport_ = nullptr;
};

}  // namespace paylode
