/*
 * Shows a debt-free plan for the debts of a list. For an extra amount a month it plans every
 * payoff order, plus a baseline that pays only the minimums, and shows one plan in full: a summary
 * sentence, a comparison table, a payoff table, a month-by-month schedule and a chart. It can also
 * find the extra amount needed to be debt-free by a chosen month. The inputs live in `inputs_`.
 * Each control or page changes them, hands the what-ifs back through `HandBack`, and marks what is
 * out of date through `ScheduleUpdate`; a zero-interval timer then runs `Update` once, which
 * recalculates only the marked parts. `Open` runs the window modally and returns the what-ifs.
 * `ShowFor` keeps at most one visible window per parent and follows the debt list through the grid
 * observer calls. `Present` hands the schedule model and the chart one shared `DisplayedPlan`.
 */
#include "frmDebtFreePlan.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "ColumnCap.h"
#include "DebtTermsPage.h"
#include "ExportCommand.h"
#include "HelpCommand.h"
#include "MonthEdit.h"
#include "MonthPicker.h"
#include "OneOffPaymentsPage.h"
#include "PlanChart.h"
#include "PlanPrinter.h"
#include "PlanScheduleModel.h"
#include "PrintCommand.h"
#include "ProgressPage.h"
#include "PromotionalRatesPage.h"
#include "engine/DebtFreePlan.h"
#include "engine/PlanDebtList.h"
#include "engine/PlanProgress.h"
#include "engine/WhatIfFields.h"
#include "files/WorkbookSheets.h"
#include "platform/NumberFormat.h"
#include "platform/TextTranslation.h"
#include "platform/qt/AmountEdit.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "platform/qt/QtNumberLocale.h"
#include "platform/qt/ThemeColors.h"
#include "presenters/PlanTables.h"
#include "presenters/PlanTexts.h"
#include "windows/AccessibleNames.h"
#include "windows/ScreenFit.h"
#include "windows/WindowLayout.h"

