#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QModelIndex>
#include <QPointer>
#include <utility>
#include <vector>

namespace paylode {

class GridView;

// What a screen reader finds in a grid view: the columns shown (a hidden column is not there to be
// read), the table's fixed rows as the headings of those columns, and the rows below them as the
// table's rows, each cell reading as its text. Its children are the headings, then the cells row by
// row.
class GridAccessibleTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridAccessibleTable(GridView* view);
    ~GridAccessibleTable() override;

    // The interface a screen reader is given for a grid view; installed by every grid view.
    static QAccessibleInterface* Factory(const QString& className, QObject* object);

    // The child that shows a cell of the model; -1 for a heading row or a hidden column.
    int ChildOf(const QModelIndex& index) const;
    // The model's cell at a row and column of this table; a row of -1 is the columns' heading.
    QModelIndex ModelIndex(int row, int column) const;

    QAccessible::Role role() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override;
    QAccessibleInterface* summary() const override;
    QAccessibleInterface* cellAt(int row, int column) const override;
    int columnCount() const override;
    int rowCount() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    GridView* View() const;
    std::vector<int> ShownColumns() const;
    int FixedRows() const;
    // The interface of child `index`; each cell's is made once, and it finds its model cell anew
    // each time it is asked, so that it stays right while columns are shown and hidden.
    QAccessibleInterface* Kept(int index) const;
    void Forget() const;

    mutable QHash<std::pair<int, int>, QAccessible::Id> children_;
};

// One cell of a grid view, or with `row` -1 the heading of its column.
class GridAccessibleCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridAccessibleCell(GridView* view, int row, int column);

    bool isValid() const override;
    QObject* object() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override;
    int rowExtent() const override;
    QAccessibleInterface* table() const override;

    // The table's child this cell is.
    int ChildIndex(int columns) const { return (row_ + 1) * columns + column_; }

private:
    GridAccessibleTable* Table() const;
    QModelIndex Index() const;

    QPointer<GridView> view_;
    int row_;
    int column_;
};

}  // namespace paylode
