#include "frmPmtSched.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QShortcut>
#include <optional>

#include "AccessibleNames.h"
#include "ExportCommand.h"
#include "HelpCommand.h"
#include "PrintCommand.h"
#include "ResizeAnchors.h"
#include "ScreenFit.h"
#include "engine/PayoffEngine.h"
#include "platform/NumberFormat.h"
#include "platform/TextTranslation.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "presenters/ScheduleTable.h"
#include "windows/WindowLayout.h"

namespace paylode {

namespace {

constexpr int kTableWidth = 16500;  // twips

}  // namespace

frmPmtSched::frmPmtSched(const PayoffEngine& engine, PayoffChoice selected, const QString& listName,
                         int debtCount, YearMonth firstMonth, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), listName_(listName) {
    setObjectName(QStringLiteral("frmPmtSched"));
    setWindowTitle(QCoreApplication::translate("frmPmtSched", "Payment Schedule"));
    MakeResizableDialog(this);
    Load(engine, selected, listName, debtCount, firstMonth);
    BuildControls();
    NameForScreenReaders(this);
}

frmPmtSched::~frmPmtSched() = default;

void frmPmtSched::BuildControls() {
    SetSizeInTwips(this, 17025, 11745);
    UseFormFont(this);

    cmdPrint_ = new QPushButton(QCoreApplication::translate("frmPmtSched", "&Print"), this);
    cmdPrint_->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint_->setAutoDefault(false);
    PlaceInTwips(cmdPrint_, 13920, 240, 975, 255);
    connect(cmdPrint_, &QPushButton::clicked, this, &frmPmtSched::cmdPrint_Click);
    cmdExport_ = new QPushButton(QCoreApplication::translate("frmPmtSched", "&Export"), this);
    cmdExport_->setObjectName(QStringLiteral("cmdExport"));
    cmdExport_->setAutoDefault(false);
    PlaceInTwips(cmdExport_, 15120, 240, 1215, 255);
    connect(cmdExport_, &QPushButton::clicked, this, &frmPmtSched::cmdExport_Click);
    // The schedule has no Help button; F1 opens the help at its section, as elsewhere.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            [this] { HelpCommand::ShowHelp(this, dialogs_, HelpSection::Schedule); });

    // The view comes last, over the finished table, so the fill sends it nothing.
    scheduleView_ = std::make_unique<GridView>(scheduleTable_, this);
    scheduleView_->setObjectName(QStringLiteral("vsPmtSched"));
    PlaceInTwips(scheduleView_.get(), 360, 600, kTableWidth, 10815);
    // The schedule takes the room the window gains or gives up; the buttons keep their place.
    (new ResizeAnchors(this))->Add(scheduleView_.get(), Qt::Horizontal | Qt::Vertical);
    ScreenFit::Attach(this);
}

void frmPmtSched::cmdPrint_Click() {
    PrintCommand(this, dialogs_).PrintSchedule(scheduleTable_, listName_);
}

void frmPmtSched::cmdExport_Click() {
    if (std::optional<QString> chosen =
            ExportTable(dialogs_, this,
                        ExportRequest{TextsTranslated() ? exportSchedule_ : scheduleTable_,
                                      std::nullopt,
                                      exportName_,
                                      {},
                                      "Schedule"})) {
        exportName_ = *chosen;
    }
}

void frmPmtSched::Load(const PayoffEngine& engine, PayoffChoice selected, const QString& listName,
                       int debtCount, YearMonth firstMonth) {
    // A stopped calculation left a partial plan: the window says why instead of listing it.
    const std::optional<std::string> stop = engine.StopFor(selected);
    const PaymentSchedule* schedule = stop ? nullptr : PickSchedule(engine, selected);
    // The fill does not yield: a paused fill would let a new calculation rewrite the schedule under it.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    PresentSchedule(scheduleTable_, listName.toStdString(), schedule, debtCount, std::string(kMoneyFormat),
                    firstMonth);
    if (stop) {
        NoteStoppedCalculation(scheduleTable_, *stop);
    }
    if (TextsTranslated()) {
        // The exported file is a format of its own: its texts stay English.
        const EnglishTexts english;
        PresentSchedule(exportSchedule_, listName.toStdString(), schedule, debtCount,
                        std::string(kMoneyFormat), firstMonth);
        if (stop) {
            NoteStoppedCalculation(exportSchedule_, *stop);
        }
    }
    QGuiApplication::restoreOverrideCursor();
}

const PaymentSchedule* frmPmtSched::PickSchedule(const PayoffEngine& engine, PayoffChoice selected) {
    if (selected.FindsBest()) {
        QString text = QCoreApplication::translate(
            "frmPmtSched", " Payment schedule will be shown for the best option,  option # ");
        if (const std::optional<PayoffOrder> best = engine.BestOption()) {
            text += QString::number(OrderInfo(*best).labelNumber);
        }
        dialogs_.Message(parentWidget(), text, MessageIcon::None, MessageButtons::Ok);
    }
    return engine.ScheduleFor(selected);
}

}  // namespace paylode