namespace paylode {

namespace {

// Serves as the window title, the print job's name and the fallback of `Title` when the list has
// no usable name.
QString DocumentNameText() {
    return QCoreApplication::translate("frmDebtFreePlan", "Debt-Free Plan");
}
// "Highest rate first: debts in payoff order"
QString PayoffTitle(PayoffOrder order) {
    // The order's label is translated in the "PayoffOrder" context before it goes into the
    // sentence; the result titles the first tab and heads the payoff table on paper.
    return QCoreApplication::translate("frmDebtFreePlan", "%1: debts in payoff order")
        .arg(QString::fromStdString(TrText("PayoffOrder", OrderInfo(order).label)));
}
// Item 0 of the order box; choosing it leaves `inputs_.order` empty, so the best plan is shown.
QString CompareAllText() {
    return QCoreApplication::translate("frmDebtFreePlan", "Compare all");
}
// Serves both as the tooltip of the "Not an amount" label and as the message shown when Enter is
// pressed on such a text.
QString ExtraMessageText() {
    return QCoreApplication::translate(
        "frmDebtFreePlan",
        "The extra amount must be an amount of money of 0 or more, for example 100 or $1,250.50.");
}
// On paper the chart is as wide as the page and sharp at three times the screen's resolution.
const QSize kPrintedChartSize(700, 380);
// `PlanChart::Picture` draws the chart at `kPrintedChartSize` times this factor.
constexpr int kPrintedChartScale = 3;
// Indexed by schedule column up to `PlanScheduleRows::ColumnCount`, so it must hold at least that
// many entries.
constexpr int kScheduleWidths[] = {500, 1000, 2400, 1300, 1300, 1400};  // twips
constexpr int kPromoWidths[] = {2600, 1000, 1100, 1500, 1300};          // twips
// A promotional rate typed for a debt lasts a year from the first payment until its month is set.
constexpr int kDefaultPromoMonths = 12;
// The slider reaches at least this far, and twice the minimums.
constexpr double kLeastSliderTop = 5000;
// The slider's value is the amount itself, so a step adds 5 and a page adds 50 to the extra.
constexpr int kSliderStep = 5;
constexpr int kSliderPage = 50;
// Keeps the slider's top within the range of `int`, which `setRange` and `setValue` take.
constexpr double kLargestSliderTop = 1e9;
// The orders the window offers, after "Compare all".
constexpr std::array<PayoffOrder, 6> kChoosableOrders = {
    PayoffOrder::HighestRate,     PayoffOrder::LowestBalance, PayoffOrder::Entry,
    PayoffOrder::HighestInterest, PayoffOrder::CashFlow,      PayoffOrder::Custom};

// The plan's texts with their amounts in the chosen locale's form.
QString Text(const std::string& text) {
    return Shown(text);
}

// The label is parented to the window, so Qt deletes it with the window.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// In a `QDialog`, an auto-default button becomes the default while it has focus, and Enter would
// press it. With auto-default off, Enter in the amount box reaches `returnPressed` instead.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

// The first-payment month used when the setup brings none.
YearMonth NextMonth() {
    return MonthOf(QDate::currentDate()).Plus(1);
}

// 1, 2 or 5 times a power of ten, at least `value`: a slider's end that reads well.
double RoundTop(double value) {
    // Finds the largest power of ten not above the value. For example, 3700 stops at 1000, because
    // 10000 is above it.
    double power = 1;
    while (power * 10 <= value) {
        power *= 10;
    }
    // The first of 1, 2 or 5 times that power that reaches the value wins: for 3700, 1000 and 2000
    // are short and 5000 is returned. For 6400 the answer is 10000, and for 0 it is 1.
    for (const double step : {1.0, 2.0, 5.0, 10.0}) {
        if (step * power >= value) {
            return step * power;
        }
    }
    return 10 * power;
}

}  // namespace

// `chosenStart_` keeps the setup's start, which may be nothing, while `inputs_.start` always holds
// a month. `WhatIfs` hands back the chosen one, so a list with no saved start keeps none until a
// month is picked.
frmDebtFreePlan::frmDebtFreePlan(DebtFreePlanSetup setup, QWidget* parent)
    : QDialog(parent), setup_(std::move(setup)), chosenStart_(setup_.start) {
    setObjectName(QStringLiteral("frmDebtFreePlan"));
    setWindowTitle(DocumentNameText());
    MakeResizableDialog(this);
    inputs_.debts = setup_.debts;
    inputs_.oneOffs = setup_.oneOffs;
    // An amount that cannot be a plan's extra (below 0) starts the window at none.
    inputs_.extra = setup_.extra >= 0 && std::isfinite(setup_.extra) ? setup_.extra : 0;
    // The minimums-only plan is the baseline, not a choosable order, so a saved Minimums order
    // opens on "Compare all".
    inputs_.order = setup_.order == PayoffOrder::Minimums ? std::nullopt : setup_.order;
    inputs_.start = setup_.start.value_or(NextMonth());
    inputs_.target = setup_.target;
    inputs_.budgetChanges = setup_.budgetChanges;
    // A saved custom order is kept only when `IsWholeOrder` accepts it for this number of debts.
    if (IsWholeOrder(setup_.customOrder, inputs_.debts.size())) {
        inputs_.customOrder = setup_.customOrder;
    }
    // A single-shot timer with interval 0 fires once control is back in the event loop. Every
    // `ScheduleUpdate` restarts it, so a burst of changes ends in one `Update`.
    updateTimer_.setSingleShot(true);
    updateTimer_.setInterval(0);
    connect(&updateTimer_, &QTimer::timeout, this, &frmDebtFreePlan::Update);
    BuildControls();
    // Everything is marked out of date and `Update` runs at once, not through the timer. That way
    // `displayed_` holds a plan before the constructor returns, which `chkTarget_Toggled`,
    // `PlanToFollow`, export and print rely on.
    stale_ = kPlans | kTargets | kBaseline;
    Update();
    // Runs last, once every control exists.
    NameForScreenReaders(this);
}

frmDebtFreePlan::~frmDebtFreePlan() {
    // The list unregisters the window only while it still exists; `GridDestroyed` clears the
    // pointer if the list goes first.
    if (debtList_ != nullptr) {
        debtList_->RemoveObserver(this);
    }
}

// The modal way in. A list that cannot be planned shows the error and returns the what-ifs
// unchanged. No hand-back callbacks are set here, so changes reach the caller only through the
// value returned after `exec`.
PlanWhatIfs frmDebtFreePlan::Open(QWidget* parent, Dialogs& dialogs, const GridTable& debtList, double extra,
                                  const QString& listName, const PlanWhatIfs& whatIfs) {
    ResultOf<PlanDebts> read = ReadPlanDebts(debtList, whatIfs);
    if (read.Failed()) {
        dialogs.Message(parent, Text(read.Error()), MessageIcon::Critical);
        return whatIfs;
    }
    frmDebtFreePlan window(
        DebtFreePlanSetup{std::move(read.Value().debts), dialogs, extra, listName, whatIfs.settings.start,
                          whatIfs.oneOffs, whatIfs.target, whatIfs.settings.order, whatIfs.budgetChanges,
                          CustomOrderIndexes(read.Value().entryNumbers, whatIfs.settings.customOrder)},
        parent);
    // `BuildControls` gave the progress page the list while `entryNumbers_` was still empty; this
    // call gives it the entry numbers.
    window.entryNumbers_ = std::move(read.Value().entryNumbers);
    window.progressPage_->SetList(PlanDebts{window.inputs_.debts, window.entryNumbers_});
    window.exec();
    return window.WhatIfs();
}

frmDebtFreePlan* frmDebtFreePlan::ShowFor(QWidget* parent, PlanListSource source) {
    if (parent != nullptr) {
        // A closed plan waits to be deleted: it is never shown again.
        for (auto* open : parent->findChildren<frmDebtFreePlan*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!open->isVisible()) {
                continue;
            }
            // The caller's amount is the one the user asked for now: the open plan takes it as typed.
            if (source.extra) {
                // `setText` fires `textChanged`, so `txtExtra_Changed` reads the amount and
                // schedules the recalculation.
                open->txtExtra_->setText(Text(PlainNumberText(*source.extra)));
            }
            // `showNormal` restores a minimised window before it is raised and focused.
            open->showNormal();
            open->raise();
            open->activateWindow();
            return open;
        }
    }
    ResultOf<PlanDebts> read = ReadPlanDebts(source.debtList, source.whatIfs);
    if (read.Failed()) {
        source.dialogs.Message(parent, Text(read.Error()), MessageIcon::Critical);
        return nullptr;
    }
    const PlanSettings& saved = source.whatIfs.settings;
    // The caller's amount wins, then the extra saved with the list, then 0.
    const double extra = source.extra.value_or(saved.extra.value_or(0));
    auto* window = new frmDebtFreePlan(
        DebtFreePlanSetup{
            std::move(read.Value().debts), source.dialogs, extra, source.listName, saved.start,
            source.whatIfs.oneOffs, source.whatIfs.target, saved.order, source.whatIfs.budgetChanges,
            CustomOrderIndexes(read.Value().entryNumbers, saved.customOrder), std::move(source.log)},
        parent);
    // Deleted when closed, and modeless so the main window stays usable. A closed window hidden
    // until its deletion is what the search above skips.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setModal(false);
    window->entryNumbers_ = std::move(read.Value().entryNumbers);
    window->progressPage_->SetList(PlanDebts{window->inputs_.debts, window->entryNumbers_});
    // Only this way in sets the callbacks, so from here every `HandBack` and log change reaches
    // the list at once.
    window->keepWhatIfs_ = std::move(source.keepWhatIfs);
    window->keepLog_ = std::move(source.keepLog);
    window->debtList_ = &source.debtList;
    // From now on `GridReset` and `GridCellsChanged` reread the list; the destructor removes the
    // observer.
    window->debtList_->AddObserver(window);
    window->show();
    return window;
}

