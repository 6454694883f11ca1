#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "engine/PlanDebt.h"
#include "engine/YearMonth.h"

namespace paylode {

// The plan's debts for a table view in which each debt's promotional rate and its last month are
// typed: creditor, rate, compounding, promotional rate, until. An empty promotional rate clears
// it; a new one lasts until the default month until its own is chosen. A rate the entry form would
// refuse is not taken: `Refused` says why.
class PlanPromoModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Creditor, Rate, Compounded, PromoRate, Until, ColumnCount };

    explicit PlanPromoModel(std::vector<PlanDebt> debts, QObject* parent = nullptr);
    ~PlanPromoModel() override;

    const std::vector<PlanDebt>& Debts() const { return debts_; }
    // Other debts: the table shows them afresh; PromosChanged is not sent.
    void SetDebts(std::vector<PlanDebt> debts);
    // The last month of a promotional rate typed for a debt that had none.
    void SetDefaultUntil(YearMonth until) { defaultUntil_ = until; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    void PromosChanged();
    void Refused(const QString& message);

private:
    bool SetPromoRate(int row, const QString& text);
    bool SetUntil(int row, const QDate& date);

    std::vector<PlanDebt> debts_;
    YearMonth defaultUntil_;
};

}  // namespace paylode
