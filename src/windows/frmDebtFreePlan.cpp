#include "frmDebtFreePlan.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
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
#include <cmath>

#include "ExportCommand.h"
#include "HelpCommand.h"
#include "MonthPicker.h"
#include "OneOffPaymentsPage.h"
#include "PlanChart.h"
#include "PlanPrinter.h"
#include "PlanScheduleModel.h"
#include "PrintCommand.h"
#include "PromotionalRatesPage.h"
#include "engine/DebtFreePlan.h"
#include "engine/PlanDebtList.h"
#include "engine/WhatIfFields.h"
#include "platform/Dialogs.h"
#include "platform/NumberFormat.h"
#include "platform/qt/AmountEdit.h"
#include "platform/qt/GridView.h"
#include "presenters/PlanTables.h"
#include "presenters/PlanTexts.h"
#include "windows/AccessibleNames.h"
#include "windows/ScreenFit.h"
#include "windows/WindowLayout.h"

namespace paylode {

namespace {

const QString kDocumentName = QStringLiteral("Debt-Free Plan");
const QString kCompareAll = QStringLiteral("Compare all");
const QString kExtraMessage =
    QStringLiteral("The extra amount must be an amount of money of 0 or more, for example 100 or $1,250.50.");
// On paper the chart is as wide as the page and sharp at three times the screen's resolution.
const QSize kPrintedChartSize(700, 380);
constexpr int kPrintedChartScale = 3;
constexpr int kScheduleWidths[] = {500, 1000, 2400, 1300, 1300, 1400};  // twips
constexpr int kPromoWidths[] = {2600, 1000, 1100, 1500, 1300};          // twips
// A promotional rate typed for a debt lasts a year from the first payment until its month is set.
constexpr int kDefaultPromoMonths = 12;
// The slider reaches at least this far, and twice the minimums.
constexpr double kLeastSliderTop = 100;
constexpr double kLargestSliderTop = 1e9;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

YearMonth NextMonth() {
    return MonthOf(QDate::currentDate()).Plus(1);
}

// 1, 2 or 5 times a power of ten, at least `value`: a slider's end that reads well.
double RoundTop(double value) {
    double power = 1;
    while (power * 10 <= value) {
        power *= 10;
    }
    for (const double step : {1.0, 2.0, 5.0, 10.0}) {
        if (step * power >= value) {
            return step * power;
        }
    }
    return 10 * power;
}

}  // namespace

frmDebtFreePlan::frmDebtFreePlan(DebtFreePlanSetup setup, QWidget* parent)
    : QDialog(parent),
      setup_(std::move(setup)),
      start_(setup_.start.value_or(NextMonth())),
      target_(setup_.target) {
    setObjectName(QStringLiteral("frmDebtFreePlan"));
    setWindowTitle(kDocumentName);
    MakeResizableDialog(this);
    // An amount that cannot be a plan's extra (below 0) starts the window at none.
    extra_ = setup_.extra >= 0 && std::isfinite(setup_.extra) ? setup_.extra : 0;
    updateTimer_.setSingleShot(true);
    updateTimer_.setInterval(0);
    connect(&updateTimer_, &QTimer::timeout, this, &frmDebtFreePlan::Update);
    BuildControls();
    plansStale_ = true;
    targetsStale_ = true;
    Update();
    NameForScreenReaders(this);
}

frmDebtFreePlan::~frmDebtFreePlan() = default;

PlanWhatIfs frmDebtFreePlan::Open(QWidget* parent, Dialogs& dialogs, const GridTable& debtList, double extra,
                                  const QString& listName, const PlanWhatIfs& whatIfs) {
    ResultOf<PlanDebts> read = ReadPlanDebts(debtList, whatIfs.promos);
    if (read.Failed()) {
        dialogs.Message(parent, Text(read.Error()), MessageIcon::Critical);
        return whatIfs;
    }
    frmDebtFreePlan window(DebtFreePlanSetup{std::move(read.Value().debts), dialogs, extra, listName,
                                             std::nullopt, whatIfs.oneOffs, whatIfs.target},
                           parent);
    window.exec();
    return PlanWhatIfs{PromosByEntryNumber(window.Debts(), read.Value().entryNumbers), window.OneOffs(),
                       window.Target()};
}

const std::vector<PlanDebt>& frmDebtFreePlan::Debts() const {
    return promoPage_->Debts();
}

const std::vector<OneOffPayment>& frmDebtFreePlan::OneOffs() const {
    return oneOffPage_->Payments();
}

void frmDebtFreePlan::BuildControls() {
    SetSizeInTwips(this, 19500, 10560);
    ScreenFit::Attach(this);
    UseFormFont(this);

    auto* top = new QHBoxLayout;
    top->addWidget(MakeLabel(this, "lblExtra", QStringLiteral("Extra a month:")));
    txtExtra_ = new AmountEdit(this);
    txtExtra_->setObjectName(QStringLiteral("txtExtra"));
    txtExtra_->setText(Text(PlainNumberText(extra_)));
    txtExtra_->setFixedWidth(TwipsWide(this, 1300));
    top->addWidget(txtExtra_);
    connect(txtExtra_, &QLineEdit::textChanged, this, &frmDebtFreePlan::txtExtra_Changed);
    connect(txtExtra_, &QLineEdit::returnPressed, this, &frmDebtFreePlan::txtExtra_Enter);
    sldExtra_ = new QSlider(Qt::Horizontal, this);
    sldExtra_->setObjectName(QStringLiteral("sldExtra"));
    sldExtra_->setMinimumWidth(TwipsWide(this, 2400));
    sldExtra_->setToolTip(QStringLiteral("Drag to try other extra amounts"));
    FitSlider(extra_);
    top->addWidget(sldExtra_, 1);
    connect(sldExtra_, &QSlider::valueChanged, this, &frmDebtFreePlan::sldExtra_Moved);
    lblExtraProblem_ = MakeLabel(this, "lblExtraProblem", QStringLiteral("Not an amount"));
    lblExtraProblem_->setStyleSheet(QStringLiteral("QLabel { color: rgb(192, 0, 0); }"));
    lblExtraProblem_->setToolTip(kExtraMessage);
    // The label keeps its room when hidden, so the row does not jump while typing.
    QSizePolicy keepRoom = lblExtraProblem_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    lblExtraProblem_->setSizePolicy(keepRoom);
    lblExtraProblem_->hide();
    top->addWidget(lblExtraProblem_);
    top->addSpacing(TwipsWide(this, 120));

    top->addWidget(MakeLabel(this, "lblStart", QStringLiteral("First payment:")));
    dtpStart_ = MakeMonthPicker(this);
    dtpStart_->setObjectName(QStringLiteral("dtpStart"));
    dtpStart_->setDate(FirstDay(start_));
    top->addWidget(dtpStart_);
    connect(dtpStart_, &QDateEdit::dateChanged, this, [this](QDate date) {
        start_ = MonthOf(date);
        ScheduleUpdate(true);
    });

    top->addWidget(MakeLabel(this, "lblOrder", QStringLiteral("Order:")));
    cboOrder_ = new QComboBox(this);
    cboOrder_->setObjectName(QStringLiteral("cboOrder"));
    cboOrder_->addItem(kCompareAll);
    for (const PlanOrder order : kPayoffOrders) {
        cboOrder_->addItem(Text(std::string(OrderInfo(order).label)));
    }
    cboOrder_->setCurrentIndex(0);
    top->addWidget(cboOrder_);
    connect(cboOrder_, &QComboBox::currentIndexChanged, this, [this] {
        Present();
        ShowTargets();
    });
    top->addStretch();
    cmdExport_ = MakeButton(this, "cmdExport", QStringLiteral("&Export"));
    connect(cmdExport_, &QPushButton::clicked, this, &frmDebtFreePlan::cmdExport_Click);
    cmdPrint_ = MakeButton(this, "cmdPrint", QStringLiteral("&Print"));
    connect(cmdPrint_, &QPushButton::clicked, this, &frmDebtFreePlan::cmdPrint_Click);
    cmdHelp_ = MakeButton(this, "cmdHelp", QStringLiteral("&Help"));
    connect(cmdHelp_, &QPushButton::clicked, this, &frmDebtFreePlan::cmdHelp_Click);
    for (QPushButton* button : {cmdExport_, cmdPrint_, cmdHelp_}) {
        top->addWidget(button);
    }

    // The sentence looks like the results window's advice.
    lblSummary_ = new QLabel(this);
    lblSummary_->setObjectName(QStringLiteral("lblSummary"));
    lblSummary_->setWordWrap(true);
    lblSummary_->setStyleSheet(QStringLiteral(
        "QLabel { background-color: rgb(255, 255, 128); color: rgb(0, 0, 128); padding: 2px 6px; }"));
    QFont summaryFont = lblSummary_->font();
    summaryFont.setPointSizeF(9.75);
    summaryFont.setBold(true);
    lblSummary_->setFont(summaryFont);
    lblSummary_->setMinimumHeight(TwipsWide(this, 600));

    vsCompareView_ = new GridView(vsCompare_, this);
    vsCompareView_->setObjectName(QStringLiteral("vsCompare"));
    vsCompareView_->setFixedHeight(TwipsWide(this, 1700));

    tabDetails_ = new QTabWidget(this);
    tabDetails_->setObjectName(QStringLiteral("tabDetails"));
    vsPayoffView_ = new GridView(vsPayoff_);
    vsPayoffView_->setObjectName(QStringLiteral("vsPayoff"));
    tabDetails_->addTab(vsPayoffView_, QStringLiteral("Debts in payoff order"));
    vsSchedule_ = new QTableView;
    vsSchedule_->setObjectName(QStringLiteral("vsSchedule"));
    scheduleModel_ = new PlanScheduleModel(vsSchedule_);
    vsSchedule_->setModel(scheduleModel_);
    vsSchedule_->verticalHeader()->hide();
    // Rows of one height let a schedule of 100,000 rows scroll without measuring them.
    vsSchedule_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    vsSchedule_->verticalHeader()->setDefaultSectionSize(vsSchedule_->fontMetrics().height() + 6);
    vsSchedule_->setSelectionBehavior(QAbstractItemView::SelectRows);
    vsSchedule_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int col = 0; col < PlanScheduleRows::ColumnCount; ++col) {
        vsSchedule_->setColumnWidth(col, TwipsWide(this, kScheduleWidths[col]));
    }
    tabDetails_->addTab(vsSchedule_, QStringLiteral("Month by month"));
    promoPage_ = new PromotionalRatesPage(setup_.debts, setup_.dialogs);
    promoPage_->SetDefaultUntil(start_.Plus(kDefaultPromoMonths - 1));
    connect(promoPage_, &PromotionalRatesPage::PromosChanged, this, [this] { ScheduleUpdate(true); });
    tabDetails_->addTab(promoPage_, QStringLiteral("Promotional rates"));
    oneOffPage_ = new OneOffPaymentsPage(setup_.oneOffs, setup_.dialogs, start_);
    connect(oneOffPage_, &OneOffPaymentsPage::PaymentsChanged, this, [this] { ScheduleUpdate(true); });
    tabDetails_->addTab(oneOffPage_, QStringLiteral("One-off payments"));