PlanWhatIfs frmDebtFreePlan::WhatIfs() const {
    // Promotional rates, terms and the custom order go out keyed by entry number, not by position,
    // so they still match their debts after the list is reordered.
    PlanWhatIfs whatIfs{PromosByEntryNumber(inputs_.debts, entryNumbers_), inputs_.oneOffs, inputs_.target};
    whatIfs.terms = TermsByEntryNumber(inputs_.debts, entryNumbers_);
    whatIfs.budgetChanges = inputs_.budgetChanges;
    // The settings carry `chosenStart_` rather than `inputs_.start`, so a default start month is
    // not saved as if it had been chosen.
    whatIfs.settings = PlanSettings{inputs_.extra, inputs_.order, chosenStart_,
                                    CustomOrderByEntryNumber(entryNumbers_, inputs_.customOrder)};
    return whatIfs;
}

// The what-ifs and settings belong to the list: each change goes back to it at once.
void frmDebtFreePlan::HandBack() {
    // Does nothing when no callback is set, as in `Open`.
    if (keepWhatIfs_) {
        keepWhatIfs_(WhatIfs());
    }
}

void frmDebtFreePlan::GridReset() {
    ReadDebtList();
}

// Any changed range of cells rereads the whole list.
void frmDebtFreePlan::GridCellsChanged(int, int, int, int) {
    ReadDebtList();
}

void frmDebtFreePlan::GridDestroyed() {
    // Clearing the pointer stops both the deferred read and the destructor from touching a list
    // that is gone.
    debtList_ = nullptr;
}

// Read once the list's changes are done: a recalculation writes every row. The debts keep their
// promotional rates by their entry numbers; a list that cannot be planned keeps the plan shown and
// says why.
void frmDebtFreePlan::ReadDebtList() {
    // A read already waiting covers this change too. The flag stays set until the zero-delay timer
    // fires, so the many notifications of one recalculation lead to one read.
    if (debtListStale_) {
        return;
    }
    debtListStale_ = true;
    QTimer::singleShot(0, this, [this] {
        debtListStale_ = false;
        if (debtList_ == nullptr) {
            return;
        }
        // The current debts' promotional rates and terms are passed keyed by entry number, so they
        // are kept for debts that stay in the list.
        ResultOf<PlanDebts> read =
            ReadPlanDebts(*debtList_, PromosByEntryNumber(inputs_.debts, entryNumbers_),
                          TermsByEntryNumber(inputs_.debts, entryNumbers_));
        if (read.Failed()) {
            // The message replaces the summary sentence, while the tables and chart keep the last
            // plan.
            lblSummary_->setText(Text(read.Error()));
            return;
        }
        // The terms and the person's order go with the debts by their numbers.
        const std::vector<std::string> order = CustomOrderByEntryNumber(entryNumbers_, inputs_.customOrder);
        entryNumbers_ = std::move(read.Value().entryNumbers);
        std::vector<int> customOrder = CustomOrderIndexes(entryNumbers_, order);
        // An unchanged list needs no replanning, though the new entry numbers are kept.
        if (read.Value().debts == inputs_.debts && customOrder == inputs_.customOrder) {
            return;
        }
        inputs_.debts = std::move(read.Value().debts);
        inputs_.customOrder = std::move(customOrder);
        // Both pages and the progress page get the new debts. The slider is refitted because its
        // top depends on the minimums, and the baseline is redone.
        promoPage_->SetDebts(inputs_.debts);
        termsPage_->SetDebts(inputs_.debts, inputs_.customOrder);
        progressPage_->SetList(PlanDebts{inputs_.debts, entryNumbers_});
        FitSlider(inputs_.extra);
        ScheduleUpdate(kPlans | kTargets | kBaseline);
    });
}

const std::vector<PlanDebt>& frmDebtFreePlan::Debts() const {
    return inputs_.debts;
}

const std::vector<OneOffPayment>& frmDebtFreePlan::OneOffs() const {
    return inputs_.oneOffs;
}

const DebtLog& frmDebtFreePlan::Log() const {
    // The log is held by the progress page, not by the window.
    return progressPage_->Log();
}

// The plan shown in full, as it stands, is the one followed.
ResultOf<FollowedPlan> frmDebtFreePlan::PlanToFollow() const {
    // The plan given to follow is the one in `displayed_`, so it matches what the window shows.
    const PlanOutcome& shown = displayed_->plan;
    if (inputs_.debts.empty()) {
        return ResultOf<FollowedPlan>::Failure(tr("There are no debts in the list to follow.").toStdString());
    }
    // A stopped plan ran out of months before every debt was paid.
    if (shown.Stopped()) {
        return ResultOf<FollowedPlan>::Failure(
            tr("Only a plan that pays every debt off can be followed: this one does not within %1 months.")
                .arg(kMaxPlanMonths)
                .toStdString());
    }
    std::vector<std::string> numbers = entryNumbers_;
    // Debts beyond the known entry numbers get their 1-based position as a number. For example,
    // entry numbers {"4"} with three debts give {"4","2","3"}.
    for (std::size_t i = numbers.size(); i < inputs_.debts.size(); ++i) {
        numbers.push_back(std::to_string(i + 1));
    }
    // The changes of the extra amount and the person's own order go with the plan as the list has them.
    const PlanWhatIfs whatIfs = WhatIfs();
    PlanRequest request{inputs_.debts, inputs_.extra, inputs_.start, shown.order, true, inputs_.oneOffs};
    request.budgetChanges = whatIfs.budgetChanges;
    // Each custom-order entry number becomes its position in `numbers`; a number not found there
    // is dropped.
    for (const std::string& number : whatIfs.settings.customOrder) {
        if (const auto found = std::find(numbers.begin(), numbers.end(), number); found != numbers.end()) {
            request.customOrder.push_back(static_cast<int>(found - numbers.begin()));
        }
    }
    return FollowPlan(request, numbers, whatIfs);
}

