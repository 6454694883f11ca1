#include "frmPmtSched.h"

#include <QGuiApplication>
#include <QPushButton>
#include <array>
#include <span>

#include "ExportCommand.h"
#include "PrintCommand.h"
#include "ResizeAnchors.h"
#include "ScreenFit.h"
#include "engine/PayoffEngine.h"
#include "platform/Dialogs.h"
#include "platform/NumberFormat.h"
#include "platform/qt/GridView.h"
#include "windows/WindowLayout.h"

namespace paylode {

namespace {

constexpr int kCols = 6;
constexpr int kTitleRowHeight = 640;  // twips
constexpr int kTableWidth = 16500;    // twips
constexpr int kPaymentCol = 4;
constexpr std::array<int, kCols> kColWidths = {1800, 3600, 2400, 2400, 2400, 2400};
constexpr std::array<const char*, kCols> kHeaders = {
    "Payment #", "Creditor ", " Beginning Balance ", "   Interest ", "  Payment Amount ", "  Ending Balance"};

}  // namespace

frmPmtSched::frmPmtSched(PayoffEngine& engine, const QString& listName, int debtCount, Dialogs& dialogs,
                         QWidget* parent)
    : QDialog(parent), engine_(engine), dialogs_(dialogs), listName_(listName) {
    setObjectName(QStringLiteral("frmPmtSched"));
    setWindowTitle(QStringLiteral("Payment Schedule"));
    MakeResizableDialog(this);
    Load(listName, debtCount);
    BuildControls();
}

frmPmtSched::~frmPmtSched() = default;

void frmPmtSched::BuildControls() {
    SetSizeInTwips(this, 17025, 11745);
    UseFormFont(this);

    cmdPrint_ = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint_->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint_->setAutoDefault(false);
    PlaceInTwips(cmdPrint_, 13920, 240, 975, 255);
    connect(cmdPrint_, &QPushButton::clicked, this, &frmPmtSched::cmdPrint_Click);
    cmdExport_ = new QPushButton(QStringLiteral("&Export"), this);
    cmdExport_->setObjectName(QStringLiteral("cmdExport"));
    cmdExport_->setAutoDefault(false);
    PlaceInTwips(cmdExport_, 15120, 240, 1215, 255);
    connect(cmdExport_, &QPushButton::clicked, this, &frmPmtSched::cmdExport_Click);

    // The view comes last, over the finished table, so the fill sends it nothing.
    vsPmtSchedView_ = new GridView(vsPmtSched_, this);
    vsPmtSchedView_->setObjectName(QStringLiteral("vsPmtSched"));
    PlaceInTwips(vsPmtSchedView_, 360, 600, kTableWidth, 10815);
    // The schedule takes the room the window gains or gives up; the buttons keep their place.
    (new ResizeAnchors(this))->Add(vsPmtSchedView_, Qt::Horizontal | Qt::Vertical);
    ScreenFit::Attach(this);
}

void frmPmtSched::cmdPrint_Click() {
    PrintCommand(this, dialogs_).PrintSchedule(vsPmtSched_, listName_);
}

void frmPmtSched::cmdExport_Click() {
    if (std::optional<QString> chosen =
            ExportTable(dialogs_, this, ExportRequest{vsPmtSched_, std::nullopt, exportName_})) {
        exportName_ = *chosen;
    }
}

void frmPmtSched::Load(const QString& listName, int debtCount) {
    engine_.MoneyFormat = std::string(kMoneyFormat);
    GridTable& table = vsPmtSched_;
    table.BeginUpdate();
    table.Clear();
    table.SetRows(2);
    table.SetFixedCols(0);
    table.SetFixedRows(2);
    table.SetCols(kCols);
    table.SetMergeCells(MergeSetting::Free);
    table.SetWordWrap(true);

    const std::string title = (QStringLiteral(" Payment Schedule for : ") + listName).toStdString();
    for (int col = 0; col < kCols; ++col) {
        table.SetTextMatrix(0, col, title);
    }
    table.SetMergeRow(0, true);
    table.SetRowHeight(0, kTitleRowHeight);
    table.SetFontSize(0, 0, 0, kCols - 1, 12);
    table.SetBold(0, 0, 0, kCols - 1, true);
    table.Select(0, 0, 0, kCols - 1);
    table.SetSelectionAlignment(CellAlign::CenterCenter);

    for (int col = 0; col < kCols; ++col) {
        table.SetTextMatrix(1, col, kHeaders[col]);
        table.SetColWidth(col, kColWidths[col]);
    }

    FillPaymentSchedule();

    table.SetMergeCol(0, true);
    table.SetMergeCol(1, true);
    // A total under no payment at all would say nothing.
    if (debtCount > 1 && table.Rows() > table.FixedRows()) {
        GridTable::SubtotalRequest total;
        total.totalCol = kPaymentCol;
        total.format = std::string(kMoneyFormat);
        total.backColour = kYellow;
        total.caption = "Total";
        table.Subtotal(total);
    }
    table.EndUpdate();
}

const PaymentSchedule* frmPmtSched::PickSchedule() {
    if (engine_.SelectedOption != kFindBestOption) {
        return &engine_.Schedule;
    }
    const std::optional<int>& best = engine_.BestOption;
    QString text = QStringLiteral(" Payment schedule will be shown for the best option,  option # ");
    if (best) {
        text += QString::number(*best);
    }
    dialogs_.Message(parentWidget(), text, MessageIcon::None, MessageButtons::Ok);
    if (!best) {
        return nullptr;
    }
    switch (*best) {
        case 1:
            // The find-best run leaves Option 1's results in the working set.
            return &engine_.Schedule;
        case 2:
            return &engine_.SavedSchedule2;
        case 3:
            return &engine_.SavedSchedule3;
        default:
            return nullptr;
    }
}

// Appends the rows payment by payment, and within a payment debt by debt in the order of the run.
// Entries without a creditor hold no payment and are left out. The fill does not yield: a paused
// fill would let a new calculation rewrite the schedule under it.
void frmPmtSched::FillPaymentSchedule() {
    const PaymentSchedule* schedule = PickSchedule();
    if (schedule == nullptr) {
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);

    constexpr int kDebts = PaymentSchedule::MaxDebts;
    std::array<std::span<const ScheduleEntry>, kDebts + 1> payments;
    std::size_t rows = 0;
    std::size_t longest = 0;
    for (int debt = 1; debt <= kDebts; ++debt) {
        payments[debt] = schedule->Payments(debt);
        longest = std::max(longest, payments[debt].size());
        for (const ScheduleEntry& entry : payments[debt]) {
            rows += entry.Creditor.empty() ? 0 : 1;
        }
    }

    GridTable& table = vsPmtSched_;
    int row = table.Rows();
    table.SetRows(row + static_cast<int>(rows));
    const std::string& money = engine_.MoneyFormat;
    for (std::size_t payment = 1; payment <= longest; ++payment) {
        const std::string paymentText = std::to_string(payment);
        for (int debt = 1; debt <= kDebts; ++debt) {
            if (payment > payments[debt].size()) {
                continue;
            }
            const ScheduleEntry& entry = payments[debt][payment - 1];
            if (entry.Creditor.empty()) {
                continue;
            }
            table.SetTextMatrix(row, 0, paymentText);
            table.SetTextMatrix(row, 1, entry.Creditor);
            table.SetTextMatrix(row, 2, FormatNumber(entry.BeginBalance, money));
            table.SetTextMatrix(row, 3, FormatNumber(entry.Interest, money));
            table.SetTextMatrix(row, 4, FormatNumber(entry.Payment, money));
            table.SetTextMatrix(row, 5, FormatNumber(entry.EndBalance, money));
            ++row;
        }
    }
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace paylode
