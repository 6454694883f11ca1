/*
 * Edits three things on one page: each debt's terms (its minimum-payment rule, its interest-rate
 * steps and an annual fee), the budget changes by month, and the custom pay-off order. The page
 * keeps its own copies of the debts, changes and order. Every terms handler edits a copy of the
 * shown debt's terms and passes it to Apply, which checks it, stores it and emits TermsChanged.
 * Budget and order edits emit their own signals. The Show* methods rebuild the controls from that
 * state, blocking signals where a refill would call a handler again. `shown_` indexes `debts_` and
 * is -1 when there are no debts.
 */
#include "DebtTermsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "MonthEdit.h"
#include "MonthPicker.h"
#include "engine/DebtTerms.h"
#include "engine/WhatIfFields.h"
#include "platform/NumberFormat.h"
#include "platform/qt/AmountEdit.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtNumberLocale.h"
#include "presenters/PlanTables.h"
#include "presenters/PlanTexts.h"
#include "windows/WindowLayout.h"

namespace paylode {

namespace {

// Sizes in twips, turned into pixels for this widget by TwipsWide.
constexpr int kMargin = 60;         // twips
constexpr int kAmountWidth = 1300;  // twips
constexpr int kPercentWidth = 800;  // twips
// A rule typed for a debt that had none starts as card issuers commonly set it.
constexpr double kUsualPercentOfBalance = 2;
// Used only when the rule switches to "Interest + % of balance".
constexpr double kUsualPercentWithInterest = 1;

// Amounts in the chosen locale's form, as everywhere else.
QString Text(const std::string& text) {
    return Shown(text);
}

QLabel* FieldLabel(QWidget* parent, const QString& caption, QWidget* field) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(field);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // Keeps the button from becoming a default that Enter would press while the typing focus is in
    // a field.
    button->setAutoDefault(false);
    return button;
}

QTableWidget* MakeList(QWidget* parent, const char* name, const QStringList& headers) {
    auto* list = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    list->setObjectName(QLatin1String(name));
    list->setHorizontalHeaderLabels(headers);
    list->verticalHeader()->hide();
    // The rows are for display only; changes go through the fields and buttons above each list.
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The last column takes the rest of the width, so the list has no empty strip on the right.
    list->horizontalHeader()->setStretchLastSection(true);
    return list;
}

void SetRow(QTableWidget* list, int row, const QStringList& cells) {
    for (int col = 0; col < static_cast<int>(cells.size()); ++col) {
        list->setItem(row, col, new QTableWidgetItem(cells[col]));
    }
}

// The percent as typed, "2.5" or "2.5 %": a number of 0 or more.
std::optional<double> ReadPercent(QString text) {
    // " 2.5 % " becomes "2.5 %", then "2.5 ", then "2.5" before ReadPlanExtra reads it. An empty
    // optional means the text was refused.
    text = text.trimmed();
    if (text.endsWith(QLatin1Char('%'))) {
        text.chop(1);
    }
    return ReadPlanExtra(Typed(text.trimmed()));
}

int SelectedRow(const QTableWidget* list) {
    const QList<QTableWidgetItem*> chosen = list->selectedItems();
    // -1 when nothing is selected. With whole-row selection, the first selected item's row is the
    // selected row.
    return chosen.isEmpty() ? -1 : chosen.front()->row();
}

}  // namespace

