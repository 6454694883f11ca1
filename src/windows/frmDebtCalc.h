#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "engine/PayoffChoice.h"
#include "engine/PlanWhatIfs.h"
#include "engine/YearMonth.h"
#include "files/OptionsFile.h"
#include "platform/GridTable.h"
#include "windows/PlanCommand.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace paylode {

class Dialogs;
class GridView;
class PayoffEngine;
struct PayoffChoices;
struct PayoffOutcome;

// What the results window takes from the main window when it opens.
struct DebtCalcSetup {
    GridTable& debtList;   // vsDebtList: each calculation sorts it, a recalculation writes column 5
    PayoffEngine& engine;  // calculates, and keeps the outcome for the schedule window
    Dialogs& dialogs;
    QString listName;           // the name field Text5
    QString incomeText;         // the income field text1, as typed
    int mainPercentIndex = -1;  // the selected item of the main window's comboPctPmt; -1 for none
    // Whether the main window has a current list file, the options saved in it (nothing when it
    // holds none), and "Save Options", which asks for a list file first when none is current.
    bool listFileCurrent = false;
    std::function<std::optional<SavedOptions>()> readSavedOptions = {};
    // "Save Options" answers the name of the list file the options were saved with, or nothing
    // when they were not saved.
    std::function<std::optional<QString>(const SavedOptions&)> saveOptions = {};
    // The list's what-ifs of the debt-free plan, and where the plan window hands them back when it
    // closes.
    PlanWhatIfs whatIfs = {};
    std::function<void(const PlanWhatIfs&)> keepWhatIfs = {};
    // The first-payment month of the debt-free plan while its window is open, which the payment
    // schedule then starts in; nothing (or no function) starts it the month after the current one.
    std::function<std::optional<YearMonth>()> planFirstMonth = {};
    // The plan the list follows with its journal, handed on to the plan window and back.
    DebtLog log = {};
    std::function<void(const DebtLog&)> keepLog = {};
};

// The results window: the payoff and acceleration choices, the additional amount, the results
// table with its advice, and the way to the payment schedule. It calculates as it opens, before it
// is first painted, and again on "Re Calculate Results", handing the engine its choices as they
// stand. Calculations never yield, so no second one can start while one runs.
class frmDebtCalc : public QDialog {
    Q_OBJECT
public:
    explicit frmDebtCalc(DebtCalcSetup setup, QWidget* parent = nullptr);
    ~frmDebtCalc() override;

    // Whether the table no longer matches the options or the amount: changed since the last
    // calculation.
    bool IsStale() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    // The percentage rule for the item at `index` of the percent list.
    void comboPctPmt2_Click(int index);
    void cmdCalc_Click();
    void cmdViewDtls_Click();
    void cmdSchedule_Click();
    void cmdPlan_Click();
    void ShowRolloverHelp();
    void ShowAdditionalAmountHelp();
    void cmdSaveOpt_Click();
    void cmdExport_Click();
    void cmdPrint_Click();
    void cmdHelp_Click();
    // The month of the schedule's first payment: the plan's while its window is open.
    YearMonth FirstPaymentMonth() const;

    void BuildControls();
    void Load();
    void SetResultsTitle();
    void ApplySavedOptions(const SavedOptions& saved);
    // The payoff button selected now (`SelectedOption`), and every choice a calculation takes.
    PayoffChoice SelectedOption() const;
    PayoffChoices Choices() const;
    void Calculate();
    void ShowAdvice(const PayoffOutcome& outcome);
    // The line above the table that says what the calculation assumed, with its way to the plan.
    void ShowAssumption(const PayoffChoices& choices);
    void lblAssume_LinkActivated();
    PlanWindowRequest PlanFromResults(std::optional<double> extra);
    // The percentage of the income the amount box holds; 0 when the amount was typed.
    int ChosenPercent() const;
    void ToggleDetails();
    void NameNextView();
    // Whether the table no longer matches the options and the amount: "Re Calculate Results" is
    // emphasised and a note beside it says so.
    void SetStale(bool stale);

    DebtCalcSetup setup_;
    // Before its view, which is owned here as well as by its parent widget: members go in reverse
    // order, so the view goes before the table it shows.
    GridTable resultsTable_;
    // The results as the export writes them, in English, filled only while the window shows
    // another language.
    GridTable exportResults_;
    QString exportTitle_;  // the results' title in English, the export's first line
    // The export dialog offers the name chosen last while the window is open.
    QString exportName_;
    // The plan's extra a month that matches the figures of the last calculation.
    double planExtra_ = 0;

    QGroupBox* Frame2_ = nullptr;
    QGroupBox* Frame3_ = nullptr;
    QGroupBox* Frame4_ = nullptr;
    QGroupBox* frameAccel_ = nullptr;
    QGroupBox* Frame6_ = nullptr;
    QButtonGroup* optDebt_ = nullptr;
    QButtonGroup* optaccel_ = nullptr;
    QRadioButton* rollover_ = nullptr;
    QLabel* Label10_ = nullptr;
    QLabel* Label12_ = nullptr;
    QComboBox* comboPctPmt2_ = nullptr;
    QLineEdit* txtAddPmt2_ = nullptr;
    QPushButton* cmdCalc_ = nullptr;
    QLabel* lblStale_ = nullptr;
    QLabel* lblSaved_ = nullptr;
    QLabel* lblAssume_ = nullptr;
    QPushButton* cmdExport_ = nullptr;
    QPushButton* cmdPrint_ = nullptr;
    QPushButton* cmdSaveOpt_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
    QPushButton* cmdViewDtls_ = nullptr;
    QPushButton* cmdSchedule_ = nullptr;
    QPushButton* cmdPlan_ = nullptr;
    std::unique_ptr<GridView> resultsView_;
    QLabel* Label1_ = nullptr;
};

}  // namespace paylode
