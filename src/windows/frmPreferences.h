#pragma once

#include <QDialog>

#include "NumberPreferences.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace paylode {

// Edit > Preferences...: how money and numbers are shown, printed, put in workbooks and typed: in
// the system's locale or a chosen one, with the locale's currency sign or one of the user's.
class frmPreferences : public QDialog {
    Q_OBJECT
public:
    explicit frmPreferences(const NumberPreferences& current, QWidget* parent = nullptr);

    // The choice the dialog shows.
    NumberPreferences Chosen() const;
    // Chooses the locale of that name ("de_DE"), or the system's for an empty one.
    void ChooseLocale(const QString& name);

private:
    void ShowExample();

    QComboBox* cboLocale_ = nullptr;
    QLineEdit* txtCurrency_ = nullptr;
    QLabel* lblExample_ = nullptr;
};

}  // namespace paylode