DebtTermsPage::DebtTermsPage(std::vector<PlanDebt> debts, std::vector<BudgetChange> budgetChanges,
                             std::vector<int> customOrder, Dialogs& dialogs, YearMonth firstMonth,
                             QWidget* parent)
    : QWidget(parent),
      debts_(std::move(debts)),
      changes_(std::move(budgetChanges)),
      customOrder_(std::move(customOrder)),
      dialogs_(dialogs) {
    // Sorted by month so that the add handler's upper_bound finds the right place. The stable sort
    // keeps changes of the same month in the order given.
    std::stable_sort(changes_.begin(), changes_.end(),
                     [](const BudgetChange& a, const BudgetChange& b) { return a.month < b.month; });
    auto* layout = new QHBoxLayout(this);
    const int margin = TwipsWide(this, kMargin);
    layout->setContentsMargins(margin, margin, margin, margin);
    // The stretch factors 3 and 2 give the terms box three fifths of the width and the two
    // right-hand boxes the rest.
    layout->addWidget(BuildDebtTerms(firstMonth), 3);
    auto* right = new QVBoxLayout;
    right->addWidget(BuildBudgetChanges(firstMonth), 1);
    right->addWidget(BuildCustomOrder(), 1);
    layout->addLayout(right, 2);
    // -1 when there are no debts, which disables the terms controls in ShowDebt.
    shown_ = debts_.empty() ? -1 : 0;
    // Runs only after every Build* call, because the Show methods touch all their controls.
    ShowDebt();
    ShowBudgetChanges();
    ShowCustomOrder();
}

DebtTermsPage::~DebtTermsPage() = default;

