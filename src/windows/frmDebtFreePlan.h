#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "DisplayedPlan.h"
#include "engine/PlanDebt.h"
#include "engine/YearMonth.h"
#include "platform/GridTable.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;

namespace paylode {

class AmountEdit;
class Dialogs;
class GridView;
class PlanChart;
class PlanScheduleModel;

// What the plan window is opened with.
struct DebtFreePlanSetup {
    std::vector<PlanDebt> debts;  // entry order
    Dialogs& dialogs;
    double extra = 0;  // the results window's additional amount
    QString listName;
    std::optional<YearMonth> start =
        std::nullopt;  // the month of the first payment; the next month otherwise
};

// The debt-free plan: one monthly budget (every minimum payment plus the extra amount) paid month by
// month in each payoff order and compared with the minimum payments alone, as a sentence, a table,
// a chart, the debts in the order they are paid off and the schedule month by month. It plans as it
// opens, before it is first painted; "Calculate" plans again with the amount typed, and a new start
// month or order shows at once.
class frmDebtFreePlan : public QDialog {
    Q_OBJECT
public:
    explicit frmDebtFreePlan(DebtFreePlanSetup setup, QWidget* parent = nullptr);
    ~frmDebtFreePlan() override;

    // Reads the debt list table and opens the window modally; a list that cannot be planned is
    // refused with its reason.
    static void Open(QWidget* parent, Dialogs& dialogs, const GridTable& debtList, double extra,
                     const QString& listName);

    // What the window shows now.
    std::shared_ptr<const DisplayedPlan> Displayed() const { return displayed_; }

private:
    void cmdCalc_Click();
    void cmdExport_Click();
    void cmdPrint_Click();
    void cmdHelp_Click();

    void BuildControls();
    // The amount in the extra box, or nothing after telling the user why it cannot be one.
    std::optional<double> ReadExtra();
    void Calculate();
    void Present();
    QString Title() const;

    DebtFreePlanSetup setup_;
    double extra_ = 0;
    YearMonth start_;
    PlanComparison comparison_;
    std::shared_ptr<const DisplayedPlan> displayed_;
    GridTable vsCompare_;
    GridTable vsPayoff_;
    QString exportName_;

    AmountEdit* txtExtra_ = nullptr;
    QDateEdit* dtpStart_ = nullptr;
    QComboBox* cboOrder_ = nullptr;
    QPushButton* cmdCalc_ = nullptr;
    QPushButton* cmdExport_ = nullptr;
    QPushButton* cmdPrint_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
    QLabel* lblSummary_ = nullptr;
    GridView* vsCompareView_ = nullptr;
    QTabWidget* tabDetails_ = nullptr;
    GridView* vsPayoffView_ = nullptr;
    QTableView* vsSchedule_ = nullptr;
    PlanScheduleModel* scheduleModel_ = nullptr;
    PlanChart* chtPlan_ = nullptr;
};

}  // namespace paylode