    chtPlan_ = new PlanChart(this);
    chtPlan_->setObjectName(QStringLiteral("chtPlan"));

    auto* left = new QVBoxLayout;
    left->addWidget(vsCompareView_);
    left->addWidget(tabDetails_, 1);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addWidget(chtPlan_, 1);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(TwipsWide(this, 160), TwipsWide(this, 120), TwipsWide(this, 160),
                               TwipsWide(this, 160));
    window->addLayout(top);
    window->addWidget(lblSummary_);
    window->addLayout(BuildTargetRow());
    window->addLayout(body, 1);
}

QLayout* frmDebtFreePlan::BuildTargetRow() {
    auto* row = new QHBoxLayout;
    chkTarget_ = new QCheckBox(QStringLiteral("&Debt-free by:"), this);
    chkTarget_->setObjectName(QStringLiteral("chkTarget"));
    dtpTarget_ = MakeMonthPicker(this);
    dtpTarget_->setObjectName(QStringLiteral("dtpTarget"));
    dtpTarget_->setDate(FirstDay(target_.value_or(start_)));
    chkTarget_->setChecked(target_.has_value());
    dtpTarget_->setEnabled(target_.has_value());
    connect(chkTarget_, &QCheckBox::toggled, this, &frmDebtFreePlan::chkTarget_Toggled);
    connect(dtpTarget_, &QDateEdit::dateChanged, this, [this](QDate date) {
        if (chkTarget_->isChecked()) {
            target_ = MonthOf(date);
            ScheduleUpdate(true);
        }
    });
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

std::optional<double> frmDebtFreePlan::TypedExtra() const {
    return ReadPlanExtra(txtExtra_->text().trimmed().toStdString());
}

void frmDebtFreePlan::ShowExtraProblem(bool shown) {
    lblExtraProblem_->setVisible(shown);
}

// The slider's end leaves room above the amount and the minimums; it moves in whole dollars.
void frmDebtFreePlan::FitSlider(double extra) {
    const double minimums = PlanBudget(setup_.debts, 0);
    const double top =
        std::min(kLargestSliderTop, RoundTop(std::max({kLeastSliderTop, 2 * minimums, extra})));
    const QSignalBlocker quiet(sldExtra_);
    sldExtra_->setRange(0, static_cast<int>(top));
    sldExtra_->setPageStep(std::max(1, static_cast<int>(top / 20)));
    sldExtra_->setSingleStep(std::max(1, static_cast<int>(top / 200)));
    sldExtra_->setValue(static_cast<int>(std::lround(std::min(extra, top))));
}

void frmDebtFreePlan::txtExtra_Changed() {
    const std::optional<double> extra = TypedExtra();
    ShowExtraProblem(!extra);
    if (extra && sldExtra_->value() != std::lround(std::min(*extra, kLargestSliderTop))) {
        FitSlider(*extra);
    }
    ScheduleUpdate(false);
}

// Enter plans at once, and says why a text that is no amount is not taken.
void frmDebtFreePlan::txtExtra_Enter() {
    if (!TypedExtra()) {
        setup_.dialogs.Message(this, kExtraMessage, MessageIcon::Critical);
        txtExtra_->setFocus();
        return;
    }
    updateTimer_.stop();
    plansStale_ = true;
    Update();
}

void frmDebtFreePlan::sldExtra_Moved(int value) {
    txtExtra_->setText(QString::number(value));
}

void frmDebtFreePlan::chkTarget_Toggled(bool checked) {
    if (checked && !target_) {
        // A year before the plan shown is debt-free, or its first month: a month worth trying.
        const PlanOutcome& plan = displayed_->plan;
        const YearMonth suggested = plan.Stopped() || plan.months == 0
                                        ? start_
                                        : std::max(start_, plan.CalendarMonth(plan.months).Plus(-12));
        const QSignalBlocker quiet(dtpTarget_);
        dtpTarget_->setDate(FirstDay(suggested));
    }
    dtpTarget_->setEnabled(checked);
    target_ = checked ? std::optional<YearMonth>(MonthOf(dtpTarget_->date())) : std::nullopt;
    ScheduleUpdate(true);
}

void frmDebtFreePlan::ScheduleUpdate(bool targets) {
    plansStale_ = true;
    targetsStale_ = targetsStale_ || targets;
    updateTimer_.start();
}

// The newest inputs: the amount as it is typed now (the last one that was an amount, while it is
// not), the start month, the what-ifs.
void frmDebtFreePlan::Update() {
    if (const std::optional<double> extra = TypedExtra()) {
        extra_ = *extra;
    }
    if (plansStale_) {
        plansStale_ = false;
        promoPage_->SetDefaultUntil(start_.Plus(kDefaultPromoMonths - 1));
        Calculate();
    }
    if (targetsStale_) {
        targetsStale_ = false;
        FindTargets();
    }
}

PlanInputs frmDebtFreePlan::Inputs() const {
    return PlanInputs{Debts(), extra_, start_, OneOffs()};
}

// Every order and the baseline; only the plan shown in full keeps its months (Present).
void frmDebtFreePlan::Calculate() {
    comparison_ = ComparePlans(Inputs(), kPayoffOrders, false);
    Present();
}

// The extra amounts do not depend on the extra amount typed: they follow the other inputs only.
void frmDebtFreePlan::FindTargets() {
    targets_.reset();
    if (target_) {
        targets_ = FindTargetExtras(Inputs(), kPayoffOrders, *target_);
    }
    ShowTargets();
}

std::optional<PlanOrder> frmDebtFreePlan::ChosenOrder() const {
    const int choice = cboOrder_->currentIndex();
    if (choice <= 0) {
        return std::nullopt;
    }
    return kPayoffOrders[static_cast<std::size_t>(choice - 1)];
}

void frmDebtFreePlan::Present() {
    const std::optional<PlanOrder> chosen = ChosenOrder();
    const PlanOrder order = chosen.value_or(comparison_.best.value_or(PlanOrder::HighestRate));
    auto displayed = std::make_shared<DisplayedPlan>();
    displayed->comparison = comparison_;
    displayed->plan = SimulatePlan(PlanRequest{Debts(), extra_, start_, order, true, OneOffs()});
    displayed->stacked = chosen.has_value();
    displayed_ = displayed;

    lblSummary_->setText(Text(PlanSentence(displayed_->comparison, displayed_->plan)));
    FillComparisonTable(vsCompare_, displayed_->comparison);
    FillPayoffTable(vsPayoff_, displayed_->comparison, displayed_->plan);
    tabDetails_->setTabText(
        0, Text(std::string(OrderInfo(order).label)) + QStringLiteral(": debts in payoff order"));
    scheduleModel_->Show(displayed_);
    chtPlan_->Show(displayed_);
}

void frmDebtFreePlan::ShowTargets() {
    if (!targets_) {
        lblTarget_->setText(
            QStringLiteral("Tick to see the extra amount a month that makes you debt-free by the "
                           "month you choose."));
        return;
    }
    QStringList lines;
    for (const std::string& line : TargetLines(*targets_, ChosenOrder())) {
        lines.append(Text(line));
    }
    lblTarget_->setText(lines.join(QLatin1Char('\n')));
}

QString frmDebtFreePlan::Title() const {
    const QString& name = setup_.listName;
    return name.trimmed().size() > 1 ? kDocumentName + QStringLiteral(" for ") + name : kDocumentName;
}

void frmDebtFreePlan::cmdExport_Click() {
    GridTable table;
    std::vector<std::string> targetLines;
    if (targets_) {
        targetLines = TargetLines(*targets_, ChosenOrder());
    }
    FillPlanExportTable(table, displayed_->comparison, displayed_->plan, targetLines);
    if (std::optional<QString> chosen = ExportTable(
            setup_.dialogs, this,
            ExportRequest{table, PlanSentence(displayed_->comparison, displayed_->plan), exportName_})) {
        exportName_ = *chosen;
    }
}

void frmDebtFreePlan::cmdPrint_Click() {
    QPrinter printer(QPrinter::HighResolution);
    PrintCommand::PreparePrinter(printer, kDocumentName);
    if (!setup_.dialogs.ChoosePrinter(this, printer)) {
        return;
    }
    // The dialog may bring the printer's own margins; ours are part of every print.
    PrintCommand::PreparePrinter(printer, kDocumentName);
    GridTable promos;
    FillPromoTable(promos, displayed_->comparison);
    GridTable oneOffs;
    FillOneOffTable(oneOffs, displayed_->comparison);
    const PlanPrintout printout{Title(),
                                lblSummary_->text(),
                                targets_ ? lblTarget_->text() : QString(),
                                vsCompare_,
                                promos,
                                oneOffs,
                                tabDetails_->tabText(0),
                                vsPayoff_,
                                PlanChart::Picture(displayed_, kPrintedChartSize, kPrintedChartScale)};
    if (const Result printed = PrintPlan(printer, kDocumentName, printout); printed.Failed()) {
        setup_.dialogs.Message(
            this, QStringLiteral("The plan could not be printed.\n\n%1.").arg(Text(printed.Description())),
            MessageIcon::Critical);
    }
}

void frmDebtFreePlan::cmdHelp_Click() {
    HelpCommand::ShowHelp(this, setup_.dialogs);
}

}  // namespace paylode
