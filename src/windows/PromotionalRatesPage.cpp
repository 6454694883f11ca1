#include "PromotionalRatesPage.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "ColumnCap.h"
#include "MonthDelegate.h"
#include "MonthEdit.h"
#include "MonthPicker.h"
#include "PlanPromoModel.h"
#include "platform/qt/Dialogs.h"
#include "windows/WindowLayout.h"

namespace paylode {

namespace {

constexpr int kLeastColumnWidth = 900;  // twips: room for "Dec 2026" and "22.99 %"
constexpr int kMargin = 60;             // twips

}  // namespace

PromotionalRatesPage::PromotionalRatesPage(std::vector<PlanDebt> debts, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs) {
    auto* layout = new QVBoxLayout(this);
    const int margin = TwipsWide(this, kMargin);
    layout->setContentsMargins(margin, margin, margin, margin);
    auto* hint =
        new QLabel(QCoreApplication::translate(
                       "PromotionalRatesPage",
                       "Type a debt's promotional rate (0 for 0 %) and the last month it applies; from the "
                       "month after, the debt's own rate applies again. Clear the rate to remove it."),
                   this);
    hint->setWordWrap(true);
    layout->addWidget(hint);

    promoView_ = new QTableView(this);
    promoView_->setObjectName(QStringLiteral("vsPromos"));
    promoModel_ = new PlanPromoModel(std::move(debts), promoView_);
    promoView_->setModel(promoModel_);
    promoView_->setItemDelegateForColumn(PlanPromoModel::Until, new MonthDelegate(promoView_));
    promoView_->verticalHeader()->hide();
    // One line a debt, long names cut short, as in the other tables; the columns as wide as their
    // headings need in the font of the screen, the creditor as wide as its names up to a third.
    promoView_->setWordWrap(false);
    promoView_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    promoView_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    QHeaderView* columns = promoView_->horizontalHeader();
    columns->setMinimumSectionSize(TwipsWide(this, kLeastColumnWidth));
    for (int col = 0; col < PlanPromoModel::ColumnCount; ++col) {
        columns->setSectionResizeMode(
            col, col == PlanPromoModel::Creditor ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    }
    // The month is picked in the cell: the column is as wide as the picker.
    const std::unique_ptr<MonthEdit> picker(MakeMonthPicker(nullptr, MonthDelegate::kDisplayFormat));
    columns->setSectionResizeMode(PlanPromoModel::Until, QHeaderView::Fixed);
    columns->resizeSection(PlanPromoModel::Until, picker->sizeHint().width());
    CapColumnAtThird(*promoView_, PlanPromoModel::Creditor, [this] {
        // Public where the view declares it.
        const QAbstractItemView& cells = *promoView_;
        return std::max(cells.sizeHintForColumn(PlanPromoModel::Creditor),
                        promoView_->horizontalHeader()->sectionSizeHint(PlanPromoModel::Creditor));
    });
    layout->addWidget(promoView_, 1);
    connect(promoModel_, &PlanPromoModel::PromosChanged, this, &PromotionalRatesPage::PromosChanged);
    // The message waits until the editor has closed.
    connect(
        promoModel_, &PlanPromoModel::Refused, this,
        [this](const QString& message) { dialogs_.Message(this, message, MessageIcon::Critical); },
        Qt::QueuedConnection);
}

PromotionalRatesPage::~PromotionalRatesPage() = default;

const std::vector<PlanDebt>& PromotionalRatesPage::Debts() const {
    return promoModel_->Debts();
}

void PromotionalRatesPage::SetDebts(std::vector<PlanDebt> debts) {
    promoModel_->SetDebts(std::move(debts));
}

void PromotionalRatesPage::SetDefaultUntil(YearMonth until) {
    promoModel_->SetDefaultUntil(until);
}

}  // namespace paylode
