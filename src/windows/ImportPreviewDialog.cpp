/*
 * Builds the import preview as a read-only grid. Its top row holds one drop-down per file column,
 * and the rows below show the file's first rows, with a header check box underneath. The
 * drop-downs start from the table's own column mapping. Columns() turns the user's final choices
 * back into a field-to-column array, and FirstRowIsHeader() reads the check box; both are read
 * once the dialog has closed.
 */
#include "ImportPreviewDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace paylode {

namespace {

// Enough rows to see what the columns hold.
constexpr int kPreviewRows = 12;

}  // namespace

ImportPreviewDialog::ImportPreviewDialog(const ImportTable& table, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QCoreApplication::translate("ImportPreviewDialog", "Import Debts"));
    auto* layout = new QVBoxLayout(this);
    auto* note =
        new QLabel(QCoreApplication::translate(
                       "ImportPreviewDialog",
                       "Choose the field each column holds. Debts are added only when every row is right."),
                   this);
    note->setWordWrap(true);
    layout->addWidget(note);

    // The grid is as wide as the longest row, so a short row leaves empty cells instead of hiding
    // the extra columns of longer rows.
    int columns = 0;
    for (const std::vector<std::string>& row : table.rows) {
        columns = std::max(columns, static_cast<int>(row.size()));
    }
    // At most 12 file rows are shown, below one extra grid row for the drop-downs: a file of 30
    // rows gives a grid of 13 rows.
    const int shownRows = std::min(kPreviewRows, static_cast<int>(table.rows.size()));
    rows_ = new QTableWidget(shownRows + 1, columns, this);
    rows_->setObjectName(QStringLiteral("previewRows"));
    rows_->horizontalHeader()->setVisible(false);
    rows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList lines;
    // The drop-down row gets an empty label; each shown row is labelled with its entry in
    // table.lines.
    lines << QString();
    for (int row = 0; row < shownRows; ++row) {
        lines << QString::number(table.lines[static_cast<std::size_t>(row)]);
    }
    rows_->setVerticalHeaderLabels(lines);
    for (int col = 0; col < columns; ++col) {
        auto* choice = new QComboBox(rows_);
        // Each item's data is its field index, and -1 for "(not used)"; Columns() reads that data,
        // not the visible text.
        choice->addItem(QCoreApplication::translate("ImportPreviewDialog", "(not used)"), -1);
        for (int field = 0; field < kImportFieldCount; ++field) {
            choice->addItem(QString::fromUtf8(ImportFieldName(static_cast<ImportField>(field)).data()),
                            field);
        }
        // table.columns is indexed by field and holds that field's column. Item 0 is "(not used)",
        // so the item index is field + 1: if columns[2] == col, item 3 is selected.
        const auto chosen = std::find(table.columns.begin(), table.columns.end(), col);
        choice->setCurrentIndex(
            chosen == table.columns.end() ? 0 : static_cast<int>(chosen - table.columns.begin()) + 1);
        rows_->setCellWidget(0, col, choice);
        choices_.push_back(choice);
    }
    for (int row = 0; row < shownRows; ++row) {
        const std::vector<std::string>& fields = table.rows[static_cast<std::size_t>(row)];
        for (std::size_t col = 0; col < fields.size(); ++col) {
            auto* item = new QTableWidgetItem(QString::fromStdString(fields[col]));
            // The bold follows the table's own header guess and is not updated when the check box
            // changes.
            if (row == 0 && table.hasHeader) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            rows_->setItem(row + 1, static_cast<int>(col), item);
        }
    }
    rows_->resizeColumnsToContents();
    layout->addWidget(rows_);

    header_ = new QCheckBox(
        QCoreApplication::translate("ImportPreviewDialog", "The first row names the columns"), this);
    header_->setChecked(table.hasHeader);
    layout->addWidget(header_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)
        ->setText(QCoreApplication::translate("ImportPreviewDialog", "Import"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(780, 380);
}

ImportColumns ImportPreviewDialog::Columns() const {
    ImportColumns columns;
    // -1 marks a field that no column supplies.
    columns.fill(-1);
    for (std::size_t col = 0; col < choices_.size(); ++col) {
        const int field = choices_[col]->currentData().toInt();
        // When two columns name the same field, the leftmost one wins: columns 1 and 4 both set to
        // one field give column 1.
        if (field >= 0 && columns[static_cast<std::size_t>(field)] < 0) {
            columns[static_cast<std::size_t>(field)] = static_cast<int>(col);
        }
    }
    return columns;
}

bool ImportPreviewDialog::FirstRowIsHeader() const {
    return header_->isChecked();
}

}  // namespace paylode
