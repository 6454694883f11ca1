#pragma once

#include <QWidget>
#include <vector>

#include "engine/PlanDebt.h"
#include "engine/YearMonth.h"

class QTableView;

namespace paylode {

class Dialogs;
class PlanPromoModel;

// The plan window's table of the debts in which a promotional rate and the last month it applies
// are typed for each debt, or cleared; a rate the entry form would refuse is refused with its
// message once the cell's editor has closed.
class PromotionalRatesPage : public QWidget {
    Q_OBJECT
public:
    PromotionalRatesPage(std::vector<PlanDebt> debts, Dialogs& dialogs, QWidget* parent = nullptr);
    ~PromotionalRatesPage() override;

    // The debts with their promotional rates.
    const std::vector<PlanDebt>& Debts() const;
    // The debts as the debt list now holds them, with their promotional rates.
    void SetDebts(std::vector<PlanDebt> debts);
    // The last month of a rate typed for a debt that had none.
    void SetDefaultUntil(YearMonth until);

signals:
    void PromosChanged();

private:
    Dialogs& dialogs_;
    QTableView* promoView_ = nullptr;
    PlanPromoModel* promoModel_ = nullptr;
};

}  // namespace paylode
