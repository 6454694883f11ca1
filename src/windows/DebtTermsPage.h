#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "engine/BudgetChange.h"
#include "engine/PlanDebt.h"
#include "engine/YearMonth.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace paylode {

class AmountEdit;
class Dialogs;
class MonthEdit;

// The plan window's page of the debts as their lenders define them. For the debt chosen: how its
// minimum payment is set (fixed, a percent of the balance, or the month's interest and fees plus a
// percent, each with a floor), its rate steps (a rate until a month, deferred or not; added with
// "Add step", the one selected taken out with "Remove step") and an annual fee in a month of the
// year. For the whole plan: changes of the extra amount from a month on, and the person's own order
// of the debts, arranged by dragging or with "Move up" and "Move down". Every change is checked as
// the plan checks terms and refused with its reason; one taken is told at once.
class DebtTermsPage : public QWidget {
    Q_OBJECT
public:
    DebtTermsPage(std::vector<PlanDebt> debts, std::vector<BudgetChange> budgetChanges,
                  std::vector<int> customOrder, Dialogs& dialogs, YearMonth firstMonth,
                  QWidget* parent = nullptr);
    ~DebtTermsPage() override;

    // The debts with their terms, entry order.
    const std::vector<PlanDebt>& Debts() const { return debts_; }
    const std::vector<BudgetChange>& BudgetChanges() const { return changes_; }
    // The person's order: entry-order indexes, every debt once; empty until they arrange one.
    const std::vector<int>& CustomOrder() const { return customOrder_; }

    // The debts as the list now holds them, with their terms, and the person's order of them; the
    // debt shown stays shown while it is in the list. No change is told.
    void SetDebts(std::vector<PlanDebt> debts, std::vector<int> customOrder);
    // What the minimum payments alone come to, one line per debt in entry order: the chosen debt's
    // line is shown below its terms.
    void SetMinimumLines(std::vector<std::string> lines);

    void cmdAddStep_Click();
    void cmdRemoveStep_Click();
    void cmdAddBudgetChange_Click();
    void cmdRemoveBudgetChange_Click();
    void cmdMoveUp_Click();
    void cmdMoveDown_Click();

signals:
    void TermsChanged();
    void BudgetChangesChanged();
    void CustomOrderChanged();

private:
    QWidget* BuildDebtTerms(YearMonth firstMonth);
    QWidget* BuildBudgetChanges(YearMonth firstMonth);
    QWidget* BuildCustomOrder();

    void cboTermsDebt_Changed(int index);
    void cboMinRule_Changed(int index);
    void txtMinimum_Edited();
    void txtFee_Edited();
    void cboFeeMonth_Changed(int index);
    void CustomOrder_Dropped();

    PlanDebt* Shown();
    // Takes the shown debt's new terms when the plan can use them; says why otherwise.
    bool Apply(DebtTerms terms);
    void ShowDebt();
    void ShowSteps();
    void ShowBudgetChanges();
    void ShowCustomOrder();
    void ShowMinimumLine();
    void MoveChosenDebt(int by);
    std::vector<int> OrderShown() const;

    std::vector<PlanDebt> debts_;
    std::vector<BudgetChange> changes_;
    std::vector<int> customOrder_;
    std::vector<std::string> minimumLines_;
    Dialogs& dialogs_;
    int shown_ = -1;

    QComboBox* cboTermsDebt_ = nullptr;
    QComboBox* cboMinRule_ = nullptr;
    QLineEdit* txtMinPercent_ = nullptr;
    AmountEdit* txtMinFloor_ = nullptr;
    QLabel* lblMinimumOnly_ = nullptr;
    QLineEdit* txtStepRate_ = nullptr;
    MonthEdit* dtpStepUntil_ = nullptr;
    QCheckBox* chkStepDeferred_ = nullptr;
    QPushButton* cmdAddStep_ = nullptr;
    QTableWidget* vsSteps_ = nullptr;
    QPushButton* cmdRemoveStep_ = nullptr;
    AmountEdit* txtFee_ = nullptr;
    QComboBox* cboFeeMonth_ = nullptr;
    MonthEdit* dtpBudgetFrom_ = nullptr;
    AmountEdit* txtBudgetExtra_ = nullptr;
    QPushButton* cmdAddBudgetChange_ = nullptr;
    QTableWidget* vsBudgetChanges_ = nullptr;
    QPushButton* cmdRemoveBudgetChange_ = nullptr;
    QListWidget* lstMyOrder_ = nullptr;
    QPushButton* cmdMoveUp_ = nullptr;
    QPushButton* cmdMoveDown_ = nullptr;
};

}  // namespace paylode