void frmDebtFreePlan::BuildControls() {
    SetSizeInTwips(this, 19500, 10560);
    ScreenFit::Attach(this);
    UseFormFont(this);

    auto* top = new QHBoxLayout;
    top->addWidget(
        MakeLabel(this, "lblExtra", QCoreApplication::translate("frmDebtFreePlan", "Extra a month:")));
    txtExtra_ = new AmountEdit(this);
    txtExtra_->setObjectName(QStringLiteral("txtExtra"));
    // The text is set before `textChanged` is connected, so building the window does not schedule
    // an update.
    txtExtra_->setText(Text(PlainNumberText(inputs_.extra)));
    txtExtra_->setFixedWidth(TwipsWide(this, 1300));
    top->addWidget(txtExtra_);
    connect(txtExtra_, &QLineEdit::textChanged, this, &frmDebtFreePlan::txtExtra_Changed);
    connect(txtExtra_, &QLineEdit::returnPressed, this, &frmDebtFreePlan::txtExtra_Enter);
    sldExtra_ = new QSlider(Qt::Horizontal, this);
    sldExtra_->setObjectName(QStringLiteral("sldExtra"));
    sldExtra_->setMinimumWidth(TwipsWide(this, 2400));
    sldExtra_->setToolTip(QCoreApplication::translate("frmDebtFreePlan", "Drag to try other extra amounts"));
    // Fitted before `valueChanged` is connected; `FitSlider` also blocks the slider's signals.
    FitSlider(inputs_.extra);
    top->addWidget(sldExtra_, 1);
    connect(sldExtra_, &QSlider::valueChanged, this, &frmDebtFreePlan::sldExtra_Moved);
    lblExtraProblem_ =
        MakeLabel(this, "lblExtraProblem", QCoreApplication::translate("frmDebtFreePlan", "Not an amount"));
    FitStyleSheet(lblExtraProblem_, QStringLiteral("QLabel { color: %1; }"), &ThemeColors::problem);
    lblExtraProblem_->setToolTip(ExtraMessageText());
    // The label keeps its room when hidden, so the row does not jump while typing.
    QSizePolicy keepRoom = lblExtraProblem_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    lblExtraProblem_->setSizePolicy(keepRoom);
    lblExtraProblem_->hide();
    top->addWidget(lblExtraProblem_);
    top->addSpacing(TwipsWide(this, 120));

    top->addWidget(
        MakeLabel(this, "lblStart", QCoreApplication::translate("frmDebtFreePlan", "First payment:")));
    dtpStart_ = MakeMonthPicker(this);
    dtpStart_->setObjectName(QStringLiteral("dtpStart"));
    // Set before `dateChanged` is connected, so setting it does not count as a chosen start.
    dtpStart_->setDate(FirstDay(inputs_.start));
    top->addWidget(dtpStart_);
    connect(dtpStart_, &MonthEdit::dateChanged, this, &frmDebtFreePlan::dtpStart_Changed);

    top->addWidget(MakeLabel(this, "lblOrder", QCoreApplication::translate("frmDebtFreePlan", "Order:")));
    cboOrder_ = new QComboBox(this);
    cboOrder_->setObjectName(QStringLiteral("cboOrder"));
    cboOrder_->addItem(CompareAllText());
    for (const PayoffOrder order : kChoosableOrders) {
        cboOrder_->addItem(Text(TrText("PayoffOrder", OrderInfo(order).label)));
    }
    // Combo item i+1 is `kChoosableOrders[i]`. For example, Custom, at array index 5, is item 6.
    // An order not in the array, or none, selects item 0.
    const auto chosen = inputs_.order
                            ? std::find(kChoosableOrders.begin(), kChoosableOrders.end(), *inputs_.order)
                            : kChoosableOrders.end();
    cboOrder_->setCurrentIndex(
        chosen == kChoosableOrders.end() ? 0 : static_cast<int>(chosen - kChoosableOrders.begin()) + 1);
    top->addWidget(cboOrder_);
    // Connected after the index is set, so the initial selection triggers no recalculation.
    connect(cboOrder_, &QComboBox::currentIndexChanged, this, &frmDebtFreePlan::cboOrder_Changed);
    top->addStretch();
    cmdExport_ = MakeButton(this, "cmdExport", QCoreApplication::translate("frmDebtFreePlan", "&Export"));
    connect(cmdExport_, &QPushButton::clicked, this, &frmDebtFreePlan::cmdExport_Click);
    cmdPrint_ = MakeButton(this, "cmdPrint", QCoreApplication::translate("frmDebtFreePlan", "&Print"));
    connect(cmdPrint_, &QPushButton::clicked, this, &frmDebtFreePlan::cmdPrint_Click);
    cmdHelp_ = MakeButton(this, "cmdHelp", QCoreApplication::translate("frmDebtFreePlan", "&Help"));
    connect(cmdHelp_, &QPushButton::clicked, this, &frmDebtFreePlan::cmdHelp_Click);
    for (QPushButton* button : {cmdExport_, cmdPrint_, cmdHelp_}) {
        top->addWidget(button);
    }

    // The sentence looks like the results window's advice.
    lblSummary_ = new QLabel(this);
    lblSummary_->setObjectName(QStringLiteral("lblSummary"));
    lblSummary_->setWordWrap(true);
    FitStyleSheet(lblSummary_,
                  QStringLiteral("QLabel { background-color: %1; color: %2; padding: 2px 6px; }"),
                  &ThemeColors::highlightBack, &ThemeColors::highlightText);
    QFont summaryFont = lblSummary_->font();
    summaryFont.setPointSizeF(9.75);
    summaryFont.setBold(true);
    lblSummary_->setFont(summaryFont);
    lblSummary_->setMinimumHeight(TwipsWide(this, 600));

    // Shows `compareTable_`, which `Present` refills on each calculation.
    compareView_ = new GridView(compareTable_, this);
    compareView_->setObjectName(QStringLiteral("vsCompare"));
    compareView_->setFixedHeight(TwipsWide(this, 1700));

    tabDetails_ = new QTabWidget(this);
    tabDetails_->setObjectName(QStringLiteral("tabDetails"));
    // Created without a parent; `addTab` reparents it to the tab widget.
    payoffView_ = new GridView(payoffTable_);
    payoffView_->setObjectName(QStringLiteral("vsPayoff"));
    tabDetails_->addTab(payoffView_, QCoreApplication::translate("frmDebtFreePlan", "Debts in payoff order"));
    scheduleView_ = new QTableView;
    scheduleView_->setObjectName(QStringLiteral("vsSchedule"));
    // The model is parented to its view and is deleted with it.
    scheduleModel_ = new PlanScheduleModel(scheduleView_);
    scheduleView_->setModel(scheduleModel_);
    scheduleView_->verticalHeader()->hide();
    // Rows of one height let a schedule of 100,000 rows scroll without measuring them.
    scheduleView_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is the font's height plus 6 pixels.
    scheduleView_->verticalHeader()->setDefaultSectionSize(scheduleView_->fontMetrics().height() + 6);
    scheduleView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    scheduleView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int col = 0; col < PlanScheduleRows::ColumnCount; ++col) {
        scheduleView_->setColumnWidth(col, TwipsWide(this, kScheduleWidths[col]));
    }
    // One line a month: a long creditor's name is cut short, whole in its tooltip.
    scheduleView_->setWordWrap(false);
    CapColumnAtThird(*scheduleView_, PlanScheduleRows::Creditor,
                     [this] { return TwipsWide(this, kScheduleWidths[PlanScheduleRows::Creditor]); });
    tabDetails_->addTab(scheduleView_, QCoreApplication::translate("frmDebtFreePlan", "Month by month"));
    promoPage_ = new PromotionalRatesPage(inputs_.debts, setup_.dialogs);
    // A start in month M gives M+11 as the default end, twelve months counting the first.
    promoPage_->SetDefaultUntil(inputs_.start.Plus(kDefaultPromoMonths - 1));
    connect(promoPage_, &PromotionalRatesPage::PromosChanged, this, &frmDebtFreePlan::Promos_Changed);
    tabDetails_->addTab(promoPage_, QCoreApplication::translate("frmDebtFreePlan", "Promotional rates"));
    oneOffPage_ = new OneOffPaymentsPage(inputs_.oneOffs, setup_.dialogs, inputs_.start);
    connect(oneOffPage_, &OneOffPaymentsPage::PaymentsChanged, this, &frmDebtFreePlan::OneOffs_Changed);
    tabDetails_->addTab(oneOffPage_, QCoreApplication::translate("frmDebtFreePlan", "One-off payments"));
    termsPage_ = new DebtTermsPage(inputs_.debts, inputs_.budgetChanges, inputs_.customOrder, setup_.dialogs,
                                   inputs_.start);
    termsPage_->setObjectName(QStringLiteral("pgDebtTerms"));
    connect(termsPage_, &DebtTermsPage::TermsChanged, this, &frmDebtFreePlan::Terms_Changed);
    connect(termsPage_, &DebtTermsPage::BudgetChangesChanged, this, &frmDebtFreePlan::BudgetChanges_Changed);
    connect(termsPage_, &DebtTermsPage::CustomOrderChanged, this, &frmDebtFreePlan::CustomOrder_Changed);
    tabDetails_->addTab(termsPage_, tr("Debt terms"));
    // The page gets the plan to follow through `PlanToFollow`, so it takes the plan shown at that
    // moment.
    progressPage_ = new ProgressPage(
        setup_.log, setup_.dialogs, [this] { return PlanToFollow(); }, setup_.listName);
    progressPage_->SetList(PlanDebts{inputs_.debts, entryNumbers_});
    // Each log change goes straight back to the list when `keepLog_` is set.
    connect(progressPage_, &ProgressPage::LogChanged, this, [this] {
        if (keepLog_) {
            keepLog_(progressPage_->Log());
        }
    });
    tabDetails_->addTab(progressPage_, tr("Progress"));

    chtPlan_ = new PlanChart(this);
    chtPlan_->setObjectName(QStringLiteral("chtPlan"));

    auto* left = new QVBoxLayout;
    left->addWidget(compareView_);
    left->addWidget(tabDetails_, 1);
    auto* body = new QHBoxLayout;
    // The tables and the chart share the body's width equally.
    body->addLayout(left, 1);
    body->addWidget(chtPlan_, 1);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(TwipsWide(this, 160), TwipsWide(this, 120), TwipsWide(this, 160),
                               TwipsWide(this, 160));
    window->addLayout(top);
    window->addWidget(lblSummary_);
    // Deferred interest the plan lets be charged is a cost a person can still avoid: it stands out.
    lblDeferred_ = MakeLabel(this, "lblDeferred", QString());
    lblDeferred_->setWordWrap(true);
    lblDeferred_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont deferredFont = lblDeferred_->font();
    deferredFont.setBold(true);
    lblDeferred_->setFont(deferredFont);
    lblDeferred_->hide();
    window->addWidget(lblDeferred_);
    window->addLayout(BuildTargetRow());
    window->addLayout(body, 1);
}

