/*
 * Presents a ProgressGrid as an editable table with one row per month and, per creditor, either
 * one balance column or balance, payment and interest columns. A column number is turned into a
 * debt and a field by dividing by FieldsPerDebt, so ShowPayments resets the model to change that
 * mapping. Typed text goes to the Edit callback, which is expected to call Show with a new grid. A
 * grid of the same shape only signals changed figures. A new shape resets the model, and that
 * reset is put off to the event loop when it arrives during setData.
 */
#include "ProgressModel.h"

#include <QBrush>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QTimer>

#include "platform/NumberFormat.h"
#include "presenters/PlanTexts.h"

namespace paylode {

namespace {

QString Money(double amount) {
    return QString::fromStdString(PlanMoneyText(amount));
}

// The amount as typed again: no "$" or separators, whole cents.
QString Plain(double amount) {
    return QString::fromStdString(PlainNumberText(amount));
}

}  // namespace

ProgressModel::ProgressModel(Edit edit, QObject* parent)
    : QAbstractTableModel(parent), edit_(std::move(edit)) {}

ProgressModel::~ProgressModel() = default;

void ProgressModel::Show(ProgressGrid grid) {
    // The same creditors and months mean the same rows and columns, so no reset is needed and the
    // views keep their scroll position, selection and editor.
    const bool sameShape = grid.creditors == grid_.creditors && grid.months == grid_.months;
    if (sameShape) {
        // Typing in a cell keeps the view where it is: the same rows and columns, new figures.
        pending_.reset();
        grid_ = std::move(grid);
        if (rowCount() > 0 && columnCount() > 0) {
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        }
        return;
    }
    if (inSetData_) {
        // A reset under the cell's editor as it hands its text over: the rows change once it is done.
        pending_ = std::move(grid);
        // Each such call queues its own timer, but pending_ holds only the latest grid: the first
        // timer to fire shows it, and later timers find pending_ empty.
        QTimer::singleShot(0, this, [this] {
            if (pending_) {
                ProgressGrid later = std::move(*pending_);
                pending_.reset();
                Show(std::move(later));
            }
        });
        return;
    }
    pending_.reset();
    beginResetModel();
    grid_ = std::move(grid);
    endResetModel();
}

void ProgressModel::ShowPayments(bool shown) {
    if (shown == paymentsShown_) {
        return;
    }
    beginResetModel();
    paymentsShown_ = shown;
    endResetModel();
}

int ProgressModel::DebtOf(int column) const {
    // With payments shown, column 4 gives 4 / 3 = debt 1 and 4 % 3 = 1, its payment; with them
    // hidden, each column is its own debt and is always a balance.
    return column / FieldsPerDebt();
}

ProgressModel::Field ProgressModel::FieldOf(int column) const {
    return static_cast<Field>(column % FieldsPerDebt());
}

YearMonth ProgressModel::MonthOf(int row) const {
    // row must lie within the grid's months.
    return grid_.months[static_cast<std::size_t>(row)];
}

int ProgressModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(grid_.months.size());
}

int ProgressModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(grid_.creditors.size()) * FieldsPerDebt();
}

std::optional<double> ProgressModel::Recorded(const QModelIndex& index) const {
    const ProgressGrid::Cell& cell =
        grid_.At(static_cast<std::size_t>(index.row()), static_cast<std::size_t>(DebtOf(index.column())));
    switch (FieldOf(index.column())) {
        case Field::Balance:
            return cell.balance;
        case Field::Payment:
            return cell.payment;
        case Field::Interest:
            return cell.interest;
    }
    return std::nullopt;
}

QVariant ProgressModel::data(const QModelIndex& index, int role) const {
    // Rows and columns beyond the current counts get nothing, so Recorded and At are reached only
    // for cells inside the grid.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const std::optional<double> recorded = Recorded(index);
    const bool balance = FieldOf(index.column()) == Field::Balance;
    const ProgressGrid::Cell& cell =
        grid_.At(static_cast<std::size_t>(index.row()), static_cast<std::size_t>(DebtOf(index.column())));
    switch (role) {
        case Qt::DisplayRole:
            if (recorded) {
                return Money(*recorded);
            }
            // What the plan expected, in grey, where nothing was recorded.
            return balance ? QVariant(Money(cell.planned)) : QVariant();
        case Qt::EditRole:
            // The editor opens on the recorded figure in plain form, or empty where the grey
            // planned balance shows, so the planned figure is not offered as starting text.
            return recorded ? Plain(*recorded) : QString();
        case Qt::ForegroundRole:
            // The grey is the application palette's placeholder colour, used only on the balance
            // cells that fall back to the plan's figure.
            return !recorded && balance
                       ? QVariant(QGuiApplication::palette().brush(QPalette::PlaceholderText))
                       : QVariant();
        case Qt::ToolTipRole:
            if (balance && !recorded) {
                return tr("Planned: %1").arg(Money(cell.planned));
            }
            if (FieldOf(index.column()) == Field::Interest) {
                return tr("The balance's change and the payment since the month before");
            }
            return {};
        case Qt::TextAlignmentRole:
            return static_cast<int>(Qt::AlignVCenter | Qt::AlignRight);
        default:
            return {};
    }
}

QVariant ProgressModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (orientation == Qt::Vertical) {
        return section < rowCount() ? QVariant(QString::fromStdString(ShortMonthText(MonthOf(section))))
                                    : QVariant();
    }
    if (section >= columnCount()) {
        return {};
    }
    const QString creditor =
        QString::fromStdString(grid_.creditors[static_cast<std::size_t>(DebtOf(section))]);
    if (!paymentsShown_) {
        return creditor;
    }
    switch (FieldOf(section)) {
        case Field::Balance:
            return tr("%1 balance").arg(creditor);
        case Field::Payment:
            return tr("%1 payment").arg(creditor);
        case Field::Interest:
            return tr("%1 interest").arg(creditor);
    }
    return {};
}

Qt::ItemFlags ProgressModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Only balance and payment columns get ItemIsEditable; interest cells are shown, not typed.
    if (index.isValid() && FieldOf(index.column()) != Field::Interest) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

bool ProgressModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // flags is checked again, so even a direct setData call cannot write an interest cell.
    if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable)) {
        return false;
    }
    // The caller shows the table again once the journal took the cell.
    inSetData_ = true;
    const bool taken = edit_(MonthOf(index.row()), DebtOf(index.column()), FieldOf(index.column()),
                             value.toString().trimmed());
    inSetData_ = false;
    return taken;
}

}  // namespace paylode
