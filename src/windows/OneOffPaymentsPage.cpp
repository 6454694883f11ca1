/*
 * Edits a list of one-off payments that is always kept in month order. Add checks the typed
 * amount, builds a payment from the entry fields and inserts it after any others of its month.
 * Remove drops the selected row. After each change the grid table is refilled from the vector, the
 * selection is cleared and PaymentsChanged is emitted, so the vector is the only source and the
 * table only shows it.
 */
#include "OneOffPaymentsPage.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "MonthEdit.h"
#include "MonthPicker.h"
#include "engine/WhatIfFields.h"
#include "platform/qt/AmountEdit.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "platform/qt/QtNumberLocale.h"
#include "presenters/PlanTables.h"
#include "windows/WindowLayout.h"

namespace paylode {

namespace {

// This is the note field's maximum length in characters.
constexpr int kMaxNoteLength = 255;
constexpr int kAmountWidth = 1300;  // twips
constexpr int kMargin = 60;         // twips

// Only months are compared, so the sort and the search below keep payments of one month in their
// existing order.
bool EarlierMonth(const OneOffPayment& a, const OneOffPayment& b) {
    return a.month < b.month;
}

}  // namespace

OneOffPaymentsPage::OneOffPaymentsPage(std::vector<OneOffPayment> payments, Dialogs& dialogs,
                                       YearMonth firstMonth, QWidget* parent)
    : QWidget(parent), payments_(std::move(payments)), dialogs_(dialogs) {
    // The stable sort keeps same-month payments in the order given, which the upper_bound insert
    // in Add then extends.
    std::stable_sort(payments_.begin(), payments_.end(), EarlierMonth);
    auto* layout = new QVBoxLayout(this);
    const int margin = TwipsWide(this, kMargin);
    layout->setContentsMargins(margin, margin, margin, margin);

    auto* entry = new QHBoxLayout;
    dtpOneOff_ = MakeMonthPicker(this);
    dtpOneOff_->setObjectName(QStringLiteral("dtpOneOff"));
    // The picker starts at the plan's first month, clamped by setDate into the what-if range.
    dtpOneOff_->setDate(FirstDay(firstMonth));
    txtOneOff_ = new AmountEdit(this);
    txtOneOff_->setObjectName(QStringLiteral("txtOneOff"));
    txtOneOff_->setFixedWidth(TwipsWide(this, kAmountWidth));
    txtOneOffNote_ = new QLineEdit(this);
    txtOneOffNote_->setObjectName(QStringLiteral("txtOneOffNote"));
    txtOneOffNote_->setPlaceholderText(
        QCoreApplication::translate("OneOffPaymentsPage", "Note, such as tax refund"));
    txtOneOffNote_->setMaxLength(kMaxNoteLength);
    chkOneOffYearly_ = new QCheckBox(tr("Every &year"), this);
    chkOneOffYearly_->setObjectName(QStringLiteral("chkOneOffYearly"));
    chkOneOffYearly_->setToolTip(tr("Paid in its month every year, such as a yearly bonus"));
    cmdAddOneOff_ = new QPushButton(QCoreApplication::translate("OneOffPaymentsPage", "&Add"), this);
    cmdAddOneOff_->setObjectName(QStringLiteral("cmdAddOneOff"));
    // Neither button turns into a default button, so Enter in the amount or note field reaches Add
    // only through the returnPressed connections.
    cmdAddOneOff_->setAutoDefault(false);
    connect(cmdAddOneOff_, &QPushButton::clicked, this, &OneOffPaymentsPage::cmdAddOneOff_Click);
    // Enter in the amount or note field adds the payment just as the button does.
    connect(txtOneOff_, &QLineEdit::returnPressed, this, &OneOffPaymentsPage::cmdAddOneOff_Click);
    connect(txtOneOffNote_, &QLineEdit::returnPressed, this, &OneOffPaymentsPage::cmdAddOneOff_Click);
    entry->addWidget(new QLabel(QCoreApplication::translate("OneOffPaymentsPage", "Month:"), this));
    entry->addWidget(dtpOneOff_);
    entry->addWidget(new QLabel(QCoreApplication::translate("OneOffPaymentsPage", "Amount:"), this));
    entry->addWidget(txtOneOff_);
    entry->addWidget(txtOneOffNote_, 1);
    entry->addWidget(chkOneOffYearly_);
    entry->addWidget(cmdAddOneOff_);
    layout->addLayout(entry);

    // The view shows oneOffTable_, a member built before the constructor body runs; ShowPayments
    // refills it.
    oneOffView_ = new GridView(oneOffTable_, this);
    oneOffView_->setObjectName(QStringLiteral("vsOneOffs"));
    layout->addWidget(oneOffView_, 1);
    auto* below = new QHBoxLayout;
    below->addWidget(
        new QLabel(QCoreApplication::translate("OneOffPaymentsPage",
                                               "Paid on top of the monthly amount, in the payoff order."),
                   this),
        1);
    cmdRemoveOneOff_ = new QPushButton(QCoreApplication::translate("OneOffPaymentsPage", "&Remove"), this);
    cmdRemoveOneOff_->setObjectName(QStringLiteral("cmdRemoveOneOff"));
    cmdRemoveOneOff_->setAutoDefault(false);
    connect(cmdRemoveOneOff_, &QPushButton::clicked, this, &OneOffPaymentsPage::cmdRemoveOneOff_Click);
    below->addWidget(cmdRemoveOneOff_);
    layout->addLayout(below);
    ShowPayments();
}

OneOffPaymentsPage::~OneOffPaymentsPage() = default;

void OneOffPaymentsPage::cmdAddOneOff_Click() {
    // The trimmed text goes through Typed and then the one-off amount check. On failure the error
    // is shown, focus returns to the amount, and nothing typed is cleared.
    const ResultOf<WhatIfField> amount = CheckOneOffAmount(Typed(txtOneOff_->text().trimmed()));
    if (amount.Failed()) {
        dialogs_.Message(this, QString::fromStdString(amount.Error()), MessageIcon::Critical);
        txtOneOff_->setFocus();
        return;
    }
    // Only the month of the picker's date is kept; the note is stored as typed, and an empty note
    // is allowed.
    const OneOffPayment payment{MonthOf(dtpOneOff_->date()), amount.Value().value,
                                txtOneOffNote_->text().toStdString(), chkOneOffYearly_->isChecked()};
    // upper_bound finds the first payment of a later month, so a new payment follows all of its
    // month: adding Apr, May, then Apr again gives Apr, Apr, May.
    payments_.insert(std::upper_bound(payments_.begin(), payments_.end(), payment, EarlierMonth), payment);
    // The picker keeps its month, so several payments for one month can be entered one after
    // another.
    txtOneOff_->clear();
    txtOneOffNote_->clear();
    chkOneOffYearly_->setChecked(false);
    ShowPayments();
    emit PaymentsChanged();
}

void OneOffPaymentsPage::cmdRemoveOneOff_Click() {
    const int row = oneOffTable_.Row();
    // A row among the fixed header rows or past the end means no payment is selected.
    if (row < oneOffTable_.FixedRows() || row >= oneOffTable_.Rows()) {
        dialogs_.Message(this,
                         QCoreApplication::translate("OneOffPaymentsPage",
                                                     "Select a one-off payment first by clicking on it"),
                         MessageIcon::Information);
        return;
    }
    // Payments fill the rows after the fixed ones in vector order, so with one fixed row, row 3
    // removes the third payment.
    payments_.erase(payments_.begin() + (row - oneOffTable_.FixedRows()));
    ShowPayments();
    emit PaymentsChanged();
}

// Nothing is selected until the person clicks a payment.
void OneOffPaymentsPage::ShowPayments() {
    FillOneOffList(oneOffTable_, payments_);
    // Setting row 0 and syncing the view drops the earlier selection, so Remove needs a new click
    // after each change.
    oneOffTable_.SetRow(0);
    oneOffView_->SyncCurrentRow();
}

}  // namespace paylode