QLayout* frmDebtFreePlan::BuildTargetRow() {
    auto* row = new QHBoxLayout;
    chkTarget_ = new QCheckBox(QCoreApplication::translate("frmDebtFreePlan", "&Debt-free by:"), this);
    chkTarget_->setObjectName(QStringLiteral("chkTarget"));
    dtpTarget_ = MakeMonthPicker(this);
    dtpTarget_->setObjectName(QStringLiteral("dtpTarget"));
    // With no target, the picker shows the start month and stays disabled until the box is ticked.
    dtpTarget_->setDate(FirstDay(inputs_.target.value_or(inputs_.start)));
    chkTarget_->setChecked(inputs_.target.has_value());
    dtpTarget_->setEnabled(inputs_.target.has_value());
    // Connected after the initial state is set, so setting it up does not schedule an update.
    connect(chkTarget_, &QCheckBox::toggled, this, &frmDebtFreePlan::chkTarget_Toggled);
    connect(dtpTarget_, &MonthEdit::dateChanged, this, &frmDebtFreePlan::dtpTarget_Changed);
    lblTarget_ = new QLabel(this);
    lblTarget_->setObjectName(QStringLiteral("lblTarget"));
    lblTarget_->setWordWrap(true);
    lblTarget_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(chkTarget_, 0, Qt::AlignTop);
    row->addWidget(dtpTarget_, 0, Qt::AlignTop);
    row->addSpacing(TwipsWide(this, 120));
    row->addWidget(lblTarget_, 1);
    return row;
}

void frmDebtFreePlan::ShowExtraProblem(bool shown) {
    lblExtraProblem_->setVisible(shown);
}

