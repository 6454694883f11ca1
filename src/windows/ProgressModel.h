#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <functional>
#include <optional>

#include "engine/YearMonth.h"
#include "presenters/ProgressGrid.h"

namespace paylode {

// The progress page's table for a view: months down, debts across, each debt's recorded balance
// and, when shown, its payment and the interest the two show. An empty balance shows the plan's in
// grey. Typed cells go to `edit`, which records them and shows the table again; the model never
// writes into the grid itself.
class ProgressModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Field { Balance, Payment, Interest };
    // A cell typed: its month, debt and field, and the text typed (empty: emptied). False when the
    // text was refused (and the person told why), so the cell keeps what it had.
    using Edit = std::function<bool(YearMonth month, int debt, Field field, const QString& text)>;

    explicit ProgressModel(Edit edit, QObject* parent = nullptr);
    ~ProgressModel() override;

    void Show(ProgressGrid grid);
    void ShowPayments(bool shown);
    bool PaymentsShown() const { return paymentsShown_; }

    // What a column holds.
    int DebtOf(int column) const;
    Field FieldOf(int column) const;
    YearMonth MonthOf(int row) const;
    const ProgressGrid& Grid() const { return grid_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    int FieldsPerDebt() const { return paymentsShown_ ? 3 : 1; }
    std::optional<double> Recorded(const QModelIndex& index) const;

    Edit edit_;
    ProgressGrid grid_;
    bool paymentsShown_ = false;
    bool inSetData_ = false;
    std::optional<ProgressGrid> pending_;
};

}  // namespace paylode
