// What a screen reader finds in a grid view: the columns shown, with the fixed rows as their
// headings and the cells below as the table's rows; a hidden column is not there at all.

#include "platform/qt/GridAccessible.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QStringList>
#include <ostream>
#include <string>
#include <vector>

#include "platform/GridTable.h"
#include "platform/qt/GridView.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

// A debt list's shape: a heading row, a fixed number column, and a column that stays hidden
// holding texts no reader may hear.
void Fill(GridTable& table) {
    table.SetCols(5);
    table.SetRows(1);
    table.SetFixedRows(1);
    table.SetFixedCols(1);
    const char* headings[] = {"#", "Creditor", "Principal Balance", "Secret Key", "Interest Rate"};
    for (int col = 0; col < 5; ++col) {
        table.SetTextMatrix(0, col, headings[col]);
    }
    table.AddItem("1\tVisa\t$1,500.00\tkey-visa\t18.9000");
    table.AddItem("2\tCar Loan\t$12,450.00\tkey-car\t6.5000");
    table.AddItem("3\tStore Card\t$820.50\tkey-store\t22.9900");
}

struct HiddenCase {
    friend void PrintTo(const HiddenCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    std::vector<int> hidden;
    const char* headings;  // the shown headings, joined by '|'
    const char* secondRow;
};

class GridAccessibleColumns : public ::testing::TestWithParam<HiddenCase> {};

QStringList TreeTexts(QAccessibleInterface* node) {
    QStringList texts{node->text(QAccessible::Name)};
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i)) {
            texts << TreeTexts(child);
        }
    }
    return texts;
}

TEST_P(GridAccessibleColumns, ExposeTheShownColumnsUnderTheirHeadings) {
    GridTable table;
    Fill(table);
    GridView view(table);
    view.setAccessibleName(QStringLiteral("Debts"));
    view.resize(600, 300);
    view.show();
    for (const int col : GetParam().hidden) {
        table.SetColHidden(col, true);
    }

    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->role(), QAccessible::Table);
    EXPECT_EQ(node->text(QAccessible::Name).toStdString(), "Debts");
    QAccessibleTableInterface* reader = node->tableInterface();
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->rowCount(), 3) << "the heading row is not a row of the table";

    QStringList headings;
    for (int col = 0; col < reader->columnCount(); ++col) {
        headings << reader->columnDescription(col);
        EXPECT_EQ(node->child(col)->role(), QAccessible::ColumnHeader);
        EXPECT_EQ(node->child(col)->text(QAccessible::Name).toStdString(),
                  reader->columnDescription(col).toStdString());
    }
    EXPECT_EQ(headings.join(QLatin1Char('|')).toStdString(), GetParam().headings);

    QStringList row;
    for (int col = 0; col < reader->columnCount(); ++col) {
        QAccessibleInterface* cell = reader->cellAt(1, col);
        ASSERT_NE(cell, nullptr);
        row << cell->text(QAccessible::Name);
        // A cell says which heading it stands under, and the table finds it again by its place.
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->columnHeaderCells().value(0)->text(QAccessible::Name).toStdString(),
                  headings.value(col).toStdString());
        EXPECT_EQ(node->indexOfChild(cell), (1 + 1) * reader->columnCount() + col);
    }
    EXPECT_EQ(row.join(QLatin1Char('|')).toStdString(), GetParam().secondRow);
    EXPECT_EQ(node->childCount(), reader->columnCount() * 4);

    const QStringList texts = TreeTexts(node);
    for (const int col : GetParam().hidden) {
        for (int r = 0; r < table.Rows(); ++r) {
            EXPECT_FALSE(texts.contains(QString::fromStdString(table.TextMatrix(r, col))))
                << "hidden text " << table.TextMatrix(r, col);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, GridAccessibleColumns,
                         ::testing::Values(HiddenCase{"NoneHidden",
                                                      {},
                                                      "#|Creditor|Principal Balance|Secret Key|Interest Rate",
                                                      "2|Car Loan|$12,450.00|key-car|6.5000"},
                                           HiddenCase{"OneInTheMiddle",
                                                      {3},
                                                      "#|Creditor|Principal Balance|Interest Rate",
                                                      "2|Car Loan|$12,450.00|6.5000"},
                                           HiddenCase{"TheFixedAndTheLast",
                                                      {0, 3, 4},
                                                      "Creditor|Principal Balance",
                                                      "Car Loan|$12,450.00"}),
                         test::CaseName());

// A reader that has read the table before a column is hidden finds it gone afterwards.
TEST(GridAccessible, AColumnHiddenAfterReadingIsGoneFromTheTable) {
    GridTable table;
    Fill(table);
    GridView view(table);
    view.show();
    QAccessibleTableInterface* reader = QAccessible::queryAccessibleInterface(&view)->tableInterface();
    ASSERT_NE(reader, nullptr);
    ASSERT_EQ(reader->cellAt(0, 3)->text(QAccessible::Name).toStdString(), "key-visa");
    table.SetColHidden(3, true);
    EXPECT_EQ(reader->columnCount(), 4);
    EXPECT_EQ(reader->cellAt(0, 3)->text(QAccessible::Name).toStdString(), "18.9000");
    EXPECT_EQ(reader->columnDescription(3).toStdString(), "Interest Rate");
}

// The row the view selects is the row the reader hears as selected.
TEST(GridAccessible, TheSelectedRowIsTheViewsCurrentRow) {
    GridTable table;
    Fill(table);
    GridView view(table);
    view.show();
    table.SetRow(2);
    view.SyncCurrentRow();
    QAccessibleTableInterface* reader = QAccessible::queryAccessibleInterface(&view)->tableInterface();
    EXPECT_EQ(reader->selectedRows(), QList<int>{1});
    EXPECT_TRUE(reader->cellAt(1, 1)->state().selected);
    EXPECT_FALSE(reader->cellAt(0, 1)->state().selected);
}

}  // namespace
}  // namespace paylode