// The slider's end leaves room above the amount and the minimums; it moves in steps of $5, and of
// $50 a page.
void frmDebtFreePlan::FitSlider(double extra) {
    // The budget with an extra of 0, which is the minimums alone.
    const double minimums = PlanBudget(inputs_.debts, 0, inputs_.start);
    // For example, minimums of 3200 and an extra of 100 give max(5000, 6400, 100) = 6400, which
    // rounds up to 10000. An extra of 12000 gives a top of 20000.
    const double top =
        std::min(kLargestSliderTop, RoundTop(std::max({kLeastSliderTop, 2 * minimums, extra})));
    // Blocking keeps `setRange` and `setValue` from firing `sldExtra_Moved`, which would overwrite
    // the text being typed.
    const QSignalBlocker quiet(sldExtra_);
    sldExtra_->setRange(0, static_cast<int>(top));
    sldExtra_->setSingleStep(kSliderStep);
    sldExtra_->setPageStep(kSliderPage);
    // An extra above the top puts the handle at its end; otherwise the amount is rounded, so 12.6
    // sits at 13.
    sldExtra_->setValue(static_cast<int>(std::lround(std::min(extra, top))));
}

// The text is read once: an amount becomes the plan's extra, anything else is marked and changes
// nothing until it is an amount again.
void frmDebtFreePlan::txtExtra_Changed(const QString& text) {
    // `ReadPlanExtra` gives nothing for a text that is no amount. That clears any pending amount,
    // so an update already scheduled by earlier typing keeps the current extra.
    pendingExtra_ = ReadPlanExtra(Typed(text));
    extraTextIsAmount_ = pendingExtra_.has_value();
    ShowExtraProblem(!extraTextIsAmount_);
    if (!pendingExtra_) {
        return;
    }
    FitSlider(*pendingExtra_);
    // Only `kExtra` is marked; `Update` replans only if the amount differs from the current extra.
    ScheduleUpdate(kExtra);
}

// Enter plans at once, and says why a text that is no amount is not taken.
void frmDebtFreePlan::txtExtra_Enter() {
    if (!extraTextIsAmount_) {
        setup_.dialogs.Message(this, ExtraMessageText(), MessageIcon::Critical);
        txtExtra_->setFocus();
        return;
    }
    // Any pending update is cancelled and its marked parts are handled now, in one `Update`.
    updateTimer_.stop();
    Update();
}

// The box shows the slider's amount without being read again.
void frmDebtFreePlan::sldExtra_Moved(int value) {
    {
        // Blocked so that `txtExtra_Changed` does not read back a text the slider already knows as
        // a number.
        const QSignalBlocker quiet(txtExtra_);
        txtExtra_->setText(QString::number(value));
    }
    extraTextIsAmount_ = true;
    ShowExtraProblem(false);
    pendingExtra_ = value;
    ScheduleUpdate(kExtra);
}

void frmDebtFreePlan::dtpStart_Changed(QDate date) {
    const YearMonth start = MonthOf(date);
    // Recorded even when the month equals the current start, so a start that was only the default
    // becomes a chosen one and is handed back.
    chosenStart_ = start;
    if (start == inputs_.start) {
        HandBack();
        return;
    }
    inputs_.start = start;
    // The promotional rates' default end moves with the first payment.
    promoPage_->SetDefaultUntil(start.Plus(kDefaultPromoMonths - 1));
    HandBack();
    // The baseline depends on the start, so it is redone too.
    ScheduleUpdate(kPlans | kTargets | kBaseline);
}

void frmDebtFreePlan::cboOrder_Changed(int index) {
    // Index 0, or -1 when the box has no current item, means "Compare all".
    inputs_.order = index <= 0
                        ? std::nullopt
                        : std::optional<PayoffOrder>(kChoosableOrders[static_cast<std::size_t>(index - 1)]);
    HandBack();
    // A choice, not typing: shown at once, with whatever else is waiting.
    stale_ |= kShown;
    updateTimer_.stop();
    Update();
}

void frmDebtFreePlan::chkTarget_Toggled(bool checked) {
    if (checked && !inputs_.target) {
        // A year before the plan shown is debt-free, or its first month: a month worth trying.
        const PlanOutcome& plan = displayed_->plan;
        const YearMonth first = inputs_.start;
        // For example, a plan paid off in its last month m suggests the calendar month of m less
        // twelve, but never before the first payment. A stopped plan or one of zero months
        // suggests the first payment.
        const YearMonth suggested = plan.Stopped() || plan.months == 0
                                        ? first
                                        : std::max(first, plan.CalendarMonth(plan.months).Plus(-12));
        // The suggestion is set quietly; the line below reads it into the target.
        const QSignalBlocker quiet(dtpTarget_);
        dtpTarget_->setDate(FirstDay(suggested));
    }
    dtpTarget_->setEnabled(checked);
    // Unticking clears the target, so `FindTargets` finds none.
    inputs_.target = checked ? std::optional<YearMonth>(MonthOf(dtpTarget_->date())) : std::nullopt;
    HandBack();
    ScheduleUpdate(kTargets);
}

void frmDebtFreePlan::dtpTarget_Changed(QDate date) {
    // While the box is unticked the date is kept only in the picker.
    if (chkTarget_->isChecked()) {
        inputs_.target = MonthOf(date);
        HandBack();
        ScheduleUpdate(kTargets);
    }
}

// The page tells of a change; the debts with their rates are taken from it then, once.
void frmDebtFreePlan::Promos_Changed() {
    // The promotions page's debts replace the inputs, and the terms page is given the same debts.
    inputs_.debts = promoPage_->Debts();
    termsPage_->SetDebts(inputs_.debts, inputs_.customOrder);
    HandBack();
    ScheduleUpdate(kPlans | kTargets | kBaseline);
}

void frmDebtFreePlan::OneOffs_Changed() {
    // One-off payments do not touch the minimums-only baseline, so it is kept.
    inputs_.oneOffs = oneOffPage_->Payments();
    HandBack();
    ScheduleUpdate(kPlans | kTargets);
}

// The page's debts carry the promotional rates too: the other page is told of them.
void frmDebtFreePlan::Terms_Changed() {
    inputs_.debts = termsPage_->Debts();
    promoPage_->SetDebts(inputs_.debts);
    HandBack();
    ScheduleUpdate(kPlans | kTargets | kBaseline);
}

