/*
 * Serves the displayed plan's month-by-month schedule to a table view, reading each cell's text,
 * its total-row flag and the headers from a PlanScheduleRows built in Show. Show holds the plan by
 * shared pointer and rebuilds the rows inside a model reset, so views ask for everything again
 * after each call. With no plan the table has no rows but keeps its columns. Amount columns are
 * right-aligned, and total rows take their back and text colours from the application palette each
 * time a cell is asked for.
 */
#include "PlanScheduleModel.h"
#include "platform/qt/QtNumberLocale.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>

#include "platform/qt/ThemeColors.h"

namespace paylode {

namespace {

// Payment, interest and balance are amounts, so data aligns them right; every other column is
// aligned left.
bool IsAmountColumn(int col) {
    return col == PlanScheduleRows::Payment || col == PlanScheduleRows::Interest ||
           col == PlanScheduleRows::Balance;
}

}  // namespace

PlanScheduleModel::PlanScheduleModel(QObject* parent) : QAbstractTableModel(parent) {}

PlanScheduleModel::~PlanScheduleModel() = default;

void PlanScheduleModel::Show(std::shared_ptr<const DisplayedPlan> displayed) {
    beginResetModel();
    // The old rows are dropped before the plan they were built from is released, so they never
    // outlive it; a null plan leaves rows_ empty and the table without rows.
    rows_.reset();
    displayed_ = std::move(displayed);
    if (displayed_) {
        rows_.emplace(displayed_->comparison, displayed_->plan);
    }
    endResetModel();
}

int PlanScheduleModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !rows_ ? 0 : rows_->Rows();
}

int PlanScheduleModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : PlanScheduleRows::ColumnCount;
}

QVariant PlanScheduleModel::data(const QModelIndex& index, int role) const {
    if (!rows_ || !index.isValid()) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
            return Shown(rows_->Text(index.row(), index.column()));
        case Qt::ToolTipRole:
            // The whole name of a creditor its cell cuts short.
            return index.column() == PlanScheduleRows::Creditor
                       ? QVariant(QString::fromStdString(rows_->Text(index.row(), index.column())))
                       : QVariant();
        case Qt::TextAlignmentRole:
            return static_cast<int>(Qt::AlignVCenter |
                                    (IsAmountColumn(index.column()) ? Qt::AlignRight : Qt::AlignLeft));
        case Qt::BackgroundRole:
            // The program's total rows are yellow, or its dark shade in a dark palette.
            return rows_->IsTotal(index.row())
                       ? QVariant(QBrush(ColoursFor(QGuiApplication::palette()).totalBack))
                       : QVariant();
        case Qt::ForegroundRole:
            return rows_->IsTotal(index.row())
                       ? QVariant(QBrush(ColoursFor(QGuiApplication::palette()).totalText))
                       : QVariant();
        default:
            return {};
    }
}

QVariant PlanScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= PlanScheduleRows::ColumnCount) {
        return {};
    }
    const std::string_view header = PlanScheduleRows::kHeaders[static_cast<std::size_t>(section)];
    // Headers are looked up under the "PlanScheduleRows" translation context, so translations have
    // to be filed there to be used.
    return QCoreApplication::translate("PlanScheduleRows", std::string(header).c_str());
}

}  // namespace paylode
