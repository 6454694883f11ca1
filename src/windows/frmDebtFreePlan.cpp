#include "frmDebtFreePlan.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <cmath>

#include "ExportCommand.h"
#include "HelpCommand.h"
#include "PlanChart.h"
#include "PlanPrinter.h"
#include "PlanScheduleModel.h"
#include "PrintCommand.h"
#include "engine/DebtFreePlan.h"
#include "engine/PlanDebtList.h"
#include "engine/PlanTables.h"
#include "engine/PlanTexts.h"
#include "platform/Dialogs.h"
#include "platform/NumberFormat.h"
#include "platform/qt/AmountEdit.h"
#include "platform/qt/GridView.h"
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

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int x, int y, int width) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    PlaceInTwips(label, x, y, width, 315);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int x, int width) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    PlaceInTwips(button, x, 240, width, 345);
    return button;
}

YearMonth NextMonth() {
    const QDate today = QDate::currentDate();
    return YearMonth{today.year(), today.month()}.Plus(1);
}

}  // namespace

frmDebtFreePlan::frmDebtFreePlan(DebtFreePlanSetup setup, QWidget* parent)
    : QDialog(parent), setup_(std::move(setup)), start_(setup_.start.value_or(NextMonth())) {
    setObjectName(QStringLiteral("frmDebtFreePlan"));
    setWindowTitle(kDocumentName);
    MakeFixedDialog(this);
    // An amount that cannot be a plan's extra (below 0) starts the window at none.
    extra_ = setup_.extra >= 0 && std::isfinite(setup_.extra) ? setup_.extra : 0;
    BuildControls();
    Calculate();
}

frmDebtFreePlan::~frmDebtFreePlan() = default;

void frmDebtFreePlan::Open(QWidget* parent, Dialogs& dialogs, const GridTable& debtList, double extra,
                           const QString& listName) {
    PlanDebtsRead read = ReadPlanDebts(debtList);
    if (read.error) {
        dialogs.Message(parent, Text(*read.error), MessageIcon::Critical);
        return;
    }
    frmDebtFreePlan window(DebtFreePlanSetup{std::move(read.debts), dialogs, extra, listName}, parent);
    window.exec();
}

void frmDebtFreePlan::BuildControls() {
    SetFixedSizeInTwips(this, 19500, 10560);
    UseFormFont(this);

    MakeLabel(this, "lblExtra", QStringLiteral("Extra a month:"), 240, 255, 1250);
    txtExtra_ = new AmountEdit(this);
    txtExtra_->setObjectName(QStringLiteral("txtExtra"));
    txtExtra_->setText(Text(PlainNumberText(extra_)));
    PlaceInTwips(txtExtra_, 1500, 240, 1450, 345);
    connect(txtExtra_, &QLineEdit::returnPressed, this, &frmDebtFreePlan::cmdCalc_Click);

    MakeLabel(this, "lblStart", QStringLiteral("First payment:"), 3200, 255, 1200);
    dtpStart_ = new QDateEdit(QDate(start_.year, start_.month, 1), this);
    dtpStart_->setObjectName(QStringLiteral("dtpStart"));
    dtpStart_->setDisplayFormat(QStringLiteral("MMMM yyyy"));
    dtpStart_->setCurrentSection(QDateTimeEdit::MonthSection);
    PlaceInTwips(dtpStart_, 4400, 240, 1850, 345);
    connect(dtpStart_, &QDateEdit::dateChanged, this, [this](QDate date) {
        start_ = YearMonth{date.year(), date.month()};
        Calculate();
    });

    MakeLabel(this, "lblOrder", QStringLiteral("Order:"), 6450, 255, 600);
    cboOrder_ = new QComboBox(this);
    cboOrder_->setObjectName(QStringLiteral("cboOrder"));
    cboOrder_->addItem(kCompareAll);
    for (const PlanOrder order : kPayoffOrders) {
        cboOrder_->addItem(Text(std::string(OrderInfo(order).label)));
    }
    cboOrder_->setCurrentIndex(0);
    PlaceInTwips(cboOrder_, 7050, 240, 2300, 345);
    connect(cboOrder_, &QComboBox::currentIndexChanged, this, &frmDebtFreePlan::Present);

    cmdCalc_ = MakeButton(this, "cmdCalc", QStringLiteral("Calculate"), 9600, 1300);
    connect(cmdCalc_, &QPushButton::clicked, this, &frmDebtFreePlan::cmdCalc_Click);
    cmdExport_ = MakeButton(this, "cmdExport", QStringLiteral("Export"), 15300, 1200);
    connect(cmdExport_, &QPushButton::clicked, this, &frmDebtFreePlan::cmdExport_Click);
    cmdPrint_ = MakeButton(this, "cmdPrint", QStringLiteral("Print"), 16650, 1200);
    connect(cmdPrint_, &QPushButton::clicked, this, &frmDebtFreePlan::cmdPrint_Click);
    cmdHelp_ = MakeButton(this, "cmdHelp", QStringLiteral("Help"), 18000, 1260);
    connect(cmdHelp_, &QPushButton::clicked, this, &frmDebtFreePlan::cmdHelp_Click);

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
    PlaceInTwips(lblSummary_, 240, 780, 19020, 600);

    vsCompareView_ = new GridView(vsCompare_, this);
    vsCompareView_->setObjectName(QStringLiteral("vsCompare"));
    PlaceInTwips(vsCompareView_, 240, 1560, 9360, 1700);

    tabDetails_ = new QTabWidget(this);
    tabDetails_->setObjectName(QStringLiteral("tabDetails"));
    PlaceInTwips(tabDetails_, 240, 3420, 9360, 6900);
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
        vsSchedule_->setColumnWidth(col, kScheduleWidths[col] * logicalDpiX() / kTwipsPerInch);
    }
    tabDetails_->addTab(vsSchedule_, QStringLiteral("Month by month"));

    chtPlan_ = new PlanChart(this);
    chtPlan_->setObjectName(QStringLiteral("chtPlan"));
    PlaceInTwips(chtPlan_, 9780, 1560, 9480, 8760);
}