void frmDebtFreePlan::BudgetChanges_Changed() {
    // Budget changes do not mark the baseline out of date, so it is kept.
    inputs_.budgetChanges = termsPage_->BudgetChanges();
    HandBack();
    ScheduleUpdate(kPlans | kTargets);
}

void frmDebtFreePlan::CustomOrder_Changed() {
    inputs_.customOrder = termsPage_->CustomOrder();
    HandBack();
    ScheduleUpdate(kPlans | kTargets);
}

void frmDebtFreePlan::ScheduleUpdate(unsigned stale) {
    // Flags add up until the timer fires, and each restart delays it again.
    stale_ |= stale;
    updateTimer_.start();
}

// Everything a run of changes left out of date, each once.
void frmDebtFreePlan::Update() {
    // The flags are taken and cleared first, so anything marked while this runs waits for the next
    // run.
    unsigned stale = std::exchange(stale_, kNothing);
    // For example, typing "1000" and then back to "100" before the timer fires leaves a pending
    // 100 equal to the extra, and nothing is replanned.
    if ((stale & kExtra) != 0 && pendingExtra_ && *pendingExtra_ != inputs_.extra) {
        inputs_.extra = *pendingExtra_;
        stale |= kPlans;
        HandBack();
    }
    // Cleared in every run, so a stale amount is never applied later.
    pendingExtra_.reset();
    if ((stale & kBaseline) != 0) {
        baseline_.reset();
    }
    // `Calculate` also plans the shown order in full, so it covers a changed choice of order.
    if ((stale & kPlans) != 0) {
        Calculate();
    } else if ((stale & kShown) != 0) {
        ShowOtherOrder();
    }
    // Targets follow the debts, start, one-offs, budget changes and order, not the typed extra.
    // When only the plans or the shown order changed, the existing targets are shown again for the
    // current order.
    if ((stale & kTargets) != 0) {
        FindTargets();
    } else if ((stale & (kPlans | kShown)) != 0) {
        ShowTargets();
    }
}

PlanInputs frmDebtFreePlan::EngineInputs() const {
    return PlanInputs{inputs_.debts,   inputs_.extra,         inputs_.start,
                      inputs_.oneOffs, inputs_.budgetChanges, inputs_.customOrder};
}

// Every order once, and the baseline unless the debts and the start are as they were: it pays the
// minimums alone, so neither the extra amount nor the one-off payments change it. Only the plan
// shown in full keeps its months. Comparing all, that is the best one, known only at the end: the
// order that was best last time keeps them, as a new amount seldom changes which order is best;
// when it does, the new best is planned again with its months. Keeping every order's months
// instead costs more in memory the allocator hands back and asks for again than that rare plan.
void frmDebtFreePlan::Calculate() {
    PlanComparison comparison;
    comparison.debts = inputs_.debts;
    comparison.budget = PlanBudget(inputs_.debts, inputs_.extra, inputs_.start);
    comparison.extra = inputs_.extra;
    comparison.start = inputs_.start;
    comparison.oneOffs = inputs_.oneOffs;
    comparison.budgetChanges = inputs_.budgetChanges;
    comparison.customOrder = inputs_.customOrder;
    PlanRequest request{inputs_.debts, inputs_.extra,   inputs_.start,         PayoffOrder::Minimums,
                        false,         inputs_.oneOffs, inputs_.budgetChanges, inputs_.customOrder};
    // `OrdersToCompare` decides which orders are planned; `Calculate` handles an order it leaves
    // out on its own.
    const std::vector<PayoffOrder> orders = OrdersToCompare(EngineInputs());
    comparison.plans.reserve(orders.size() + 1);
    // The chosen order, or else last time's best, is the one guessed to be shown; only that plan
    // keeps its months.
    const PayoffOrder likelyShown = inputs_.order.value_or(lastBest_);
    for (const PayoffOrder order : orders) {
        request.order = order;
        request.keepSchedule = order == likelyShown;
        comparison.plans.push_back(SimulatePlan(request));
    }
    // The baseline is kept between runs until something marks `kBaseline`.
    if (!baseline_) {
        request.order = PayoffOrder::Minimums;
        request.keepSchedule = false;
        baseline_ = SimulatePlan(request);
    }
    // The baseline is compared like the orders, so `BestPlan` sees it too.
    comparison.plans.push_back(*baseline_);
    comparison.best = BestPlan(comparison.plans);
    // The chosen order wins; otherwise the best plan's order, or HighestRate when `BestPlan` names
    // none.
    const PayoffOrder order = inputs_.order.value_or(comparison.best.value_or(PayoffOrder::HighestRate));
    if (!inputs_.order) {
        // Remembered only while comparing all, as the guess for the next run.
        lastBest_ = order;
    }
    PlanOutcome shown;
    bool planned = false;
    for (PlanOutcome& plan : comparison.plans) {
        if (plan.order == order && order == likelyShown) {
            // The schedule goes to the plan shown; the comparison keeps the figures.
            PlanSchedule months = std::exchange(plan.schedule, PlanSchedule{});
            // The plan is copied with an empty schedule and the months are then moved in, so the
            // schedule is never copied.
            shown = plan;
            shown.schedule = std::move(months);
            planned = true;
        } else {
            plan.schedule = PlanSchedule{};
        }
    }
    // "My order" chosen before the person has arranged one is not compared: it is planned alone.
    if (!planned) {
        request.order = order;
        request.keepSchedule = true;
        shown = SimulatePlan(request);
    }
    Present(std::move(comparison), std::move(shown));
}

// Another order chosen: only its plan is planned again, with its months.
void frmDebtFreePlan::ShowOtherOrder() {
    // The comparison stays as it is and is copied from the plan shown. The new plan is built from
    // the comparison's own inputs, so it matches the figures compared.
    PlanComparison comparison = displayed_->comparison;
    const PayoffOrder order = inputs_.order.value_or(comparison.best.value_or(PayoffOrder::HighestRate));
    PlanOutcome shown =
        SimulatePlan(PlanRequest{comparison.debts, comparison.extra, comparison.start, order, true,
                                 comparison.oneOffs, comparison.budgetChanges, comparison.customOrder});
    Present(std::move(comparison), std::move(shown));
}

