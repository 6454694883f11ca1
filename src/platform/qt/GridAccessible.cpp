/*
 * Exposes a grid view to screen readers as a table whose children are numbered headings first,
 * then cells row by row, so child i is table row i / columns - 1 and column i % columns. With 3
 * shown columns, children 0 to 2 are the headings and child 4 is row 0, column 1. Table
 * coordinates count only shown columns and only the rows below the fixed rows; ModelIndex maps
 * them to the model and ChildOf maps a model index back. The table keeps one registered cell
 * interface per (row, column) pair in children_, made on first request by Kept and deleted by
 * Forget when the model changes or the table goes. Each cell holds only its view, row and column,
 * and asks the table for its model index every time.
 */
#include "GridAccessible.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <algorithm>

#include "GridView.h"

namespace paylode {

GridAccessibleTable::GridAccessibleTable(GridView* view) : QAccessibleWidget(view, QAccessible::Table) {}

GridAccessibleTable::~GridAccessibleTable() {
    // The cell interfaces this table registered are deleted with it, so none stays in Qt's
    // registry after the table is gone.
    Forget();
}

QAccessibleInterface* GridAccessibleTable::Factory(const QString& className, QObject* object) {
    // The class name is matched with its namespace, as the meta-object reports it; any other
    // object gets nullptr.
    if (className == QLatin1String("paylode::GridView") && object != nullptr && object->isWidgetType()) {
        if (auto* view = qobject_cast<GridView*>(object)) {
            return new GridAccessibleTable(view);
        }
    }
    return nullptr;
}

GridView* GridAccessibleTable::View() const {
    // Null once the widget is gone or when the object is not a GridView.
    return qobject_cast<GridView*>(object());
}

std::vector<int> GridAccessibleTable::ShownColumns() const {
    std::vector<int> shown;
    const GridView* view = View();
    // With no view or model there are no columns, so columnCount and childCount are both 0.
    if (view == nullptr || view->model() == nullptr) {
        return shown;
    }
    // A column's position in this vector is its table column. For example, with 4 model columns
    // and column 1 hidden, shown is {0, 2, 3}, and table column 1 is model column 2.
    for (int col = 0; col < view->model()->columnCount(); ++col) {
        if (!view->isColumnHidden(col)) {
            shown.push_back(col);
        }
    }
    return shown;
}

int GridAccessibleTable::FixedRows() const {
    const GridView* view = View();
    const GridTable* table = view != nullptr ? view->Table() : nullptr;
    // Zero without a view or table, so every model row then counts as a table row.
    return table != nullptr ? table->FixedRows() : 0;
}

QModelIndex GridAccessibleTable::ModelIndex(int row, int column) const {
    const std::vector<int> shown = ShownColumns();
    const GridView* view = View();
    // Row -1 is allowed here because it stands for the headings.
    if (view == nullptr || column < 0 || column >= static_cast<int>(shown.size()) || row < -1 ||
        row >= rowCount()) {
        return {};
    }
    // The heading of a column is its first fixed row's cell.
    const int modelRow = row < 0 ? 0 : row + FixedRows();
    // Example: with 2 fixed rows, table row 0 is model row 2, and the heading row -1 is model row
    // 0.
    return view->model()->index(modelRow, shown[static_cast<std::size_t>(column)]);
}

int GridAccessibleTable::ChildOf(const QModelIndex& index) const {
    const std::vector<int> shown = ShownColumns();
    const auto column = std::find(shown.begin(), shown.end(), index.column());
    // Fixed rows give a negative row here, so a heading cell of the model never maps to a child.
    const int row = index.row() - FixedRows();
    if (!index.isValid() || column == shown.end() || row < 0) {
        return -1;
    }
    const int columns = static_cast<int>(shown.size());
    // Example: 3 shown columns, 1 fixed row, and a model index at row 4 in the second shown column
    // give row 3 and child 3 + 3 * 3 + 1 = 13, which Kept maps back to row 13 / 3 - 1 = 3, column
    // 13 % 3 = 1.
    return columns + row * columns + static_cast<int>(column - shown.begin());
}

QAccessible::Role GridAccessibleTable::role() const {
    return QAccessible::Table;
}

int GridAccessibleTable::childCount() const {
    const int columns = columnCount();
    // One heading row plus one child row for each table row.
    return columns + rowCount() * columns;
}

QAccessibleInterface* GridAccessibleTable::Kept(int index) const {
    const int columns = columnCount();
    // The check for zero columns also guards the divisions below.
    if (index < 0 || columns == 0 || index >= childCount()) {
        return nullptr;
    }
    // The first `columns` children fall on row -1, the headings.
    const std::pair<int, int> at{index / columns - 1, index % columns};
    if (const auto kept = children_.constFind(at); kept != children_.constEnd()) {
        return QAccessible::accessibleInterface(*kept);
    }
    auto* cell = new GridAccessibleCell(View(), at.first, at.second);
    // The cell is handed to Qt's registry under an id, and stays there until Forget deletes it by
    // that id.
    children_.insert(at, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

void GridAccessibleTable::Forget() const {
    // as_const keeps the hash from detaching while it is walked.
    for (const QAccessible::Id id : std::as_const(children_)) {
        QAccessible::deleteAccessibleInterface(id);
    }
    // After this, Kept makes fresh cells on the next request.
    children_.clear();
}

QAccessibleInterface* GridAccessibleTable::child(int index) const {
    return Kept(index);
}

int GridAccessibleTable::indexOfChild(const QAccessibleInterface* child) const {
    // An interface that is not one of these cells, a cell whose coordinates no longer fit, or a
    // cell of another table gets -1.
    const auto* cell = dynamic_cast<const GridAccessibleCell*>(child);
    if (cell == nullptr || !cell->isValid() || cell->table() != this) {
        return -1;
    }
    // Uses the same numbering as Kept and cellAt.
    return cell->ChildIndex(columnCount());
}

QAccessibleInterface* GridAccessibleTable::childAt(int x, int y) const {
    const GridView* view = View();
    if (view == nullptr) {
        return nullptr;
    }
    // x and y are screen coordinates; indexAt needs viewport ones. A point on nothing, on a fixed
    // row or on a hidden column gives -1, which Kept turns into nullptr.
    const QModelIndex index = view->indexAt(view->viewport()->mapFromGlobal(QPoint(x, y)));
    return Kept(ChildOf(index));
}

QAccessibleInterface* GridAccessibleTable::focusChild() const {
    const GridView* view = View();
    // A current index in a fixed row or a hidden column gives no focus child.
    return view != nullptr ? Kept(ChildOf(view->currentIndex())) : nullptr;
}

void* GridAccessibleTable::interface_cast(QAccessible::InterfaceType type) {
    // The table interface comes from this same object; every other type is left to the widget
    // base.
    if (type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* GridAccessibleTable::caption() const {
    return nullptr;
}

QAccessibleInterface* GridAccessibleTable::summary() const {
    return nullptr;
}

QAccessibleInterface* GridAccessibleTable::cellAt(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) {
        return nullptr;
    }
    // The + 1 skips the row of heading children.
    return Kept((row + 1) * columnCount() + column);
}

int GridAccessibleTable::columnCount() const {
    return static_cast<int>(ShownColumns().size());
}

int GridAccessibleTable::rowCount() const {
    const GridView* view = View();
    if (view == nullptr || view->model() == nullptr) {
        return 0;
    }
    // The max keeps the count from going below zero when the model has fewer rows than fixed rows.
    return std::max(0, view->model()->rowCount() - FixedRows());
}

QString GridAccessibleTable::columnDescription(int column) const {
    const std::vector<int> shown = ShownColumns();
    if (column < 0 || column >= static_cast<int>(shown.size())) {
        return {};
    }
    // shown is non-empty only when there is a view with a model, so neither is null here.
    return View()->model()->headerData(shown[static_cast<std::size_t>(column)], Qt::Horizontal).toString();
}

QString GridAccessibleTable::rowDescription(int row) const {
    if (row < 0 || row >= rowCount()) {
        return {};
    }
    // rowCount is above zero only with a view and a model, so this dereference follows the check
    // above.
    return View()->model()->headerData(row + FixedRows(), Qt::Vertical).toString();
}

int GridAccessibleTable::selectedCellCount() const {
    // The count is the selected rows times the shown columns.
    return selectedRowCount() * columnCount();
}

QList<QAccessibleInterface*> GridAccessibleTable::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    for (const int row : selectedRows()) {
        for (int column = 0; column < columnCount(); ++column) {
            // cellAt hands out the kept interfaces, making any that are not made yet.
            cells.append(cellAt(row, column));
        }
    }
    return cells;
}

int GridAccessibleTable::selectedColumnCount() const {
    // Columns are never reported as selected; selectedColumns and isColumnSelected say the same.
    return 0;
}

int GridAccessibleTable::selectedRowCount() const {
    return static_cast<int>(selectedRows().size());
}

QList<int> GridAccessibleTable::selectedColumns() const {
    return {};
}

// The view selects whole rows.
QList<int> GridAccessibleTable::selectedRows() const {
    QList<int> rows;
    const GridView* view = View();
    if (view == nullptr || view->selectionModel() == nullptr) {
        return rows;
    }
    const int fixed = FixedRows();
    // selectedIndexes lists every selected cell, so a row comes once per column; contains drops
    // the repeats, and fixed rows give negative rows that are skipped.
    for (const QModelIndex& index : view->selectionModel()->selectedIndexes()) {
        const int row = index.row() - fixed;
        if (row >= 0 && !rows.contains(row)) {
            rows.append(row);
        }
    }
    // Sorted so that callers get the rows in table order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool GridAccessibleTable::isColumnSelected(int) const {
    return false;
}

bool GridAccessibleTable::isRowSelected(int row) const {
    return selectedRows().contains(row);
}

bool GridAccessibleTable::selectRow(int row) {
    GridView* view = View();
    const QModelIndex index = ModelIndex(row, 0);
    if (view == nullptr || !index.isValid()) {
        return false;
    }
    // The row's first shown cell becomes the view's current index.
    view->setCurrentIndex(index);
    return true;
}

// Column selection and unselecting are not offered; false tells the caller nothing changed.
bool GridAccessibleTable::selectColumn(int) {
    return false;
}

bool GridAccessibleTable::unselectRow(int) {
    return false;
}

bool GridAccessibleTable::unselectColumn(int) {
    return false;
}

// Rows come and go and columns are shown or hidden: the cells are made again when next asked for.
void GridAccessibleTable::modelChange(QAccessibleTableModelChangeEvent*) {
    Forget();
}

// The cell keeps no model index, only coordinates, so it stays right while columns are shown and
// hidden.
GridAccessibleCell::GridAccessibleCell(GridView* view, int row, int column)
    : view_(view), row_(row), column_(column) {}

GridAccessibleTable* GridAccessibleCell::Table() const {
    if (view_.isNull()) {
        return nullptr;
    }
    // The table is found through Qt's registry for the view; it is null when the view's interface
    // is not a GridAccessibleTable.
    return dynamic_cast<GridAccessibleTable*>(QAccessible::queryAccessibleInterface(view_.data()));
}

QModelIndex GridAccessibleCell::Index() const {
    const GridAccessibleTable* table = Table();
    return table != nullptr ? table->ModelIndex(row_, column_) : QModelIndex();
}

bool GridAccessibleCell::isValid() const {
    // The cell becomes invalid once its coordinates fall outside the table, for example after rows
    // are removed.
    return Index().isValid();
}

QObject* GridAccessibleCell::object() const {
    // A cell has no QObject of its own.
    return nullptr;
}

QAccessibleInterface* GridAccessibleCell::parent() const {
    return Table();
}

QAccessibleInterface* GridAccessibleCell::child(int) const {
    return nullptr;
}

int GridAccessibleCell::childCount() const {
    return 0;
}

int GridAccessibleCell::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QAccessibleInterface* GridAccessibleCell::childAt(int, int) const {
    return nullptr;
}

// Only the Name text is given. A heading reads its column description; a cell reads its display
// text.
QString GridAccessibleCell::text(QAccessible::Text t) const {
    if (t != QAccessible::Name) {
        return {};
    }
    if (row_ < 0) {
        const GridAccessibleTable* table = Table();
        return table != nullptr ? table->columnDescription(column_) : QString();
    }
    return Index().data(Qt::DisplayRole).toString();
}

// Cells are read-only, so setting a text does nothing.
void GridAccessibleCell::setText(QAccessible::Text, const QString&) {}

QRect GridAccessibleCell::rect() const {
    const QModelIndex index = Index();
    if (view_.isNull() || !index.isValid()) {
        return {};
    }
    const QRect cell = view_->visualRect(index);
    // visualRect is in viewport coordinates; the top-left corner is moved to screen coordinates,
    // and the size is kept.
    return QRect(view_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::Role GridAccessibleCell::role() const {
    return row_ < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
}

QAccessible::State GridAccessibleCell::state() const {
    QAccessible::State state;
    const QModelIndex index = Index();
    if (view_.isNull() || !index.isValid()) {
        // The cell is invalid when the view is gone or its coordinates no longer fit.
        state.invalid = true;
        return state;
    }
    const QRect cell = view_->visualRect(index);
    // A cell scrolled out of the viewport is offscreen; it is invisible only when the whole view
    // is hidden.
    if (!view_->viewport()->rect().intersects(cell)) {
        state.offscreen = true;
        state.invisible = !view_->isVisible();
    }
    // Headings are neither selectable nor focusable.
    if (row_ >= 0) {
        state.selectable = true;
        state.focusable = true;
        state.selected = isSelected();
        state.focused = view_->hasFocus() && view_->currentIndex().row() == index.row() &&
                        view_->currentIndex().column() == index.column();
    }
    return state;
}

void* GridAccessibleCell::interface_cast(QAccessible::InterfaceType type) {
    // Headings give no table-cell interface.
    if (type == QAccessible::TableCellInterface && row_ >= 0) {
        return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
}

bool GridAccessibleCell::isSelected() const {
    const QModelIndex index = Index();
    return !view_.isNull() && view_->selectionModel() != nullptr && index.isValid() &&
           view_->selectionModel()->isSelected(index);
}

QList<QAccessibleInterface*> GridAccessibleCell::columnHeaderCells() const {
    GridAccessibleTable* table = Table();
    if (table == nullptr || row_ < 0) {
        return {};
    }
    // child(column_) is this column's heading in the table's numbering.
    return {table->child(column_)};
}

QList<QAccessibleInterface*> GridAccessibleCell::rowHeaderCells() const {
    // The table has no row headings.
    return {};
}

int GridAccessibleCell::columnIndex() const {
    return column_;
}

int GridAccessibleCell::rowIndex() const {
    // -1 for a heading.
    return row_;
}

int GridAccessibleCell::columnExtent() const {
    return 1;
}

int GridAccessibleCell::rowExtent() const {
    return 1;
}

QAccessibleInterface* GridAccessibleCell::table() const {
    return Table();
}

}  // namespace paylode
