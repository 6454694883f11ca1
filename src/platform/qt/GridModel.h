#pragma once

#include <QAbstractTableModel>

#include "platform/GridTable.h"

namespace paylode {

// The Qt face of a grid table: maps its cells to display roles and passes on its changes: rows
// added or taken out as rows inserted or removed, edited cells as data changed, the rest as a reset. The
// table owns every cell, sort and merge; the model only reads it. Fixed header cells are ordinary rows and
// columns styled like headers. A table destroyed first leaves the model empty, never dangling.
class GridModel : public QAbstractTableModel, private GridObserver {
    Q_OBJECT
public:
    explicit GridModel(GridTable& table, QObject* parent = nullptr);
    ~GridModel() override;

    // Nothing once the table is gone.
    GridTable* Table() const { return table_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A column's heading is the text of its fixed rows, a row's that of its fixed columns: what a
    // screen reader says with each cell (the view shows them as cells, not as header sections).
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    bool IsFixed(int row, int col) const;
    // Every text anew, and the view laid out for them: the form numbers are shown in changed.
    void Redisplay() { GridLayoutChanged(); }

signals:
    // Widths, heights, hidden columns or merges changed: the view lays itself out again.
    void gridLayoutChanged();

private:
    void GridAboutToReset() override;
    void GridReset() override;
    void GridRowsAboutToBeInserted(int first, int last) override;
    void GridRowsInserted(int first, int last) override;
    void GridRowsAboutToBeRemoved(int first, int last) override;
    void GridRowsRemoved(int first, int last) override;
    void GridCellsChanged(int row1, int col1, int row2, int col2) override;
    void GridLayoutChanged() override;
    void GridDestroyed() override;

    GridTable* table_;
    bool resetting_ = false;
};

}  // namespace paylode
