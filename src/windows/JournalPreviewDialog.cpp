/*
 * Shows the balances about to be imported as a read-only table of month, creditor, balance and
 * payment, one row per entry, under a note giving their count. Import accepts and Cancel rejects,
 * and the caller does the recording.
 */
#include "JournalPreviewDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "presenters/PlanTexts.h"
#include "windows/AccessibleNames.h"

namespace paylode {

namespace {

// Reads entryNumbers and debts as parallel lists, so the creditor is taken from the same position.
// When the number is absent, or its position lies past the end of debts, the entry number itself
// is shown.
QString Creditor(const PlanDebts& list, const std::string& entryNumber) {
    const auto found = std::find(list.entryNumbers.begin(), list.entryNumbers.end(), entryNumber);
    const auto index = static_cast<std::size_t>(found - list.entryNumbers.begin());
    return found != list.entryNumbers.end() && index < list.debts.size()
               ? QString::fromStdString(list.debts[index].creditor)
               : QString::fromStdString(entryNumber);
}

}  // namespace

JournalPreviewDialog::JournalPreviewDialog(const std::vector<JournalEntry>& entries, const PlanDebts& list,
                                           QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("JournalPreviewDialog"));
    setWindowTitle(tr("Import Balances"));
    auto* layout = new QVBoxLayout(this);
    auto* note =
        new QLabel(tr("%1 balances will be recorded. A balance already recorded for the same debt and "
                      "month is replaced.")
                       .arg(entries.size()),
                   this);
    note->setWordWrap(true);
    layout->addWidget(note);

    // Rows follow the order of entries; an empty list gives an empty table, with a note that
    // counts 0.
    rows_ = new QTableWidget(static_cast<int>(entries.size()), 4, this);
    rows_->setObjectName(QStringLiteral("previewBalances"));
    rows_->setAccessibleName(tr("Balances to import"));
    rows_->setHorizontalHeaderLabels({tr("Month"), tr("Debt"), tr("Balance"), tr("Payment")});
    rows_->verticalHeader()->hide();
    rows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (std::size_t row = 0; row < entries.size(); ++row) {
        const JournalEntry& entry = entries[row];
        const int r = static_cast<int>(row);
        rows_->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(ShortMonthText(entry.month))));
        rows_->setItem(r, 1, new QTableWidgetItem(Creditor(list, entry.entryNumber)));
        rows_->setItem(r, 2, new QTableWidgetItem(QString::fromStdString(PlanMoneyText(entry.balance))));
        // An entry without a payment leaves the cell blank rather than showing a zero amount.
        rows_->setItem(
            r, 3,
            new QTableWidgetItem(entry.payment ? QString::fromStdString(PlanMoneyText(*entry.payment))
                                               : QString()));
        // Balance and payment are right-aligned so their digits line up.
        for (int col : {2, 3}) {
            rows_->item(r, col)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    rows_->resizeColumnsToContents();
    // Stretch factor 1 gives the table any extra height when the dialog is resized.
    layout->addWidget(rows_, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Import"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(560, 380);
    NameForScreenReaders(this);
}

}  // namespace paylode
