/*
 * Adapts a GridTable to Qt's item model. The model registers as the table's observer on
 * construction and turns the table's notifications into the model's begin/end calls and signals,
 * while data, flags and headerData read the table directly. resetting_ is shared by the handlers:
 * once GridAboutToReset has begun a reset, row insertions, removals, cell changes and layout
 * changes are not passed on until GridReset ends it. GridDestroyed ends any reset and drops
 * table_, after which the model has no rows or columns. Fixed rows read as translated headings,
 * and fixed cells are enabled but not selectable.
 */
#include "GridModel.h"

#include <algorithm>

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QStringList>

#include "QtAlignment.h"
#include "ThemeColors.h"

namespace paylode {

namespace {

// A heading a table keeps in its own words (the debt list's, which the list file holds) reads in the
// user's language; a text the catalogue does not know, a name or a title, stays as it is.
QString HeadingText(const std::string& text) {
    // The context "GridHeadings" is the one a catalogue must use for these texts.
    return QCoreApplication::translate("GridHeadings", text.c_str());
}

// The colour is unpacked with red in the low byte, as the painter does it.
QColor ToQColor(Colour bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

}  // namespace

GridModel::GridModel(GridTable& table, QObject* parent) : QAbstractTableModel(parent), table_(&table) {
    // The model observes the table from construction; the destructor stops observing unless the
    // table has already gone.
    table_->AddObserver(this);
}

GridModel::~GridModel() {
    // table_ is null after GridDestroyed, and then the table must not be touched.
    if (table_ != nullptr) {
        table_->RemoveObserver(this);
    }
}

int GridModel::rowCount(const QModelIndex& parent) const {
    // The model is flat: a valid parent has no children, and there are no rows without a table.
    return parent.isValid() || table_ == nullptr ? 0 : table_->Rows();
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || table_ == nullptr ? 0 : table_->Cols();
}

bool GridModel::IsFixed(int row, int col) const {
    return table_ != nullptr && (row < table_->FixedRows() || col < table_->FixedCols());
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    // A valid index implies a table: without one the model has no rows.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const int row = index.row();
    const int col = index.column();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole: {
            const std::string text = table_->DisplayText(row, col);
            // A tooltip is given only for a text with a line break or of 40 characters or more; a
            // single line of 39 characters gets none.
            if (role == Qt::ToolTipRole && text.find('\n') == std::string::npos && text.size() < 40) {
                return {};
            }
            // Only fixed rows are translated; the fixed columns of data rows keep their text.
            return row < table_->FixedRows() ? HeadingText(text) : QString::fromStdString(text);
        }
        case Qt::FontRole: {
            const CellStyle& style = table_->Style(row, col);
            // With no size and no bold, the view's default font is used.
            if (style.fontSizeTenths == 0 && !style.bold) {
                return {};
            }
            QFont font = QGuiApplication::font();
            if (style.fontSizeTenths > 0) {
                // The size is in tenths of a point, so 105 gives 10.5 points.
                font.setPointSizeF(style.fontSizeTenths / 10.0);
            }
            font.setBold(style.bold);
            return font;
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(ToQtAlignment(table_->DisplayAlignment(row, col)));
        case Qt::BackgroundRole: {
            const CellStyle& style = table_->Style(row, col);
            if (style.backColour != kNoColour) {
                return QBrush(ThemedBackground(ToQColor(style.backColour), QGuiApplication::palette()));
            }
            // A fixed cell without its own colour takes the palette's button colour; any other
            // cell keeps the view's default.
            if (IsFixed(row, col)) {
                return QBrush(QGuiApplication::palette().color(QPalette::Button));
            }
            return {};
        }
        case Qt::ForegroundRole: {
            // A table's colours were chosen for light windows: over a coloured cell the text is
            // whatever reads there in the palette shown.
            const CellStyle& style = table_->Style(row, col);
            // With no colours of its own, the cell keeps the view's default text colour.
            if (style.backColour == kNoColour && style.foreColour == kNoColour) {
                return {};
            }
            const QPalette palette = QGuiApplication::palette();
            // The background is worked out as BackgroundRole does it, so the text colour is chosen
            // against what is actually shown.
            const QColor back = style.backColour != kNoColour
                                    ? ThemedBackground(ToQColor(style.backColour), palette)
                                    : palette.color(IsFixed(row, col) ? QPalette::Button : QPalette::Base);
            return QBrush(style.foreColour != kNoColour ? Readable(ToQColor(style.foreColour), back)
                                                        : TextOver(back, palette));
        }
        default:
            return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    if (IsFixed(index.row(), index.column())) {
        // Fixed cells are enabled but not selectable, so a selection covers only data cells.
        return Qt::ItemIsEnabled;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void GridModel::GridAboutToReset() {
    // The flag stops a second begin while a reset is already under way.
    if (!resetting_) {
        resetting_ = true;
        beginResetModel();
    }
}

void GridModel::GridReset() {
    if (resetting_) {
        resetting_ = false;
        endResetModel();
        // Listeners hear of the new layout only after the reset has ended.
        emit gridLayoutChanged();
    }
}

// A table that is being reset tells its rows with the reset.
void GridModel::GridRowsAboutToBeInserted(int first, int last) {
    if (!resetting_) {
        beginInsertRows(QModelIndex(), first, last);
    }
}

// Each end call is skipped exactly when its begin call was, so begins and ends stay paired.
void GridModel::GridRowsInserted(int, int) {
    if (!resetting_) {
        endInsertRows();
    }
}

void GridModel::GridRowsAboutToBeRemoved(int first, int last) {
    if (!resetting_) {
        beginRemoveRows(QModelIndex(), first, last);
    }
}

void GridModel::GridRowsRemoved(int, int) {
    if (!resetting_) {
        endRemoveRows();
    }
}

void GridModel::GridCellsChanged(int row1, int col1, int row2, int col2) {
    // The range is cut to the model. Rows 0 to 99 of a 10-row table become 0 to 9; an empty
    // result, as after GridDestroyed, emits nothing.
    row1 = std::max(row1, 0);
    col1 = std::max(col1, 0);
    row2 = std::min(row2, rowCount() - 1);
    col2 = std::min(col2, columnCount() - 1);
    if (resetting_ || row1 > row2 || col1 > col2) {
        return;
    }
    emit dataChanged(index(row1, col1), index(row2, col2));
    // headerData builds headings from the fixed rows and columns, so a change there changes the
    // headings too.
    if (row1 < table_->FixedRows()) {
        emit headerDataChanged(Qt::Horizontal, col1, col2);
    }
    if (col1 < table_->FixedCols()) {
        emit headerDataChanged(Qt::Vertical, row1, row2);
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const bool across = orientation == Qt::Horizontal;
    const int fixed = table_ == nullptr ? 0 : (across ? table_->FixedRows() : table_->FixedCols());
    // Other roles, tables without fixed rows and sections out of range get the base class's
    // default.
    if (role != Qt::DisplayRole || fixed == 0 || section < 0 ||
        section >= (across ? columnCount() : rowCount())) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // A heading split over two fixed rows ("Old" over "Balance") reads as one; a merged heading
    // repeated over its columns is said once.
    QStringList parts;
    for (int i = 0; i < fixed; ++i) {
        // Across, the parts are the fixed rows of the column; down, the fixed columns of the row.
        const std::string text = across ? table_->DisplayText(i, section) : table_->DisplayText(section, i);
        const QString part = (across ? HeadingText(text) : QString::fromStdString(text)).simplified();
        // Example: "Old" over "Balance" reads "Old Balance", and a block showing "Totals" in both
        // fixed rows reads "Totals".
        if (!part.isEmpty() && (parts.isEmpty() || parts.last() != part)) {
            parts << part;
        }
    }
    return parts.join(QLatin1Char(' '));
}

void GridModel::GridDestroyed() {
    if (!resetting_) {
        // A reset is begun only if none is under way, so exactly one endResetModel matches it.
        beginResetModel();
    }
    resetting_ = false;
    // table_ is cleared before the reset ends, so the view reads no rows afterwards.
    table_ = nullptr;
    endResetModel();
    emit gridLayoutChanged();
}

void GridModel::GridLayoutChanged() {
    if (resetting_) {
        // During a reset the layout signal waits for GridReset.
        return;
    }
    emit gridLayoutChanged();
    // An empty model has no cells to report.
    if (rowCount() > 0 && columnCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        // The fixed rows and columns may have changed, and with them the headings.
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    }
}

}  // namespace paylode