QWidget* DebtTermsPage::BuildDebtTerms(YearMonth firstMonth) {
    auto* box = new QGroupBox(tr("Debt terms"), this);
    auto* column = new QVBoxLayout(box);

    auto* debtRow = new QHBoxLayout;
    cboTermsDebt_ = new QComboBox(box);
    cboTermsDebt_->setObjectName(QStringLiteral("cboTermsDebt"));
    debtRow->addWidget(FieldLabel(box, tr("De&bt:"), cboTermsDebt_));
    debtRow->addWidget(cboTermsDebt_, 1);
    // currentIndexChanged also fires on changes made in code; ShowDebt blocks it while it refills
    // the box.
    connect(cboTermsDebt_, &QComboBox::currentIndexChanged, this, &DebtTermsPage::cboTermsDebt_Changed);
    column->addLayout(debtRow);

    auto* ruleRow = new QHBoxLayout;
    cboMinRule_ = new QComboBox(box);
    cboMinRule_->setObjectName(QStringLiteral("cboMinRule"));
    cboMinRule_->addItems({tr("Fixed"), tr("% of balance"), tr("Interest + % of balance")});
    // activated fires only on a choice by the user, so setting the index in ShowDebt does not call
    // the handler.
    connect(cboMinRule_, &QComboBox::activated, this, &DebtTermsPage::cboMinRule_Changed);
    txtMinPercent_ = new QLineEdit(box);
    txtMinPercent_->setObjectName(QStringLiteral("txtMinPercent"));
    txtMinPercent_->setFixedWidth(TwipsWide(this, kPercentWidth));
    // Both fields share one handler, which reads both and stores them together.
    connect(txtMinPercent_, &QLineEdit::editingFinished, this, &DebtTermsPage::txtMinimum_Edited);
    txtMinFloor_ = new AmountEdit(box);
    txtMinFloor_->setObjectName(QStringLiteral("txtMinFloor"));
    txtMinFloor_->setFixedWidth(TwipsWide(this, kAmountWidth));
    connect(txtMinFloor_, &QLineEdit::editingFinished, this, &DebtTermsPage::txtMinimum_Edited);
    ruleRow->addWidget(FieldLabel(box, tr("&Minimum payment:"), cboMinRule_));
    ruleRow->addWidget(cboMinRule_);
    ruleRow->addWidget(FieldLabel(box, tr("P&ercent:"), txtMinPercent_));
    ruleRow->addWidget(txtMinPercent_);
    ruleRow->addWidget(FieldLabel(box, tr("At &least:"), txtMinFloor_));
    ruleRow->addWidget(txtMinFloor_);
    ruleRow->addStretch();
    column->addLayout(ruleRow);

    lblMinimumOnly_ = new QLabel(box);
    lblMinimumOnly_->setObjectName(QStringLiteral("lblMinimumOnly"));
    lblMinimumOnly_->setWordWrap(true);
    lblMinimumOnly_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(lblMinimumOnly_);

    auto* stepRow = new QHBoxLayout;
    txtStepRate_ = new QLineEdit(box);
    txtStepRate_->setObjectName(QStringLiteral("txtStepRate"));
    txtStepRate_->setFixedWidth(TwipsWide(this, kPercentWidth));
    dtpStepUntil_ = MakeMonthPicker(box);
    dtpStepUntil_->setObjectName(QStringLiteral("dtpStepUntil"));
    // The default end is eleven months after firstMonth: a firstMonth of January gives December of
    // the same year.
    dtpStepUntil_->setDate(FirstDay(firstMonth.Plus(11)));
    chkStepDeferred_ = new QCheckBox(tr("&Deferred interest"), box);
    chkStepDeferred_->setObjectName(QStringLiteral("chkStepDeferred"));
    chkStepDeferred_->setToolTip(
        tr("No interest while the rate lasts, but all of it is charged at once if anything is still owed "
           "after it"));
    cmdAddStep_ = MakeButton(box, "cmdAddStep", tr("&Add step"));
    connect(cmdAddStep_, &QPushButton::clicked, this, &DebtTermsPage::cmdAddStep_Click);
    // Enter in the rate box adds the step, just as the button does.
    connect(txtStepRate_, &QLineEdit::returnPressed, this, &DebtTermsPage::cmdAddStep_Click);
    stepRow->addWidget(FieldLabel(box, tr("&Rate:"), txtStepRate_));
    stepRow->addWidget(txtStepRate_);
    stepRow->addWidget(FieldLabel(box, tr("&Until:"), dtpStepUntil_));
    stepRow->addWidget(dtpStepUntil_);
    stepRow->addWidget(chkStepDeferred_);
    stepRow->addStretch();
    stepRow->addWidget(cmdAddStep_);
    column->addLayout(stepRow);

    vsSteps_ = MakeList(box, "vsSteps", {tr("Rate"), tr("Until"), tr("Deferred")});
    column->addWidget(vsSteps_, 1);

    auto* below = new QHBoxLayout;
    txtFee_ = new AmountEdit(box);
    txtFee_->setObjectName(QStringLiteral("txtFee"));
    txtFee_->setFixedWidth(TwipsWide(this, kAmountWidth));
    connect(txtFee_, &QLineEdit::editingFinished, this, &DebtTermsPage::txtFee_Edited);
    cboFeeMonth_ = new QComboBox(box);
    cboFeeMonth_->setObjectName(QStringLiteral("cboFeeMonth"));
    for (int month = 1; month <= 12; ++month) {
        // C-locale month names; a row's index plus 1 is the month's number.
        cboFeeMonth_->addItem(QLocale::c().standaloneMonthName(month));
    }
    connect(cboFeeMonth_, &QComboBox::activated, this, &DebtTermsPage::cboFeeMonth_Changed);
    below->addWidget(FieldLabel(box, tr("Annual &fee:"), txtFee_));
    below->addWidget(txtFee_);
    below->addWidget(FieldLabel(box, tr("Fee mont&h:"), cboFeeMonth_));
    below->addWidget(cboFeeMonth_);
    below->addStretch();
    cmdRemoveStep_ = MakeButton(box, "cmdRemoveStep", tr("Remo&ve step"));
    connect(cmdRemoveStep_, &QPushButton::clicked, this, &DebtTermsPage::cmdRemoveStep_Click);
    below->addWidget(cmdRemoveStep_);
    column->addLayout(below);
    return box;
}

