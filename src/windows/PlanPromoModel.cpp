/*
 * A table model over its own copy of a plan's debts: one row per debt, with the creditor, its rate
 * and compounding, and its promotional rate and end month. Display text comes from the debt's
 * fields, while the edit role gives the promotional rate as a plain number and the end month as a
 * date. Edits reach setData, which hands them to SetPromoRate or SetUntil. These change the debt's
 * promotion and emit dataChanged and PromosChanged, or emit Refused with the check's error.
 * defaultUntil_ supplies the end month of a promotion newly entered.
 */
#include "PlanPromoModel.h"

#include <QDate>
#include <array>

#include "engine/WhatIfFields.h"
#include "platform/NumberFormat.h"
#include "presenters/PlanTables.h"

namespace paylode {

namespace {

// headerData indexes these by column number, so their order must follow the column enumerators.
constexpr std::array<const char*, PlanPromoModel::ColumnCount> kHeaders = {"Creditor", "Rate", "Compounding",
                                                                           "Promotional rate", "Until"};

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

PlanPromoModel::PlanPromoModel(std::vector<PlanDebt> debts, QObject* parent)
    : QAbstractTableModel(parent), debts_(std::move(debts)) {}

PlanPromoModel::~PlanPromoModel() = default;

// The reset makes attached views drop every row and read the model again, because the count and
// the contents may both change.
void PlanPromoModel::SetDebts(std::vector<PlanDebt> debts) {
    beginResetModel();
    debts_ = std::move(debts);
    endResetModel();
}

int PlanPromoModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(debts_.size());
}

int PlanPromoModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PlanPromoModel::data(const QModelIndex& index, int role) const {
    // Rows past the end, such as those of an index made before a reset, give no data.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const PlanDebt& debt = debts_[static_cast<std::size_t>(index.row())];
    const int col = index.column();
    if (role == Qt::TextAlignmentRole) {
        const bool number = col == Rate || col == PromoRate;
        return static_cast<int>(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    const std::optional<PromoPeriod> promo = debt.Promo();
    // The editor gets the rate as it was entered, without the percent formatting the cell shows.
    if (role == Qt::EditRole && col == PromoRate) {
        return promo ? Text(PlainNumberText(promo->rate.Entered())) : QString();
    }
    // With no promotion the editor still gets a date, the first of defaultUntil_'s month; only
    // year and month matter.
    if (role == Qt::EditRole && col == Until) {
        const YearMonth until = promo ? promo->until : defaultUntil_;
        return QDate(until.year, until.month, 1);
    }
    if (role == Qt::ToolTipRole && col == Creditor) {
        // The whole name of a creditor its cell cuts short.
        return Text(debt.creditor);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (col) {
        case Creditor:
            return Text(debt.creditor);
        case Rate:
            return Text(PercentText(debt.rate));
        case Compounded:
            return Text(std::string(CompoundingText(debt.compounding)));
        case PromoRate:
            return promo ? Text(PercentText(promo->rate)) : QString();
        case Until:
            return promo ? Text(ShortMonthText(promo->until)) : QString();
        default:
            return {};
    }
}

QVariant PlanPromoModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount) {
        return {};
    }
    return QString::fromLatin1(kHeaders[static_cast<std::size_t>(section)]);
}

// The promotional rate is always editable, so a promotion can be added to any debt; its end month
// only once a promotion exists, because SetUntil refuses otherwise.
Qt::ItemFlags PlanPromoModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    const Qt::ItemFlags shown = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const bool hasPromo = debts_[static_cast<std::size_t>(index.row())].Promo().has_value();
    if (index.column() == PromoRate || (index.column() == Until && hasPromo)) {
        return shown | Qt::ItemIsEditable;
    }
    return shown;
}

bool PlanPromoModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rowCount()) {
        return false;
    }
    if (index.column() == PromoRate) {
        return SetPromoRate(index.row(), value.toString());
    }
    if (index.column() == Until) {
        return SetUntil(index.row(), value.toDate());
    }
    return false;
}

// Blank text removes the promotion. Other text must pass CheckPromoRate, and the new promotion
// keeps the existing end month, or takes defaultUntil_ when the debt had none.
bool PlanPromoModel::SetPromoRate(int row, const QString& text) {
    PlanDebt& debt = debts_[static_cast<std::size_t>(row)];
    const std::optional<PromoPeriod> was = debt.Promo();
    std::optional<PromoPeriod> promo;
    if (!text.trimmed().isEmpty()) {
        const ResultOf<WhatIfField> rate = CheckPromoRate(text.toStdString());
        if (rate.Failed()) {
            emit Refused(Text(rate.Error()));
            return false;
        }
        promo = PromoPeriod{AnnualRate(rate.Value().value), was ? was->until : defaultUntil_};
    }
    // An unchanged promotion counts as accepted but emits nothing, so listeners see no change.
    if (promo == was) {
        return true;
    }
    debt.SetPromo(promo);
    // Both cells are reported, because adding or removing a promotion fills or blanks the Until
    // cell as well.
    emit dataChanged(index(row, PromoRate), index(row, Until));
    emit PromosChanged();
    return true;
}

// Only the date's year and month are kept; the day is dropped.
bool PlanPromoModel::SetUntil(int row, const QDate& date) {
    PlanDebt& debt = debts_[static_cast<std::size_t>(row)];
    const YearMonth until{date.year(), date.month()};
    std::optional<PromoPeriod> promo = debt.Promo();
    // The month must also pass IsWhatIfMonth, and a debt without a promotion cannot take an end
    // month.
    if (!promo || !date.isValid() || !IsWhatIfMonth(until)) {
        return false;
    }
    // The same month is accepted quietly, without signals.
    if (promo->until == until) {
        return true;
    }
    promo->until = until;
    debt.SetPromo(promo);
    emit dataChanged(index(row, Until), index(row, Until));
    emit PromosChanged();
    return true;
}

}  // namespace paylode