std::optional<double> frmDebtFreePlan::ReadExtra() {
    const std::string text = txtExtra_->text().trimmed().toStdString();
    if (text.empty()) {
        return 0.0;
    }
    const std::optional<double> amount = NumericValue(text);
    if (!amount || !(*amount >= 0) || !std::isfinite(*amount)) {
        setup_.dialogs.Message(this, kExtraMessage, MessageIcon::Critical);
        txtExtra_->setFocus();
        return std::nullopt;
    }
    return amount;
}

void frmDebtFreePlan::cmdCalc_Click() {
    if (const std::optional<double> extra = ReadExtra()) {
        extra_ = *extra;
        Calculate();
    }
}

// Every order and the baseline; only the plan shown in full keeps its months (Present).
void frmDebtFreePlan::Calculate() {
    comparison_ = ComparePlans(PlanInputs{setup_.debts, extra_, start_}, kPayoffOrders, false);
    Present();
}

void frmDebtFreePlan::Present() {
    const int choice = cboOrder_->currentIndex();
    const bool compareAll = choice <= 0;
    const PlanOrder order = compareAll ? comparison_.best.value_or(PlanOrder::HighestRate)
                                       : kPayoffOrders[static_cast<std::size_t>(choice - 1)];
    auto displayed = std::make_shared<DisplayedPlan>();
    displayed->comparison = comparison_;
    displayed->plan = SimulatePlan(PlanRequest{setup_.debts, extra_, start_, order, true});
    displayed->stacked = !compareAll;
    displayed_ = displayed;

    lblSummary_->setText(Text(PlanSentence(displayed_->comparison, displayed_->plan)));
    FillComparisonTable(vsCompare_, displayed_->comparison);
    FillPayoffTable(vsPayoff_, displayed_->comparison, displayed_->plan);
    tabDetails_->setTabText(
        0, Text(std::string(OrderInfo(order).label)) + QStringLiteral(": debts in payoff order"));
    scheduleModel_->Show(displayed_);
    chtPlan_->Show(displayed_);
}

QString frmDebtFreePlan::Title() const {
    const QString& name = setup_.listName;
    return name.trimmed().size() > 1 ? kDocumentName + QStringLiteral(" for ") + name : kDocumentName;
}

void frmDebtFreePlan::cmdExport_Click() {
    GridTable table;
    FillPlanExportTable(table, displayed_->comparison, displayed_->plan);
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
    const PlanPrintout printout{
        Title(),    lblSummary_->text(),
        vsCompare_, tabDetails_->tabText(0),
        vsPayoff_,  PlanChart::Picture(displayed_, kPrintedChartSize, kPrintedChartScale)};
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
