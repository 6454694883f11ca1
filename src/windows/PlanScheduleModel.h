#pragma once

#include <QAbstractTableModel>
#include <memory>
#include <optional>

#include "DisplayedPlan.h"
#include "presenters/PlanScheduleRows.h"

namespace paylode {

// The month-by-month schedule of the displayed plan for a table view: each month's payments and a
// yellow total row. The model shares the plan it shows, so the plan lives as long as the model
// needs it, and its texts are made only for the rows on screen.
class PlanScheduleModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PlanScheduleModel(QObject* parent = nullptr);
    ~PlanScheduleModel() override;

    void Show(std::shared_ptr<const DisplayedPlan> displayed);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const DisplayedPlan> displayed_;
    std::optional<PlanScheduleRows> rows_;
};

}  // namespace paylode
