#pragma once

#include <QWidget>
#include <vector>

#include "engine/OneOffPayment.h"
#include "engine/YearMonth.h"
#include "platform/GridTable.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace paylode {

class AmountEdit;
class MonthEdit;
class Dialogs;
class GridView;

// The plan window's list of one-off payments: a month, an amount, a note and whether it comes again
// every year typed above the list and added with "Add" (the amount checked as the entry form checks
// amounts), the payment selected
// in the list taken out with "Remove". The list stands in month order, payments of one month in the
// order they were added.
class OneOffPaymentsPage : public QWidget {
    Q_OBJECT
public:
    OneOffPaymentsPage(std::vector<OneOffPayment> payments, Dialogs& dialogs, YearMonth firstMonth,
                       QWidget* parent = nullptr);
    ~OneOffPaymentsPage() override;

    const std::vector<OneOffPayment>& Payments() const { return payments_; }

    void cmdAddOneOff_Click();
    void cmdRemoveOneOff_Click();

signals:
    void PaymentsChanged();

private:
    void ShowPayments();

    std::vector<OneOffPayment> payments_;
    Dialogs& dialogs_;
    GridTable oneOffTable_;

    MonthEdit* dtpOneOff_ = nullptr;
    AmountEdit* txtOneOff_ = nullptr;
    QLineEdit* txtOneOffNote_ = nullptr;
    QCheckBox* chkOneOffYearly_ = nullptr;
    QPushButton* cmdAddOneOff_ = nullptr;
    GridView* oneOffView_ = nullptr;
    QPushButton* cmdRemoveOneOff_ = nullptr;
};

}  // namespace paylode