// The extra amounts do not depend on the extra amount typed: they follow the other inputs only.
void frmDebtFreePlan::FindTargets() {
    // Cleared even with no target, so `ShowTargets` then shows the hint.
    targets_.reset();
    if (inputs_.target) {
        const PlanInputs inputs = EngineInputs();
        targets_ = FindTargetExtras(inputs, OrdersToCompare(inputs), *inputs_.target);
    }
    ShowTargets();
}

void frmDebtFreePlan::Present(PlanComparison comparison, PlanOutcome shown) {
    // A new object each time, not a change to the old one: the schedule model and chart hold the
    // shared pointer, and anyone still holding the previous one keeps a whole plan.
    auto displayed = std::make_shared<DisplayedPlan>();
    displayed->comparison = std::move(comparison);
    displayed->plan = std::move(shown);
    displayed->stacked = inputs_.order.has_value();
    displayed_ = displayed;

    // `summary_` is kept for the export; the label shows it through `Text`.
    summary_ = PlanSentence(displayed_->comparison, displayed_->plan);
    lblSummary_->setText(Text(summary_));
    FillComparisonTable(compareTable_, displayed_->comparison);
    FillPayoffTable(payoffTable_, displayed_->comparison, displayed_->plan);
    tabDetails_->setTabText(0, PayoffTitle(displayed_->plan.order));
    scheduleModel_->Show(displayed_);
    chtPlan_->Show(displayed_);
    ShowTermsLines();
}

// The deferred interest the plan shown lets be charged, and each debt's minimums alone.
void frmDebtFreePlan::ShowTermsLines() {
    // The warnings are kept for printing as well as shown.
    deferredLines_ = DeferredWarnings(displayed_->comparison, displayed_->plan);
    QStringList lines;
    for (const std::string& line : deferredLines_) {
        lines.append(Text(line));
    }
    lblDeferred_->setText(lines.join(QLatin1Char('\n')));
    lblDeferred_->setVisible(!lines.isEmpty());
    minimumLines_ = MinimumOnlyLines(displayed_->comparison);
    // The minimums-only lines appear on the terms page and in the printout.
    termsPage_->SetMinimumLines(minimumLines_);
}

void frmDebtFreePlan::ShowTargets() {
    // Cleared first, so with no target the export and printout get no target lines.
    targetLines_.clear();
    if (!targets_) {
        lblTarget_->setText(QCoreApplication::translate(
            "frmDebtFreePlan",
            "Tick to see the extra amount a month that makes you debt-free by the "
            "month you choose."));
        return;
    }
    targetLines_ = TargetLines(*targets_, inputs_.order);
    QStringList lines;
    for (const std::string& line : targetLines_) {
        lines.append(Text(line));
    }
    lblTarget_->setText(lines.join(QLatin1Char('\n')));
}

QString frmDebtFreePlan::Title() const {
    const QString& name = setup_.listName;
    // A name of one character or less after trimming gets the plain title. For example, "A " trims
    // to "A" and gives "Debt-Free Plan".
    return name.trimmed().size() > 1
               ? QCoreApplication::translate("frmDebtFreePlan", "Debt-Free Plan for %1").arg(name)
               : DocumentNameText();
}

void frmDebtFreePlan::cmdExport_Click() {
    GridTable table;
    // The export table is built fresh from the plan shown and the current target lines.
    FillPlanExportTable(table, displayed_->comparison, displayed_->plan, targetLines_);
    if (std::optional<QString> chosen = ExportTable(
            setup_.dialogs, this,
            ExportRequest{table,
                          summary_,
                          exportName_,
                          {},
                          {},
                          PlanWorkbookSheets(displayed_->comparison, displayed_->plan, targetLines_)})) {
        // The chosen name is offered again by the next export from this window.
        exportName_ = *chosen;
    }
}

void frmDebtFreePlan::cmdPrint_Click() {
    QPrinter printer(QPrinter::HighResolution);
    PrintCommand::PreparePrinter(printer, DocumentNameText());
    if (!setup_.dialogs.ChoosePrinter(this, printer)) {
        return;
    }
    // The dialog may bring the printer's own margins; ours are part of every print.
    PrintCommand::PreparePrinter(printer, DocumentNameText());
    GridTable promos;
    FillPromoTable(promos, displayed_->comparison);
    GridTable oneOffs;
    FillOneOffTable(oneOffs, displayed_->comparison);
    QStringList targetLines;
    for (const std::string& line : targetLines_) {
        targetLines.append(Text(line));
    }
    GridTable terms;
    FillTermsTable(terms, displayed_->comparison);
    QStringList termsLines;
    // Order on paper: deferred-interest warnings, then minimums-only lines, then budget changes;
    // empty lines are left out.
    std::vector<std::string> lines = deferredLines_;
    lines.insert(lines.end(), minimumLines_.begin(), minimumLines_.end());
    const std::vector<std::string> changes = BudgetChangeLines(displayed_->comparison);
    lines.insert(lines.end(), changes.begin(), changes.end());
    for (const std::string& line : lines) {
        if (!line.empty()) {
            termsLines.append(Text(line));
        }
    }
    const PlanPrintout printout{Title(),
                                Text(summary_),
                                targetLines.join(QLatin1Char('\n')),
                                compareTable_,
                                promos,
                                oneOffs,
                                PayoffTitle(displayed_->plan.order),
                                payoffTable_,
                                PlanChart::Picture(displayed_, kPrintedChartSize, kPrintedChartScale),
                                &terms,
                                termsLines.join(QLatin1Char('\n'))};
    // A failed print is reported with the printer's description; the window stays as it was.
    if (const Result printed = PrintPlan(printer, DocumentNameText(), printout); printed.Failed()) {
        setup_.dialogs.Message(
            this,
            QCoreApplication::translate("frmDebtFreePlan", "The plan could not be printed.\n\n%1.")
                .arg(Text(printed.Description())),
            MessageIcon::Critical);
    }
}

void frmDebtFreePlan::cmdHelp_Click() {
    HelpCommand::ShowHelp(this, setup_.dialogs, HelpSection::Plan);
}

}  // namespace paylode
