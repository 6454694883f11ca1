#pragma once

#include <QTableView>
#include <array>
#include <vector>

#include "platform/GridTable.h"

namespace paylode {

class GridModel;

// The view of a grid table used by every table of the program. Fixed rows and columns stay in
// place while the rest scrolls: small overlay views that share the model cover the top rows, the
// left columns and their corner. Widths and heights are the table's twips at the screen's logical
// resolution, a column widened where a text needs more, but for a text no wider than a third of
// the view: a longer one is cut short in its cell, and pointing at the cell shows it whole. Merged
// cells are spans, worked out for the rows on screen only, so that a table of 100,000 rows scrolls
// smoothly. The view reaches its table only through its model, which lets go of a table that is
// destroyed first.
class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(GridTable& table, QWidget* parent = nullptr);
    ~GridView() override;

    // The table shown; nothing once it is gone (the view is then empty).
    GridTable* Table() const;
    GridModel& Model() const { return *model_; }

    int TwipsToPixelsX(int twips) const;
    int TwipsToPixelsY(int twips) const;

    // The width of the shown columns together, in pixels, at the view's present width.
    int ShownColumnsWidth() const;

    // Keeps columns 0 to `cols` - 1 in view while the table scrolls sideways, as the table's fixed
    // columns are (which always are).
    void SetFrozenCols(int cols);
    // The columns kept in view: the frozen ones or the table's fixed ones, whichever are more.
    int FrozenCols() const;

    // Shows the table's current row as the selection, after code set it without a click.
    void SyncCurrentRow();

    // The views that keep the fixed rows, the fixed columns and their corner in place.
    QTableView* FixedRowsView() const { return topView_; }
    QTableView* FixedColsView() const { return leftView_; }

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    // A left click anywhere on the table, after the current row was set.
    void gridClicked();
    void gridDoubleClicked();
    // Any mouse button pressed; `position` is in this widget's coordinates. Only the left button
    // changes the current row.
    void gridMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void updateGeometries() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    QTableView* MakeOverlay();
    void ApplyLayout();
    // Sets every view's column widths from the widths the texts need, within this view's width.
    void ApplyWidths();
    // The width column `col` takes: its own, or what its widest text needs up to a third of the
    // view.
    int WidthOfColumn(int col) const;
    void ApplySpans();
    void WidenForRows(int firstRow, int lastRow);
    void PlaceOverlays();
    int FixedHeight() const;
    int FixedWidth() const;
    void OnCurrentRowChanged(const QModelIndex& current);

    GridModel* model_ = nullptr;
    QTableView* topView_ = nullptr;
    QTableView* leftView_ = nullptr;
    QTableView* cornerView_ = nullptr;
    bool syncing_ = false;
    int frozenCols_ = 0;
    // The width each column's widest text needs, in pixels; the view's width when they were
    // applied.
    std::vector<int> needed_;
    int appliedWidth_ = -1;
    // Row, column, row span, column span of each merged cell now shown.
    std::vector<std::array<int, 4>> spans_;
};

}  // namespace paylode
