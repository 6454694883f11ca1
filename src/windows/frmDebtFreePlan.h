#pragma once

#include <QDialog>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

#include "DisplayedPlan.h"
#include "engine/OneOffPayment.h"
#include "engine/PlanDebt.h"
#include "engine/PlanTarget.h"
#include "engine/PlanWhatIfs.h"
#include "engine/YearMonth.h"
#include "platform/GridTable.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLayout;
class QPushButton;
class QSlider;
class QTabWidget;
class QTableView;

namespace paylode {

class AmountEdit;
class Dialogs;
class GridView;
class OneOffPaymentsPage;
class PlanChart;
class PlanScheduleModel;
class PromotionalRatesPage;

// What the plan window is opened with.
struct DebtFreePlanSetup {
    std::vector<PlanDebt> debts;  // entry order, with their promotional rates
    Dialogs& dialogs;
    double extra = 0;  // the results window's additional amount
    QString listName;
    std::optional<YearMonth> start =
        std::nullopt;  // the month of the first payment; the next month otherwise
    std::vector<OneOffPayment> oneOffs = {};
    std::optional<YearMonth> target = std::nullopt;  // the month to be debt-free by
};

// The debt-free plan: one monthly budget (every minimum payment plus the extra amount) paid month by
// month in each payoff order and compared with the minimum payments alone, as a sentence, a table,
// a chart, the debts in the order they are paid off and the schedule month by month. What-ifs change
// it: promotional rates of the debts, one-off payments, and a month to be debt-free by, for which
// the window names the extra amount each order needs. It plans as it opens, before it is first
// painted, and follows every change without a button: changes are gathered on a zero timer, so
// typing or dragging the amount is never held up by more than one plan, and the newest value wins.
class frmDebtFreePlan : public QDialog {
    Q_OBJECT
public:
    explicit frmDebtFreePlan(DebtFreePlanSetup setup, QWidget* parent = nullptr);
    ~frmDebtFreePlan() override;

    // Reads the debt list table with the list's what-ifs and opens the window modally; returns the
    // what-ifs as the window leaves them. A list that cannot be planned is refused with its reason,
    // and its what-ifs stay as they were.
    static PlanWhatIfs Open(QWidget* parent, Dialogs& dialogs, const GridTable& debtList, double extra,
                            const QString& listName, const PlanWhatIfs& whatIfs);

    // What the window shows now.
    std::shared_ptr<const DisplayedPlan> Displayed() const { return displayed_; }
    // The extra amounts for the month to be debt-free by; nothing when none is chosen.
    const std::optional<TargetExtras>& Targets() const { return targets_; }

    // The what-ifs as they stand: the debts with their promotional rates, the one-off payments and
    // the month to be debt-free by.
    const std::vector<PlanDebt>& Debts() const;
    const std::vector<OneOffPayment>& OneOffs() const;
    std::optional<YearMonth> Target() const { return target_; }

private:
    void cmdExport_Click();
    void cmdPrint_Click();
    void cmdHelp_Click();
    void txtExtra_Changed();
    void txtExtra_Enter();
    void sldExtra_Moved(int value);
    void chkTarget_Toggled(bool checked);

    void BuildControls();
    QLayout* BuildTargetRow();
    // The amount in the extra box; nothing when it is not one.
    std::optional<double> TypedExtra() const;
    void ShowExtraProblem(bool shown);
    void FitSlider(double extra);

    // Asks for the plans (and the extra amounts for the month to be debt-free by, when `targets`)
    // to follow the inputs once pending events are done.
    void ScheduleUpdate(bool targets);
    void Update();
    PlanInputs Inputs() const;
    void Calculate();
    void FindTargets();
    void Present();
    void ShowTargets();
    QString Title() const;
    std::optional<PlanOrder> ChosenOrder() const;

    DebtFreePlanSetup setup_;
    double extra_ = 0;
    YearMonth start_;
    std::optional<YearMonth> target_;
    PlanComparison comparison_;
    std::shared_ptr<const DisplayedPlan> displayed_;
    std::optional<TargetExtras> targets_;
    GridTable vsCompare_;
    GridTable vsPayoff_;
    QString exportName_;
    QTimer updateTimer_;
    bool plansStale_ = false;
    bool targetsStale_ = false;

    AmountEdit* txtExtra_ = nullptr;
    QSlider* sldExtra_ = nullptr;
    QLabel* lblExtraProblem_ = nullptr;
    QDateEdit* dtpStart_ = nullptr;
    QComboBox* cboOrder_ = nullptr;
    QPushButton* cmdExport_ = nullptr;
    QPushButton* cmdPrint_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
    QLabel* lblSummary_ = nullptr;
    QCheckBox* chkTarget_ = nullptr;
    QDateEdit* dtpTarget_ = nullptr;
    QLabel* lblTarget_ = nullptr;
    GridView* vsCompareView_ = nullptr;
    QTabWidget* tabDetails_ = nullptr;
    GridView* vsPayoffView_ = nullptr;
    QTableView* vsSchedule_ = nullptr;
    PlanScheduleModel* scheduleModel_ = nullptr;
    PromotionalRatesPage* promoPage_ = nullptr;
    OneOffPaymentsPage* oneOffPage_ = nullptr;
    PlanChart* chtPlan_ = nullptr;
};

}  // namespace paylode
