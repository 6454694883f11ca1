#pragma once

#include <QDate>
#include <QDialog>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "DisplayedPlan.h"
#include "engine/BudgetChange.h"
#include "engine/FollowedPlan.h"
#include "engine/OneOffPayment.h"
#include "engine/PlanComparison.h"
#include "engine/PlanDebt.h"
#include "engine/PlanTarget.h"
#include "engine/PlanWhatIfs.h"
#include "engine/YearMonth.h"
#include "platform/GridTable.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
class QPushButton;
class QSlider;
class QTabWidget;
class QTableView;

namespace paylode {

class AmountEdit;
class DebtTermsPage;
class Dialogs;
class GridView;
class MonthEdit;
class OneOffPaymentsPage;
class PlanChart;
class PlanScheduleModel;
class ProgressPage;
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
    std::optional<YearMonth> target = std::nullopt;   // the month to be debt-free by
    std::optional<PayoffOrder> order = std::nullopt;  // the order shown; every order compared when none
    std::vector<BudgetChange> budgetChanges = {};
    std::vector<int> customOrder = {};  // the person's order: entry-order indexes, every debt once
    DebtLog log = {};                   // the plan followed, its journal and the debts' due days
};

// What every plan of the window is made of. The controls edit it, one handler for each input, and
// the plans are computed from it alone, never from what the controls show.
struct PlanWindowInputs {
    std::vector<PlanDebt> debts;  // entry order, with their promotional rates
    std::vector<OneOffPayment> oneOffs;
    double extra = 0;
    std::optional<PayoffOrder> order;  // every order compared when none
    YearMonth start;
    std::optional<YearMonth> target;
    std::vector<BudgetChange> budgetChanges;
    std::vector<int> customOrder;  // entry-order indexes, every debt once; empty: none
};

// How the plan window is opened on a debt list it then follows: the list's table, its what-ifs
// and saved settings, and where each change of them goes back to.
struct PlanListSource {
    GridTable& debtList;
    Dialogs& dialogs;
    QString listName;
    PlanWhatIfs whatIfs;
    std::function<void(const PlanWhatIfs&)> keepWhatIfs = {};
    // The amount the caller asks the plan to start with; otherwise the list's saved amount, or none.
    std::optional<double> extra = std::nullopt;
    DebtLog log = {};
    std::function<void(const DebtLog&)> keepLog = {};
};

// The debt-free plan: one monthly budget (every minimum payment plus the extra amount) paid month by
// month in each payoff order and compared with the minimum payments alone, as a sentence, a table,
// a chart, the debts in the order they are paid off and the schedule month by month. What-ifs change
// it: promotional rates of the debts, one-off payments, and a month to be debt-free by, for which
// the window names the extra amount each order needs. It plans as it opens, before it is first
// painted, and follows every change without a button: changes are gathered on a zero timer, so
// typing or dragging the amount is never held up by more than one plan, and the newest value wins.
class frmDebtFreePlan : public QDialog, private GridObserver {
    Q_OBJECT
public:
    explicit frmDebtFreePlan(DebtFreePlanSetup setup, QWidget* parent = nullptr);
    ~frmDebtFreePlan() override;

    // Reads the debt list table with the list's what-ifs and opens the window modally; returns the
    // what-ifs as the window leaves them. A list that cannot be planned is refused with its reason,
    // and its what-ifs stay as they were.
    static PlanWhatIfs Open(QWidget* parent, Dialogs& dialogs, const GridTable& debtList, double extra,
                            const QString& listName, const PlanWhatIfs& whatIfs);

    // Opens the plan of a debt list beside the caller's window, modeless, or brings the one that is
    // open there to the front. While open it follows the debt list, and hands every change of the
    // what-ifs and settings to `keepWhatIfs` at once. A list that cannot be planned is refused with
    // its reason; nothing opens.
    static frmDebtFreePlan* ShowFor(QWidget* parent, PlanListSource source);

    const PlanWindowInputs& Inputs() const { return inputs_; }
    // The what-ifs and the settings as they stand, by the debts' entry numbers.
    PlanWhatIfs WhatIfs() const;

    // What the window shows now.
    std::shared_ptr<const DisplayedPlan> Displayed() const { return displayed_; }
    // The extra amounts for the month to be debt-free by; nothing when none is chosen.
    const std::optional<TargetExtras>& Targets() const { return targets_; }

