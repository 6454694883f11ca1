#pragma once

#include <QDialog>
#include <vector>

#include "files/DebtImport.h"

class QCheckBox;
class QComboBox;
class QTableWidget;

namespace paylode {

// The preview of an import: the file's first rows, and above each column the field it holds, read
// from the header and open to change. The columns chosen come back from Columns().
class ImportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    ImportPreviewDialog(const ImportTable& table, QWidget* parent = nullptr);

    ImportColumns Columns() const;
    bool FirstRowIsHeader() const;
    // The drop-down list of a column of the file, for tests to choose a field.
    QComboBox* FieldChoice(int column) const { return choices_[static_cast<std::size_t>(column)]; }
    QCheckBox* HeaderBox() const { return header_; }

private:
    std::vector<QComboBox*> choices_;
    QCheckBox* header_ = nullptr;
    QTableWidget* rows_ = nullptr;
};

}  // namespace paylode