QWidget* DebtTermsPage::BuildBudgetChanges(YearMonth firstMonth) {
    auto* box = new QGroupBox(tr("Budget changes"), this);
    auto* column = new QVBoxLayout(box);
    auto* entry = new QHBoxLayout;
    dtpBudgetFrom_ = MakeMonthPicker(box);
    dtpBudgetFrom_->setObjectName(QStringLiteral("dtpBudgetFrom"));
    // The default start is twelve months after firstMonth.
    dtpBudgetFrom_->setDate(FirstDay(firstMonth.Plus(12)));
    txtBudgetExtra_ = new AmountEdit(box);
    txtBudgetExtra_->setObjectName(QStringLiteral("txtBudgetExtra"));
    txtBudgetExtra_->setFixedWidth(TwipsWide(this, kAmountWidth));
    connect(txtBudgetExtra_, &QLineEdit::returnPressed, this, &DebtTermsPage::cmdAddBudgetChange_Click);
    entry->addWidget(FieldLabel(box, tr("Fr&om:"), dtpBudgetFrom_));
    entry->addWidget(dtpBudgetFrom_);
    entry->addWidget(FieldLabel(box, tr("&New extra:"), txtBudgetExtra_));
    entry->addWidget(txtBudgetExtra_);
    entry->addStretch();
    column->addLayout(entry);
    vsBudgetChanges_ = MakeList(box, "vsBudgetChanges", {tr("From"), tr("New extra")});
    column->addWidget(vsBudgetChanges_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdAddBudgetChange_ = MakeButton(box, "cmdAddBudgetChange", tr("Add &change"));
    connect(cmdAddBudgetChange_, &QPushButton::clicked, this, &DebtTermsPage::cmdAddBudgetChange_Click);
    cmdRemoveBudgetChange_ = MakeButton(box, "cmdRemoveBudgetChange", tr("Remove c&hange"));
    connect(cmdRemoveBudgetChange_, &QPushButton::clicked, this, &DebtTermsPage::cmdRemoveBudgetChange_Click);
    buttons->addWidget(cmdAddBudgetChange_);
    buttons->addWidget(cmdRemoveBudgetChange_);
    column->addLayout(buttons);
    return box;
}

QWidget* DebtTermsPage::BuildCustomOrder() {
    auto* box = new QGroupBox(tr("My order"), this);
    auto* row = new QHBoxLayout(box);
    lstMyOrder_ = new QListWidget(box);
    lstMyOrder_->setObjectName(QStringLiteral("lstMyOrder"));
    lstMyOrder_->setToolTip(tr("Drag the debts into the order you want to pay them off in"));
    lstMyOrder_->setDragDropMode(QAbstractItemView::InternalMove);
    lstMyOrder_->setDefaultDropAction(Qt::MoveAction);
    lstMyOrder_->setSelectionMode(QAbstractItemView::SingleSelection);
    // A drop has moved the row once the model says so.
    connect(lstMyOrder_->model(), &QAbstractItemModel::rowsMoved, this, &DebtTermsPage::CustomOrder_Dropped);
    row->addWidget(lstMyOrder_, 1);
    auto* buttons = new QVBoxLayout;
    cmdMoveUp_ = MakeButton(box, "cmdMoveUp", tr("Move &up"));
    connect(cmdMoveUp_, &QPushButton::clicked, this, &DebtTermsPage::cmdMoveUp_Click);
    cmdMoveDown_ = MakeButton(box, "cmdMoveDown", tr("Move do&wn"));
    connect(cmdMoveDown_, &QPushButton::clicked, this, &DebtTermsPage::cmdMoveDown_Click);
    buttons->addWidget(cmdMoveUp_);
    buttons->addWidget(cmdMoveDown_);
    buttons->addStretch();
    row->addLayout(buttons);
    return box;
}

void DebtTermsPage::SetDebts(std::vector<PlanDebt> debts, std::vector<int> customOrder) {
    // The shown debt is remembered by creditor name, because its index can differ in the new list.
    const std::string shownName = Shown() != nullptr ? Shown()->creditor : std::string();
    debts_ = std::move(debts);
    customOrder_ = std::move(customOrder);
    const auto same = std::find_if(debts_.begin(), debts_.end(),
                                   [&](const PlanDebt& debt) { return debt.creditor == shownName; });
    // If the shown creditor is still in the list, it stays shown at its new index. If it is gone,
    // the first debt is shown; with no debts, -1.
    shown_ = debts_.empty() ? -1 : same != debts_.end() ? static_cast<int>(same - debts_.begin()) : 0;
    ShowDebt();
    ShowCustomOrder();
}

void DebtTermsPage::SetMinimumLines(std::vector<std::string> lines) {
    // The lines are indexed like `debts_`; ShowMinimumLine shows the one for the shown debt.
    minimumLines_ = std::move(lines);
    ShowMinimumLine();
}

PlanDebt* DebtTermsPage::Shown() {
    return shown_ >= 0 && shown_ < static_cast<int>(debts_.size()) ? &debts_[static_cast<std::size_t>(shown_)]
                                                                   : nullptr;
}

// Returns false when no debt is shown or the check fails. A failure shows the check's message, and
// ShowDebt then puts the stored values back into the fields. Returns true when the terms were
// stored or were already the same. TermsChanged is emitted only when something changed.
bool DebtTermsPage::Apply(DebtTerms terms) {
    PlanDebt* debt = Shown();
    if (debt == nullptr) {
        return false;
    }
    if (const Result checked = CheckDebtTerms(terms, debt->creditor); checked.Failed()) {
        dialogs_.Message(this, Text(checked.Description()), MessageIcon::Critical);
        ShowDebt();
        return false;
    }
    // Unchanged terms still redisplay, so the typed text is rewritten in the form the page shows,
    // with no signal.
    if (terms == debt->terms) {
        ShowDebt();
        return true;
    }
    debt->terms = std::move(terms);
    ShowDebt();
    emit TermsChanged();
    return true;
}

void DebtTermsPage::cboTermsDebt_Changed(int index) {
    // ShowDebt blocks this signal while it refills the box, so the index here comes from the
    // user's choice.
    shown_ = index;
    ShowDebt();
}

void DebtTermsPage::cboMinRule_Changed(int index) {
    const PlanDebt* debt = Shown();
    if (debt == nullptr) {
        return;
    }
    DebtTerms terms = debt->terms;
    // The cast takes the combo box's item order as the Kind values.
    const auto kind = static_cast<MinimumRule::Kind>(index);
    if (kind == terms.minimum.kind) {
        return;
    }
    // Only a switch away from Fixed sets starting values; a switch between the two percent rules
    // keeps percent and floor. For example, Fixed with a minPayment of 25 switched to "% of
    // balance" gives 2 % with a floor of 25.
    if (terms.minimum.kind == MinimumRule::Kind::Fixed) {
        // A rule new to the debt: the usual percent, and its fixed minimum as the floor.
        terms.minimum.percent =
            kind == MinimumRule::Kind::PercentOfBalance ? kUsualPercentOfBalance : kUsualPercentWithInterest;
        terms.minimum.floor = debt->minPayment;
    }
    terms.minimum.kind = kind;
    if (kind == MinimumRule::Kind::Fixed) {
        // Going back to Fixed resets the whole rule, dropping the percent and floor.
        terms.minimum = MinimumRule{};
    }
    Apply(std::move(terms));
}

void DebtTermsPage::txtMinimum_Edited() {
    const PlanDebt* debt = Shown();
    // A Fixed rule has no percent or floor to read; ShowDebt keeps those fields disabled for it.
    if (debt == nullptr || debt->terms.minimum.kind == MinimumRule::Kind::Fixed) {
        return;
    }
    const std::optional<double> percent = ReadPercent(txtMinPercent_->text());
    if (!percent) {
        dialogs_.Message(this, tr("The percent must be a number from 0 to 100, for example 2 or 2.5."),
                         MessageIcon::Critical);
        // Puts the stored percent and floor back over the refused text.
        ShowDebt();
        return;
    }
    // The floor is read only after the percent has been accepted, so a bad percent is reported
    // first.
    const std::optional<double> floor = ReadPlanExtra(Typed(txtMinFloor_->text()));
    if (!floor) {
        dialogs_.Message(this,
                         tr("The least minimum payment must be an amount of money of 0 or more, for "
                            "example 25 or $35.50."),
                         MessageIcon::Critical);
        ShowDebt();
        return;
    }
    DebtTerms terms = debt->terms;
    terms.minimum.percent = *percent;
    terms.minimum.floor = *floor;
    Apply(std::move(terms));
}

void DebtTermsPage::cmdAddStep_Click() {
    const PlanDebt* debt = Shown();
    if (debt == nullptr) {
        return;
    }
    const ResultOf<RateField> rate = CheckPromoRate(Typed(txtStepRate_->text().trimmed()));
    if (rate.Failed()) {
        dialogs_.Message(this, Text(rate.Error()), MessageIcon::Critical);
        // The typed rate is left in place, with the focus on it, for correcting.
        txtStepRate_->setFocus();
        return;
    }
    // The step runs until the month chosen in the picker, with the deferred flag as checked.
    const RateStep step{rate.Value().rate, MonthOf(dtpStepUntil_->date()), chkStepDeferred_->isChecked()};
    DebtTerms terms = debt->terms;
    // A step until a month the debt already has one for takes its place.
    std::erase_if(terms.steps, [&](const RateStep& kept) { return kept.until == step.until; });
    terms.steps.insert(
        std::upper_bound(terms.steps.begin(), terms.steps.end(), step,
                         [](const RateStep& a, const RateStep& b) { return a.until < b.until; }),
        step);
    // The fields are cleared only when the terms were taken; on a refusal the typed rate stays for
    // correcting.
    if (Apply(std::move(terms))) {
        txtStepRate_->clear();
        chkStepDeferred_->setChecked(false);
    }
}

void DebtTermsPage::cmdRemoveStep_Click() {
    const PlanDebt* debt = Shown();
    const int row = SelectedRow(vsSteps_);
    // The row must also fall inside the steps, in case the table and the terms differ.
    if (debt == nullptr || row < 0 || row >= static_cast<int>(debt->terms.steps.size())) {
        dialogs_.Message(this, tr("Select a rate step first by clicking on it"), MessageIcon::Information);
        return;
    }
    DebtTerms terms = debt->terms;
    terms.steps.erase(terms.steps.begin() + row);
    Apply(std::move(terms));
}

void DebtTermsPage::txtFee_Edited() {
    const PlanDebt* debt = Shown();
    if (debt == nullptr) {
        return;
    }
    DebtTerms terms = debt->terms;
    const QString typed = txtFee_->text().trimmed();
    // Clearing the box removes the fee. Otherwise the fee month comes from the month box, whose
    // index 0 is month 1.
    if (typed.isEmpty()) {
        terms.fee.reset();
    } else {
        const std::optional<double> amount = ReadPlanExtra(Typed(typed));
        if (!amount) {
            dialogs_.Message(this,
                             tr("The annual fee must be an amount of money of 0 or more, for example 95 or "
                                "$120.00; leave it empty for none."),
                             MessageIcon::Critical);
            ShowDebt();
            return;
        }
        terms.fee = AnnualFee{*amount, cboFeeMonth_->currentIndex() + 1};
    }
    Apply(std::move(terms));
}

void DebtTermsPage::cboFeeMonth_Changed(int index) {
    const PlanDebt* debt = Shown();
    // Without a fee, the month box changes nothing stored; its month is used when a fee is typed
    // next.
    if (debt == nullptr || !debt->terms.fee) {
        return;
    }
    DebtTerms terms = debt->terms;
    terms.fee->month = index + 1;
    Apply(std::move(terms));
}

void DebtTermsPage::cmdAddBudgetChange_Click() {
    const std::optional<double> extra = ReadPlanExtra(Typed(txtBudgetExtra_->text().trimmed()));
    // An empty box is refused too, whatever ReadPlanExtra makes of it.
    if (!extra || txtBudgetExtra_->text().trimmed().isEmpty()) {
        dialogs_.Message(
            this,
            tr("The new extra amount must be an amount of money of 0 or more, for example 100 or "
               "$1,250.50."),
            MessageIcon::Critical);
        txtBudgetExtra_->setFocus();
        return;
    }
    const BudgetChange change{MonthOf(dtpBudgetFrom_->date()), *extra};
    // A second change from one month takes the place of the first.
    std::erase_if(changes_, [&](const BudgetChange& kept) { return kept.month == change.month; });
    changes_.insert(
        std::upper_bound(changes_.begin(), changes_.end(), change,
                         [](const BudgetChange& a, const BudgetChange& b) { return a.month < b.month; }),
        change);
    // The box is cleared only after a change has been accepted; a refused amount stays for
    // correcting.
    txtBudgetExtra_->clear();
    ShowBudgetChanges();
    emit BudgetChangesChanged();
}

void DebtTermsPage::cmdRemoveBudgetChange_Click() {
    const int row = SelectedRow(vsBudgetChanges_);
    if (row < 0 || row >= static_cast<int>(changes_.size())) {
        dialogs_.Message(this, tr("Select a budget change first by clicking on it"),
                         MessageIcon::Information);
        return;
    }
    // The table shows `changes_` in its own order, so a row number is also an index into it.
    changes_.erase(changes_.begin() + row);
    ShowBudgetChanges();
    emit BudgetChangesChanged();
}

void DebtTermsPage::cmdMoveUp_Click() {
    MoveChosenDebt(-1);
}

void DebtTermsPage::cmdMoveDown_Click() {
    MoveChosenDebt(1);
}

void DebtTermsPage::MoveChosenDebt(int by) {
    const int row = lstMyOrder_->currentRow();
    const int to = row + by;
    if (row < 0) {
        dialogs_.Message(this, tr("Select a debt first by clicking on it"), MessageIcon::Information);
        return;
    }
    // A move past either end does nothing and says nothing.
    if (to < 0 || to >= lstMyOrder_->count()) {
        return;
    }
    // Read from the list, which may be showing entry order while `customOrder_` does not match the
    // debts.
    std::vector<int> order = OrderShown();
    std::swap(order[static_cast<std::size_t>(row)], order[static_cast<std::size_t>(to)]);
    customOrder_ = std::move(order);
    ShowCustomOrder();
    // ShowCustomOrder clears the list, so the selection is set again on the moved debt.
    lstMyOrder_->setCurrentRow(to);
    emit CustomOrderChanged();
}

void DebtTermsPage::CustomOrder_Dropped() {
    std::vector<int> order = OrderShown();
    // A drop that left the order as it was emits nothing.
    if (order == customOrder_) {
        return;
    }
    customOrder_ = std::move(order);
    emit CustomOrderChanged();
}

// The debts as the list shows them, by the entry-order index each item keeps.
std::vector<int> DebtTermsPage::OrderShown() const {
    std::vector<int> order;
    for (int row = 0; row < lstMyOrder_->count(); ++row) {
        // Each item's UserRole holds the debt's entry-order index, set in ShowCustomOrder.
        order.push_back(lstMyOrder_->item(row)->data(Qt::UserRole).toInt());
    }
    return order;
}

void DebtTermsPage::ShowDebt() {
    {
        // Blocked so that clearing and refilling do not call cboTermsDebt_Changed, which would
        // overwrite `shown_`.
        const QSignalBlocker quiet(cboTermsDebt_);
        cboTermsDebt_->clear();
        for (const PlanDebt& debt : debts_) {
            cboTermsDebt_->addItem(Text(debt.creditor));
        }
        // -1 leaves no debt selected.
        cboTermsDebt_->setCurrentIndex(shown_);
    }
    const PlanDebt* debt = Shown();
    for (QWidget* field :
         std::initializer_list<QWidget*>{cboMinRule_, txtStepRate_, dtpStepUntil_, chkStepDeferred_,
                                         cmdAddStep_, cmdRemoveStep_, txtFee_, cboFeeMonth_}) {
        // The percent and floor fields are enabled below by the rule's kind, not here.
        field->setEnabled(debt != nullptr);
    }
    const MinimumRule rule = debt != nullptr ? debt->terms.minimum : MinimumRule{};
    const bool byRule = rule.kind != MinimumRule::Kind::Fixed;
    {
        const QSignalBlocker quiet(cboMinRule_);
        // Blocked so that cboMinRule_Changed is not called when the index is set from code.
        cboMinRule_->setCurrentIndex(static_cast<int>(rule.kind));
    }
    txtMinPercent_->setEnabled(byRule);
    txtMinFloor_->setEnabled(byRule);
    {
        const QSignalBlocker quietPercent(txtMinPercent_);
        const QSignalBlocker quietFloor(txtMinFloor_);
        txtMinPercent_->setText(byRule ? Text(PlainNumberText(rule.percent)) : QString());
        txtMinFloor_->setText(byRule ? Text(PlainNumberText(rule.floor)) : QString());
    }
    {
        const QSignalBlocker quietFee(txtFee_);
        const QSignalBlocker quietMonth(cboFeeMonth_);
        const bool fee = debt != nullptr && debt->terms.fee.has_value();
        txtFee_->setText(fee ? Text(PlainNumberText(debt->terms.fee->amount)) : QString());
        // With no fee the month box shows January.
        cboFeeMonth_->setCurrentIndex(fee ? debt->terms.fee->month - 1 : 0);
    }
    ShowSteps();
    ShowMinimumLine();
}

void DebtTermsPage::ShowSteps() {
    // The same bounds check as Shown(), for a method that reads the debt without changing it.
    const PlanDebt* debt = shown_ >= 0 && shown_ < static_cast<int>(debts_.size())
                               ? &debts_[static_cast<std::size_t>(shown_)]
                               : nullptr;
    // With no debt shown, the empty vector empties the table.
    const std::vector<RateStep> none;
    const std::vector<RateStep>& steps = debt != nullptr ? debt->terms.steps : none;
    vsSteps_->clearContents();
    vsSteps_->setRowCount(static_cast<int>(steps.size()));
    for (int row = 0; row < static_cast<int>(steps.size()); ++row) {
        const RateStep& step = steps[static_cast<std::size_t>(row)];
        SetRow(vsSteps_, row,
               {Text(PercentText(step.rate)), Text(LongMonthText(step.until)),
                step.deferred ? tr("Yes") : tr("No")});
    }
}

void DebtTermsPage::ShowBudgetChanges() {
    vsBudgetChanges_->clearContents();
    vsBudgetChanges_->setRowCount(static_cast<int>(changes_.size()));
    for (int row = 0; row < static_cast<int>(changes_.size()); ++row) {
        const BudgetChange& change = changes_[static_cast<std::size_t>(row)];
        SetRow(vsBudgetChanges_, row, {Text(LongMonthText(change.month)), Text(PlanMoneyText(change.extra))});
    }
}

// The person's order, or the order of entry until they arrange one.
void DebtTermsPage::ShowCustomOrder() {
    std::vector<int> order = customOrder_;
    // When the stored order does not have one entry per debt, entry order is shown: with 3 debts
    // and no order arranged, 0, 1, 2. `customOrder_` itself is left unchanged.
    if (order.size() != debts_.size()) {
        order.clear();
        for (int debt = 0; debt < static_cast<int>(debts_.size()); ++debt) {
            order.push_back(debt);
        }
    }
    lstMyOrder_->clear();
    for (const int debt : order) {
        auto* item = new QListWidgetItem(Text(debts_[static_cast<std::size_t>(debt)].creditor));
        item->setData(Qt::UserRole, debt);
        // Without ItemIsDropEnabled no item is a drop target, so a drag lands between rows instead
        // of onto a debt.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
        lstMyOrder_->addItem(item);
    }
}

void DebtTermsPage::ShowMinimumLine() {
    // A debt with no line, when the list of lines is shorter than `debts_`, shows an empty label.
    const bool known = shown_ >= 0 && shown_ < static_cast<int>(minimumLines_.size());
    lblMinimumOnly_->setText(known ? Text(minimumLines_[static_cast<std::size_t>(shown_)]) : QString());
}

}  // namespace paylode