    // The what-ifs as they stand: the debts with their promotional rates, the one-off payments and
    // the month to be debt-free by.
    const std::vector<PlanDebt>& Debts() const;
    const std::vector<OneOffPayment>& OneOffs() const;
    std::optional<YearMonth> Target() const { return inputs_.target; }
    // The plan followed and its journal, as the progress page leaves them.
    const DebtLog& Log() const;

private:
    // What a change leaves out of date.
    enum Stale : unsigned {
        kNothing = 0,
        kPlans = 1,     // every order
        kShown = 2,     // only which plan is shown in full
        kTargets = 4,   // the extra amounts for the month to be debt-free by
        kBaseline = 8,  // the minimums baseline: the debts, their rates or the start changed
        kExtra = 16,    // an amount typed or dragged, taken when the window follows
    };

    void cmdExport_Click();
    void cmdPrint_Click();
    void cmdHelp_Click();
    void txtExtra_Changed(const QString& text);
    void txtExtra_Enter();
    void sldExtra_Moved(int value);
    void dtpStart_Changed(QDate date);
    void cboOrder_Changed(int index);
    void chkTarget_Toggled(bool checked);
    void dtpTarget_Changed(QDate date);
    void Promos_Changed();
    void OneOffs_Changed();
    void Terms_Changed();
    void BudgetChanges_Changed();
    void CustomOrder_Changed();
    void ShowTermsLines();

    // The debt list is watched while the window is open.
    void GridAboutToReset() override {}
    void GridReset() override;
    void GridCellsChanged(int row1, int col1, int row2, int col2) override;
    void GridLayoutChanged() override {}
    void GridDestroyed() override;
    void ReadDebtList();
    void HandBack();

    void BuildControls();
    QLayout* BuildTargetRow();
    void ShowExtraProblem(bool shown);
    void FitSlider(double extra);

    // Marks what a change left out of date; the window follows once pending events are done.
    void ScheduleUpdate(unsigned stale);
    void Update();
    PlanInputs EngineInputs() const;
    void Calculate();
    void ShowOtherOrder();
    void FindTargets();
    void Present(PlanComparison comparison, PlanOutcome shown);
    void ShowTargets();
    QString Title() const;
    ResultOf<FollowedPlan> PlanToFollow() const;

    DebtFreePlanSetup setup_;
    PlanWindowInputs inputs_;
    std::optional<YearMonth> chosenStart_;  // the first-payment month, once the user picks one
    std::optional<PlanOutcome> baseline_;
    PayoffOrder lastBest_ = PayoffOrder::HighestRate;  // the best order when every order was last compared
    std::shared_ptr<const DisplayedPlan> displayed_;
    std::optional<TargetExtras> targets_;
    // What the window shows in words, as printed and exported.
    std::string summary_;
    std::vector<std::string> targetLines_;
    std::vector<std::string> deferredLines_;
    std::vector<std::string> minimumLines_;
    GridTable compareTable_;
    GridTable payoffTable_;
    QString exportName_;
    QTimer updateTimer_;
    unsigned stale_ = kNothing;
    bool extraTextIsAmount_ = true;  // what the box holds, as read when it changed
    // The newest amount typed or dragged; none once the box holds no amount, so that a text that
    // ends in no amount leaves the plan as it was.
    std::optional<double> pendingExtra_;
    // The debt list followed while open (ShowFor): nothing once it is gone, or for a plan of debts.
    GridTable* debtList_ = nullptr;
    std::vector<std::string> entryNumbers_;
    std::function<void(const PlanWhatIfs&)> keepWhatIfs_;
    std::function<void(const DebtLog&)> keepLog_;
    bool debtListStale_ = false;

    AmountEdit* txtExtra_ = nullptr;
    QSlider* sldExtra_ = nullptr;
    QLabel* lblExtraProblem_ = nullptr;
    MonthEdit* dtpStart_ = nullptr;
    QComboBox* cboOrder_ = nullptr;
    QPushButton* cmdExport_ = nullptr;
    QPushButton* cmdPrint_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
    QLabel* lblSummary_ = nullptr;
    QCheckBox* chkTarget_ = nullptr;
    MonthEdit* dtpTarget_ = nullptr;
    QLabel* lblTarget_ = nullptr;
    GridView* compareView_ = nullptr;
    QTabWidget* tabDetails_ = nullptr;
    GridView* payoffView_ = nullptr;
    QTableView* scheduleView_ = nullptr;
    PlanScheduleModel* scheduleModel_ = nullptr;
    PromotionalRatesPage* promoPage_ = nullptr;
    OneOffPaymentsPage* oneOffPage_ = nullptr;
    DebtTermsPage* termsPage_ = nullptr;
    QLabel* lblDeferred_ = nullptr;
    ProgressPage* progressPage_ = nullptr;
    PlanChart* chtPlan_ = nullptr;
};

}  // namespace paylode
