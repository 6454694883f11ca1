/*
 * The main window: a form for one debt, a table of debts (debtList_, shown by a GridView) and the
 * menus. Add checks the fields through MakeDebtRowTexts and appends a row; a double-click or Enter
 * on a row loads it into the fields and turns Add/Clear into Update/Cancel, a mode read from the
 * button caption itself. TableWatch keeps the loaded row right when the table is rebuilt.
 * dataChanged_ is set by edits, deletes and new what-ifs or logs, and cleared by a new list. The
 * results and plan windows get the table, what-ifs and log, and report changes back through
 * SetWhatIfs and SetLog.
 */
#include "frmDebReduction.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <algorithm>
#include <string>

#include "EditCommands.h"
#include "HelpCommand.h"
#include "ListFileCommands.h"
#include "PlanCommand.h"
#include "PrintCommand.h"
#include "ResizeAnchors.h"
#include "ScreenFit.h"
#include "engine/AnnualRate.h"
#include "engine/Compounding.h"
#include "engine/DebtListLayout.h"
#include "engine/DebtRowText.h"
#include "engine/PayoffLimits.h"
#include "engine/PlanDebtList.h"
#include "frmAbout.h"
#include "frmDebtCalc.h"
#include "platform/NumberFormat.h"
#include "platform/qt/AmountEdit.h"
#include "platform/qt/GridView.h"
#include "platform/qt/QtNumberLocale.h"
#include "platform/qt/ThemeColors.h"
#include "windows/AccessibleNames.h"
#include "windows/WindowLayout.h"

namespace paylode {

namespace {

// Captions with their mnemonics: Alt and the underlined letter press the button.
QString AddText() {
    // InUpdateMode compares cmdEnter_'s caption with UpdateText(), so captions must be set and
    // tested only through these functions for the comparison to hold in every language.
    return QCoreApplication::translate("frmDebReduction", "&Add");
}
QString UpdateText() {
    return QCoreApplication::translate("frmDebReduction", "&Update");
}
QString ClearText() {
    return QCoreApplication::translate("frmDebReduction", "C&lear");
}
QString CancelText() {
    return QCoreApplication::translate("frmDebReduction", "Ca&ncel");
}
// Between two buttons of a row, and between the last one and its frame's edge (twips).
constexpr int kButtonGap = 120;

// Help texts are pieces separated by two line breaks.
QString HelpText(const QStringList& pieces) {
    // Pieces are joined with CR LF twice, giving one blank line between paragraphs.
    return pieces.join(QStringLiteral("\r\n\r\n"));
}

// A cell amount written again for editing: no currency sign, no separators, the locale's decimal
// sign; an empty cell stays empty.
QString EditText(const std::string& cell, std::string_view pattern) {
    // An empty cell stays empty rather than being formatted as an amount of zero.
    if (cell.empty()) {
        return QString();
    }
    return Shown(FormatNumber(CellAmount(cell), pattern));
}

}  // namespace

// Follows the debt loaded for update when the debt list table is rebuilt under it (a sort, a
// print's title row), so that "Update" always writes into that debt's row and no other.
class frmDebReduction::TableWatch : public GridObserver {
public:
    // The watch holds only a reference; the constructor registers it with debtList_ and the
    // destructor unregisters it.
    explicit TableWatch(frmDebReduction& window) : window_(window) {}
    void GridAboutToReset() override {}
    // Only a full reset can move or remove the loaded debt, so the other notifications do nothing.
    void GridReset() override { window_.OnTableReset(); }
    void GridCellsChanged(int, int, int, int) override {}
    void GridLayoutChanged() override {}
    // The window removes the watch before its tables go.
    void GridDestroyed() override {}

private:
    frmDebReduction& window_;
};

// tableWatch_ is made in the initialiser list, before the body registers it with the table.
frmDebReduction::frmDebReduction(AppServices services, QWidget* parent)
    : QMainWindow(parent), services_(services), tableWatch_(std::make_unique<TableWatch>(*this)) {
    setObjectName(QStringLiteral("frmDebReduction"));
    UseFormFont(this);
    BuildControls();
    BuildMenus();
    SetTabOrder();
    // The twip size covers the central area; the menu bar's height is added on top, so the form is
    // not cut off below.
    resize(Twips(8970), Twips(10965) + menuBar()->sizeHint().height());
    // The debt table takes the room the window gains or gives up; the entry form keeps its place.
    auto* anchors = new ResizeAnchors(this);
    for (QWidget* growing : {static_cast<QWidget*>(Frame1_), static_cast<QWidget*>(Frame5_),
                             static_cast<QWidget*>(debtListView_.get())}) {
        anchors->Add(growing, Qt::Horizontal | Qt::Vertical);
    }
    // Registered before Load, so the reset in ResetDebtList already reaches OnTableReset, which
    // returns at once outside update mode.
    debtList_.AddObserver(tableWatch_.get());
    Load();
    // The table's columns are a little wider than its place in some fonts: the window opens wide
    // enough to show them all beside a vertical scroll bar, so no amount hides behind the edge.
    const int tableMissing = debtListView_->ShownColumnsWidth() + 2 * debtListView_->frameWidth() +
                             style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, debtListView_.get()) -
                             debtListView_->width();
    // The row of buttons ends inside its frame, as far from its edge as from the next button.
    const int buttonsMissing = cmdPlan_->geometry().right() + 1 + Twips(kButtonGap) - Frame1_->width();
    // The larger shortfall wins: a table 20 pixels short and buttons 35 short widen the window by
    // 35, and the stretching frames and table take those 35 pixels once the window's resize event
    // reaches ResizeAnchors.
    const int missing = std::max(tableMissing, buttonsMissing);
    if (missing > 0) {
        resize(width() + missing, height());
    }
    // Attached after the last resize, so ScreenFit takes the widened size as the laid-out one.
    ScreenFit::Attach(this);
    NameForScreenReaders(this);
}

frmDebReduction::~frmDebReduction() {
    // The observer goes before debtList_ is destroyed, since TableWatch does nothing when told the
    // table is gone.
    debtList_.RemoveObserver(tableWatch_.get());
}

int frmDebReduction::Twips(int twips) const {
    // Rounded in floating point to the nearest pixel, by the horizontal resolution.
    return qRound(twips * logicalDpiX() / static_cast<double>(kTwipsPerInch));
}

// x and width use the horizontal resolution, y and height the vertical one through toY.
QRect frmDebReduction::TwipsRect(int x, int y, int width, int height) const {
    const auto toY = [this](int twips) {
        return qRound(twips * logicalDpiY() / static_cast<double>(kTwipsPerInch));
    };
    return QRect(Twips(x), toY(y), Twips(width), toY(height));
}

void frmDebReduction::BuildControls() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);

    // Each helper takes its parent explicitly; Frame2_ and Frame5_ are made inside Frame1_, so
    // their rectangles and those of their contents are relative to the frame they sit in.
    const auto frame = [this](QWidget* parent, const char* name, const QString& title, QRect where) {
        auto* box = new QGroupBox(title, parent);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(where);
        return box;
    };
    const auto label = [this](QWidget* parent, const char* name, const QString& text, QRect where) {
        auto* caption = new QLabel(text, parent);
        caption->setObjectName(QString::fromLatin1(name));
        caption->setGeometry(where);
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return caption;
    };
    const auto place = [](QWidget* widget, const char* name, QRect where) {
        widget->setObjectName(QString::fromLatin1(name));
        widget->setGeometry(where);
    };

    Frame1_ =
        frame(central, "Frame1", QCoreApplication::translate("frmDebReduction", "Enter Current Debt Info:"),
              TwipsRect(240, 240, 8415, 10575));
    auto* Label2 = label(Frame1_, "Label2", QCoreApplication::translate("frmDebReduction", "Creditor Name"),
                         TwipsRect(240, 720, 1620, 480));
    Label2->setToolTip(QCoreApplication::translate("frmDebReduction", "Name of credit card or loan company"));
    creditorBox_ = new QLineEdit(Frame1_);
    place(creditorBox_, "Text2", TwipsRect(1920, 720, 1935, 375));
    label(Frame1_, "Label3", QCoreApplication::translate("frmDebReduction", "Principal Balance:  "),
          TwipsRect(240, 1320, 1620, 480));
    Text3_ = new AmountEdit(Frame1_);
    place(Text3_, "Text3", TwipsRect(1920, 1320, 1935, 375));
    label(Frame1_, "Label4", QCoreApplication::translate("frmDebReduction", "Minimum Monthly Payment"),
          TwipsRect(240, 1920, 1620, 480));
    paymentBox_ = new AmountEdit(Frame1_);
    place(paymentBox_, "text4", TwipsRect(1920, 1920, 1935, 375));
    auto* Label7 = label(Frame1_, "Label7", QCoreApplication::translate("frmDebReduction", "APR"),
                         TwipsRect(360, 2520, 1500, 285));
    Label7->setToolTip(QCoreApplication::translate("frmDebReduction", "Annual percentage rate"));
    Text7_ = new QLineEdit(Frame1_);
    place(Text7_, "Text7", TwipsRect(1920, 2520, 1575, 285));
    Label10_ = label(Frame1_, "Label10", QCoreApplication::translate("frmDebReduction", "Compound Period:"),
                     TwipsRect(240, 3240, 1620, 480));
    comboComp_ = new QComboBox(Frame1_);
    place(comboComp_, "comboComp", TwipsRect(1920, 3240, 1935, 360));

    Frame2_ = frame(Frame1_, "Frame2", QCoreApplication::translate("frmDebReduction", "Optional Info:"),
                    TwipsRect(4080, 600, 4215, 2295));
    label(Frame2_, "Label6", QCoreApplication::translate("frmDebReduction", "Name:"),
          TwipsRect(240, 480, 560, 375));
    Text5_ = new QLineEdit(Frame2_);
    place(Text5_, "Text5", TwipsRect(840, 480, 3015, 375));
    label(Frame2_, "Label1", QCoreApplication::translate("frmDebReduction", "Net Monthly Income: "),
          TwipsRect(120, 1080, 1640, 480));
    text1_ = new AmountEdit(Frame2_);
    place(text1_, "text1", TwipsRect(1800, 1080, 2055, 375));
    Label9_ = label(Frame2_, "Label9", QCoreApplication::translate("frmDebReduction", "What is this?"),
                    TwipsRect(240, 1800, 3495, 255));
    Label9_->setAlignment(Qt::AlignCenter);
    FitStyleSheet(Label9_, QStringLiteral("color: %1; text-decoration: underline;"), &ThemeColors::link);
    Label9_->setCursor(Qt::PointingHandCursor);
    Label10_->setCursor(Qt::PointingHandCursor);

    const auto button = [&](const char* name, const QString& caption, QRect where) {
        auto* push = new QPushButton(caption, Frame1_);
        place(push, name, where);
        push->setAutoDefault(false);
        return push;
    };
    cmdEnter_ = button("cmdEnter", AddText(), TwipsRect(4680, 3120, 1335, 375));
    cmdDelete_ = button("cmdDelete", QCoreApplication::translate("frmDebReduction", "&Delete"),
                        TwipsRect(4680, 3600, 1335, 375));
    cmdView_ = button("cmdView", QCoreApplication::translate("frmDebReduction", "Calculate  &Results"),
                      TwipsRect(6240, 3120, 1455, 375));
    cmdClear_ = button("cmdClear", ClearText(), TwipsRect(6240, 3600, 1455, 375));
    // "Calculate  Results" is wider than its place in some fonts; the column of buttons widens
    // to its caption, into the free room at its right.
    const int captionWidth =
        std::max({cmdView_->width(), cmdView_->sizeHint().width(), cmdClear_->sizeHint().width()});
    // Both buttons of the column get the same width so they stay aligned; Add and Delete keep
    // their own.
    for (QPushButton* push : {cmdView_, cmdClear_}) {
        push->resize(captionWidth, push->height());
    }
    // The debt-free plan, the program's main answer, stands beside "Calculate  Results".
    cmdPlan_ = button("cmdPlan", QCoreApplication::translate("frmDebReduction", "Debt-Free &Plan"),
                      TwipsRect(6240, 3120, 1455, 375));
    // The rectangle given above is only a start: the button is moved one kButtonGap right of the
    // widened cmdView_ and widened to its caption if needed.
    cmdPlan_->move(cmdView_->geometry().right() + 1 + Twips(kButtonGap), cmdView_->y());
    cmdPlan_->resize(std::max(cmdPlan_->width(), cmdPlan_->sizeHint().width()), cmdPlan_->height());

    Frame5_ =
        frame(Frame1_, "Frame5", QCoreApplication::translate("frmDebReduction", "Current Payment Info:"),
              TwipsRect(120, 4080, 8175, 6375));
    debtListView_ = std::make_unique<GridView>(debtList_, Frame5_);
    place(debtListView_.get(), "vsDebtList", TwipsRect(120, 360, 7935, 5895));

    // Never shown: carries the additional amount through an update and the percent list's choice.
    frameAccel_ = frame(central, "frameAccel",
                        QCoreApplication::translate("frmDebReduction", "Additional Payment Amount"),
                        TwipsRect(0, 0, 2000, 1000));
    // The frame is hidden; txtAddPmt_ is filled on a double-click and read by Add/Update and by
    // cmdPlan_Click, and comboPctPmt_'s index goes to the results window.
    frameAccel_->hide();
    comboPctPmt_ = new QComboBox(frameAccel_);
    comboPctPmt_->setObjectName(QStringLiteral("comboPctPmt"));
    txtAddPmt_ = new QLineEdit(frameAccel_);
    txtAddPmt_->setObjectName(QStringLiteral("txtAddPmt"));

    // The frame captions are larger than their contents.
    const QFont plain = font();
    QFont large = plain;
    large.setPointSizeF(13.5);
    Frame1_->setFont(large);
    // Only direct children get the plain font back; Frame2_ and Frame5_ are among them, and
    // Frame5_ is given 12 points below, with its table set plain again.
    for (QWidget* child : Frame1_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        child->setFont(plain);
    }
    large.setPointSizeF(12);
    Frame5_->setFont(large);
    debtListView_->setFont(plain);

    for (QLabel* clickable : {Label9_, Label10_}) {
        // Their left-button releases are turned into help messages in eventFilter.
        clickable->installEventFilter(this);
    }
    for (QLineEdit* field :
         {creditorBox_, static_cast<QLineEdit*>(Text3_), static_cast<QLineEdit*>(paymentBox_), Text7_, Text5_,
          static_cast<QLineEdit*>(text1_)}) {
        field->setMaxLength(kMaxFieldLength);
        // Return in any of these text fields presses Add or Update; the compound period combo box
        // gets the same through eventFilter.
        connect(field, &QLineEdit::returnPressed, cmdEnter_, &QPushButton::click);
    }
    // The name and the income are saved with the list: editing them is a change to keep. Only the
    // user's edits count, not the texts an open or a new list puts there.
    for (QLineEdit* listField : {Text5_, static_cast<QLineEdit*>(text1_)}) {
        // The debt fields are not connected here: their text only counts once Add or Update writes
        // it into the table.
        connect(listField, &QLineEdit::textEdited, this, [this] { dataChanged_ = true; });
    }
    comboComp_->installEventFilter(this);
    // Both filters serve the keys handled in eventFilter: Enter on the combo box, and Enter, F2
    // and Delete on the table.
    debtListView_->installEventFilter(this);

    connect(cmdEnter_, &QPushButton::clicked, this, [this] { cmdEnter_Click(); });
    connect(cmdClear_, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdDelete_, &QPushButton::clicked, this, [this] { DeleteSelectedDebt(); });
    connect(cmdView_, &QPushButton::clicked, this, [this] { cmdView_Click(); });
    connect(cmdPlan_, &QPushButton::clicked, this, [this] { cmdPlan_Click(); });
    connect(debtListView_.get(), &GridView::gridClicked, this, [this] { vsDebtList_Click(); });
    connect(debtListView_.get(), &GridView::gridDoubleClicked, this, [this] { vsDebtList_DblClick(); });
    connect(debtListView_.get(), &GridView::gridMouseDown, this,
            [this](Qt::MouseButton pressed, Qt::KeyboardModifiers shift, QPoint position) {
                vsDebtList_MouseDown(pressed, shift, position);
            });
}

void frmDebReduction::BuildMenus() {
    const auto entry = [this](QMenu* menu, const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    // The desktop's standard keys; Alt and a menu's underlined letter open it.
    QMenu* mnuFile = menuBar()->addMenu(QCoreApplication::translate("frmDebReduction", "&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuNew_ = entry(mnuFile, "mnuNew", QCoreApplication::translate("frmDebReduction", "&New"));
    mnuNew_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuOpen_ = entry(mnuFile, "mnuOpen", QCoreApplication::translate("frmDebReduction", "&Open"));
    mnuOpen_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFile->addSeparator();
    mnuSave_ = entry(mnuFile, "mnuSave", QCoreApplication::translate("frmDebReduction", "&Save"));
    mnuSave_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuSaveAs_ = entry(mnuFile, "mnuSaveAs", QCoreApplication::translate("frmDebReduction", "Save &As"));
    mnuSaveAs_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    mnuFile->addSeparator();
    mnuExport_ = entry(mnuFile, "mnuExport", QCoreApplication::translate("frmDebReduction", "&Export"));
    mnuFile->addSeparator();
    mnuPrint_ = entry(mnuFile, "mnuPrint", QCoreApplication::translate("frmDebReduction", "&Print"));
    mnuPrint_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuPrintPreview_ =
        entry(mnuFile, "mnuPrintPreview", QCoreApplication::translate("frmDebReduction", "Print Pre&view"));
    mnuFile->addSeparator();
    mnuExit_ = entry(mnuFile, "mnuExit", QCoreApplication::translate("frmDebReduction", "E&xit"));
    // The desktop's Quit key; Ctrl+X is everybody's Cut and must never end the program.
    mnuExit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* mnuEdit = menuBar()->addMenu(QCoreApplication::translate("frmDebReduction", "&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuCopy_ = entry(mnuEdit, "mnuCopy", QCoreApplication::translate("frmDebReduction", "&Copy"));
    mnuEdit->addSeparator();
    mnuCut_ = entry(mnuEdit, "mnuCut", QCoreApplication::translate("frmDebReduction", "Cu&t"));
    // A text box takes Ctrl+X itself and cuts its selection; elsewhere the key runs this entry.
    mnuCut_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    mnuEdit->addSeparator();
    mnuEditDel_ = entry(mnuEdit, "mnuEditDel", QCoreApplication::translate("frmDebReduction", "&Delete"));
    mnuEdit->addSeparator();
    mnuPaste_ = entry(mnuEdit, "mnuPaste", QCoreApplication::translate("frmDebReduction", "&Paste"));

    QMenu* mnuCalculate = menuBar()->addMenu(QCoreApplication::translate("frmDebReduction", "&Calculate"));
    mnuCalculate->setObjectName(QStringLiteral("mnuCalculate"));
    mnuResults_ =
        entry(mnuCalculate, "mnuResults", QCoreApplication::translate("frmDebReduction", "&Results"));
    mnuPlan_ =
        entry(mnuCalculate, "mnuPlan", QCoreApplication::translate("frmDebReduction", "&Debt-Free Plan"));
    mnuPlan_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(mnuResults_, &QAction::triggered, this, [this] { cmdView_Click(); });
    connect(mnuPlan_, &QAction::triggered, this, [this] { cmdPlan_Click(); });

    QMenu* mnuHelp = menuBar()->addMenu(QCoreApplication::translate("frmDebReduction", "&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuAbout_ = entry(mnuHelp, "mnuAbout", QCoreApplication::translate("frmDebReduction", "&About"));
    mnuHelp->addSeparator();
    mnuHelpContents_ =
        entry(mnuHelp, "mnuHelpContents", QCoreApplication::translate("frmDebReduction", "&Contents"));
    mnuHelpContents_->setShortcut(QKeySequence(Qt::Key_F1));

    // The table's popup menu; its two blank entries only frame "Delete Row".
    sysmenu_ = new QMenu(this);
    sysmenu_->setObjectName(QStringLiteral("sysmenu"));
    // The entries have empty captions and no connected slot.
    entry(sysmenu_, "mnuBlank1", QString());
    mnuDelete_ = entry(sysmenu_, "mnuDelete", QCoreApplication::translate("frmDebReduction", "&Delete Row"));
    entry(sysmenu_, "mnuBlank2", QString());

    connect(mnuExit_, &QAction::triggered, this, [this] { mnuExit_Click(); });
    // focusWidget() is read when the entry is triggered, so Copy, Cut and Paste act on whichever
    // control has the focus then.
    connect(mnuCopy_, &QAction::triggered, this, [this] { EditCopy(focusWidget()); });
    connect(mnuCut_, &QAction::triggered, this, [this] { EditCut(focusWidget()); });
    connect(mnuPaste_, &QAction::triggered, this, [this] { EditPaste(focusWidget()); });
    connect(mnuEditDel_, &QAction::triggered, this, [this] { DeleteSelectedDebt(); });
    connect(mnuDelete_, &QAction::triggered, this, [this] { DeleteSelectedDebt(); });
    connect(mnuPrint_, &QAction::triggered, this,
            [this] { PrintCommand(this, services_.dialogs).PrintDebtList(debtList_, Text5_->text()); });
    connect(mnuPrintPreview_, &QAction::triggered, this, [this] {
        PrintCommand(this, services_.dialogs).Preview(debtList_, PrintJob::DebtList(Text5_->text()));
    });
    // The About dialog lives on the stack and is destroyed when its modal exec returns.
    connect(mnuAbout_, &QAction::triggered, this, [this] { frmAbout(this).exec(); });
    connect(mnuHelpContents_, &QAction::triggered, this,
            [this] { HelpCommand::ShowHelp(this, services_.dialogs, HelpSection::DebtList); });
}

void frmDebReduction::SetTabOrder() {
    const QList<QWidget*> order{creditorBox_, Text3_,    paymentBox_,        Text7_,     comboComp_,
                                Text5_,       text1_,    cmdEnter_,          cmdDelete_, cmdView_,
                                cmdPlan_,     cmdClear_, debtListView_.get()};
    // Each control is chained to the one before it, from the creditor name to the table.
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

// The start-up of the window: caption, the empty table, the lists and the hidden amount.
void frmDebReduction::Load() {
    setWindowTitle(QStringLiteral("Paylode"));
    ResetDebtList();
    // The percent list's index equals its percent, from 0 to 99; index −1 means nothing chosen.
    for (int percent = 0; percent < 100; ++percent) {
        comboPctPmt_->addItem(QString::number(percent));
    }
    comboPctPmt_->setCurrentIndex(-1);
    // Each choice shows the user's language and holds the text the debt list and the list file keep.
    for (const Compounding compounding : {Compounding::Daily, Compounding::Monthly}) {
        const std::string_view kept = CompoundingText(compounding);
        // The shown text is the translated label and the item data the kept text;
        // vsDebtList_DblClick finds an item by that data.
        comboComp_->addItem(QString::fromStdString(CompoundingLabel(compounding)),
                            QString::fromUtf8(kept.data(), static_cast<qsizetype>(kept.size())));
    }
    // Daily is added first, so index 0 makes it the default.
    comboComp_->setCurrentIndex(0);
    txtAddPmt_->setText(QStringLiteral("0"));
    SetDebtCommandsEnabled(false);
    // Filling the controls at start-up is no change of the list.
    dataChanged_ = false;
}

void frmDebReduction::ResetDebtList() {
    paylode::ResetDebtList(debtList_);
}

void frmDebReduction::StartNewList() {
    // The compound period and percent choices are left as they were; only fields, table, name,
    // income, what-ifs, log and the hidden amount are reset.
    ClearDebtFields();
    SetEntryMode(false);
    ResetDebtList();
    Text5_->clear();
    text1_->clear();
    whatIfs_ = PlanWhatIfs{};
    log_ = DebtLog{};
    txtAddPmt_->setText(QStringLiteral("0"));
    SetDebtCommandsEnabled(false);
    setWindowTitle(QStringLiteral("Paylode"));
    dataChanged_ = false;
}

int frmDebReduction::DebtCount() const {
    // Row 0 is the header, so 4 rows hold 3 debts; a table with no rows gives 0, not −1.
    return std::max(0, debtList_.Rows() - 1);
}

bool frmDebReduction::InUpdateMode() const {
    // Update mode has no flag of its own: it is whatever the Add/Update caption says.
    return cmdEnter_->text() == UpdateText();
}

void frmDebReduction::SetEntryMode(bool update) {
    cmdEnter_->setText(update ? UpdateText() : AddText());
    cmdClear_->setText(update ? CancelText() : ClearText());
}

void frmDebReduction::SetDebtCommandsEnabled(bool enabled) {
    cmdView_->setEnabled(enabled);
    cmdPlan_->setEnabled(enabled);
    mnuResults_->setEnabled(enabled);
    mnuPlan_->setEnabled(enabled);
    cmdDelete_->setEnabled(enabled);
    sysmenu_->setEnabled(enabled);
    mnuEditDel_->setEnabled(enabled);
}

void frmDebReduction::EnableDebtCommands() {
    SetDebtCommandsEnabled(true);
}

void frmDebReduction::ClearDebtFields() {
    creditorBox_->clear();
    Text3_->clear();
    paymentBox_->clear();
    Text7_->clear();
}

// The number is part of the identity, and NextEntryNumber keeps numbers unique, so normally one
// row matches.
std::vector<std::string> frmDebReduction::DebtIdentity(int row) const {
    // The additional amount is left out: a recalculation rewrites it in every row.
    std::vector<std::string> identity;
    for (int col : {DebtListColumns::Number, DebtListColumns::Creditor, DebtListColumns::Principal,
                    DebtListColumns::Rate, DebtListColumns::Payment, DebtListColumns::Compounding}) {
        identity.push_back(debtList_.TextMatrix(row, col));
    }
    return identity;
}

void frmDebReduction::OnTableReset() {
    if (!InUpdateMode()) {
        return;
    }
    // The common case: the loaded debt is still in the same row.
    if (UpdateRow < debtList_.Rows() && DebtIdentity(UpdateRow) == loadedDebt_) {
        return;
    }
    // After a sort the debt is looked up anew and UpdateRow follows it.
    for (int row = 1; row < debtList_.Rows(); ++row) {
        if (DebtIdentity(row) == loadedDebt_) {
            UpdateRow = row;
            return;
        }
    }
    // The loaded debt is no longer in the table, so update mode ends and its fields are cleared.
    EndUpdateMode();
}

void frmDebReduction::EndUpdateMode() {
    if (InUpdateMode()) {
        ClearDebtFields();
        SetEntryMode(false);
    }
}

// One more than the highest number so far, so that numbers stay unique after deletions.
void frmDebReduction::AddDebts(const std::vector<DebtRowTexts>& debts) {
    // An empty batch changes nothing, not even dataChanged_.
    if (debts.empty()) {
        return;
    }
    for (const DebtRowTexts& debt : debts) {
        // Asked before each append: with 3 as the highest number, two debts get 4 and 5.
        const int number = NextEntryNumber();
        AppendDebtRow(debtList_, debt);
        debtList_.SetTextMatrix(debtList_.Rows() - 1, DebtListColumns::Number, std::to_string(number));
    }
    SetDebtCommandsEnabled(true);
    dataChanged_ = true;
}

int frmDebReduction::NextEntryNumber() const {
    double highest = 0;
    for (int row = 1; row < debtList_.Rows(); ++row) {
        // The highest number is taken from the leading number of each Number cell, as a double.
        highest = std::max(highest, LeadingNumber(debtList_.TextMatrix(row, DebtListColumns::Number)));
    }
    return static_cast<int>(highest) + 1;
}

MessageAnswer frmDebReduction::Show(const QString& text, MessageIcon icon, MessageButtons buttons) {
    return services_.dialogs.Message(this, text, icon, buttons);
}

void frmDebReduction::cmdEnter_Click() {
    DebtFields fields;
    // The income is checked as well, so an error can point to the income field.
    fields.income = Typed(text1_->text());
    fields.creditor = creditorBox_->text().toStdString();
    fields.principal = Typed(Text3_->text());
    fields.payment = Typed(paymentBox_->text());
    fields.rate = Typed(Text7_->text());
    fields.additional = Typed(txtAddPmt_->text());
    // The kept compounding text from the item data, not the translated label.
    fields.compounding = comboComp_->currentData().toString().toStdString();

    const ResultOf<DebtRowTexts, DebtFieldError> check = MakeDebtRowTexts(fields);
    if (check.Failed()) {
        Show(QString::fromStdString(check.Error().message), MessageIcon::Critical);
        // Each DebtField has its case, so the rate field stays only as the starting value.
        QWidget* field = Text7_;
        switch (check.Error().field) {
            case DebtField::Income:
                field = text1_;
                break;
            case DebtField::Creditor:
                field = creditorBox_;
                break;
            case DebtField::Principal:
                field = Text3_;
                break;
            case DebtField::Payment:
                field = paymentBox_;
                break;
            case DebtField::Rate:
                field = Text7_;
                break;
            case DebtField::Compounding:
                field = comboComp_;
                break;
        }
        field->setFocus();
        // Only text fields get their text selected; the combo box is just focused.
        if (auto* text = qobject_cast<QLineEdit*>(field)) {
            text->selectAll();
        }
        return;
    }

    if (!InUpdateMode()) {
        // The debt limit applies to adding only; an update replaces an existing row.
        if (DebtCount() >= MaxDebts) {
            Show(QString::fromStdString(DebtLimitMessage()), MessageIcon::Information);
        } else {
            const int number = NextEntryNumber();
            AppendDebtRow(debtList_, check.Value());
            debtList_.SetTextMatrix(debtList_.Rows() - 1, DebtListColumns::Number, std::to_string(number));
        }
    } else {
        // UpdateRow has been kept on the loaded debt by OnTableReset through any rebuild since the
        // double-click.
        WriteDebtRow(debtList_, UpdateRow, check.Value());
        SetEntryMode(false);
        Show(QCoreApplication::translate("frmDebReduction",
                                         "Display Update successful! - Click Save to Save Changes"),
             MessageIcon::Information);
    }

    SetDebtCommandsEnabled(true);
    dataChanged_ = true;
    ClearDebtFields();
    creditorBox_->setFocus();
}

void frmDebReduction::vsDebtList_DblClick() {
    // The header row and a row outside the table load nothing.
    const int row = debtList_.Row();
    if (row <= 0 || row >= debtList_.Rows()) {
        return;
    }
    SetEntryMode(true);
    UpdateRow = row;
    // Kept so that OnTableReset can find this debt again after a rebuild.
    loadedDebt_ = DebtIdentity(row);
    creditorBox_->setText(QString::fromStdString(debtList_.TextMatrix(row, DebtListColumns::Creditor)));
    // Amounts come back with two decimals, the rate below with four.
    Text3_->setText(EditText(debtList_.TextMatrix(row, DebtListColumns::Principal), "########0.00"));
    paymentBox_->setText(EditText(debtList_.TextMatrix(row, DebtListColumns::Payment), "########0.00"));
    // A rate of 1 % or less keeps its percent sign, so that Update reads it back as it was typed.
    const std::string& rate = debtList_.TextMatrix(row, DebtListColumns::Rate);
    Text7_->setText(EditText(rate, "########0.0000") +
                    (RateOfCell(rate).NeedsPercentSign() ? QStringLiteral("%") : QString()));
    txtAddPmt_->setText(
        EditText(debtList_.TextMatrix(row, DebtListColumns::AdditionalAmount), "########0.00"));
    // The match is exact on the kept text in the item data; text that matches no item leaves the
    // combo box's choice as it was.
    const int item =
        comboComp_->findData(QString::fromStdString(debtList_.TextMatrix(row, DebtListColumns::Compounding)),
                             Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (item >= 0) {
        comboComp_->setCurrentIndex(item);
    }
}

void frmDebReduction::cmdClear_Click() {
    // Cancel only empties the fields; the table stays as it is.
    if (cmdClear_->text() == CancelText()) {
        ClearDebtFields();
    } else {
        const MessageAnswer answer =
            Show(QCoreApplication::translate("frmDebReduction",
                                             " This will clear all payment info, do you want to continue? "),
                 MessageIcon::Question, MessageButtons::YesNo);
        // Any answer other than No clears the table.
        if (answer != MessageAnswer::No) {
            ClearDebtFields();
            ResetDebtList();
            // The promotional rates, terms and the person's order go with their debts; the one-off
            // payments, budget changes and the month to be debt-free by belong to the list, like its
            // name and income.
            whatIfs_.promos.clear();
            whatIfs_.terms.clear();
            whatIfs_.settings.customOrder.clear();
            dataChanged_ = true;
        }
    }
    // Either way the buttons end in Add/Clear mode.
    SetEntryMode(false);
}

void frmDebReduction::DeleteSelectedDebt() {
    // An empty table is ignored without a message.
    if (DebtCount() == 0) {
        return;
    }
    const int row = debtList_.Row();
    if (row <= 0 || row >= debtList_.Rows()) {
        Show(QCoreApplication::translate("frmDebReduction", "Select a row first by clicking on it"),
             MessageIcon::Information);
        return;
    }
    const QString question =
        QCoreApplication::translate("frmDebReduction", " Are you sure you want to delete %1?")
            .arg(QString::fromStdString(debtList_.TextMatrix(row, DebtListColumns::Creditor)));
    // Only an explicit No keeps the row.
    if (Show(question, MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::No) {
        return;
    }
    // The remaining rows keep their numbers; NextEntryNumber goes on from the highest left.
    debtList_.RemoveItem(row);
    // The debt loaded for update may be the one gone.
    EndUpdateMode();
    // A later debt may be given the number again: it does not inherit the promotional rate or terms.
    ForgetTermsOfMissingDebts(debtList_, whatIfs_);
    if (DebtCount() == 0) {
        SetDebtCommandsEnabled(false);
    }
    dataChanged_ = true;
}

void frmDebReduction::vsDebtList_Click() {
    // A click enables the debt commands only when the table holds at least one debt.
    if (DebtCount() >= 1) {
        SetDebtCommandsEnabled(true);
    }
}

void frmDebReduction::vsDebtList_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint position) {
    // Only the right button on a table with debts; anything else is ignored silently.
    if (button != Qt::RightButton || DebtCount() == 0) {
        return;
    }
    const int row = debtList_.Row();
    if (row > 0 && row < debtList_.Rows()) {
        // The click position is in the view's coordinates and is mapped to the screen for the
        // popup.
        sysmenu_->popup(debtListView_->mapToGlobal(position));
    } else {
        Show(QCoreApplication::translate("frmDebReduction", "Select a row first by clicking on it"),
             MessageIcon::Information);
    }
}

void frmDebReduction::cmdView_Click() {
    // The results window starts from the list name, the income and the percent list's index.
    DebtCalcSetup setup{debtList_,      services_.engine, services_.dialogs,
                        Text5_->text(), text1_->text(),   comboPctPmt_->currentIndex()};
    // Without list file commands, the results window gets no saved options and cannot save them.
    if (ListFileCommands* files = ListFileCommands::Of(*this)) {
        setup.listFileCurrent = !files->CurrentListFile().isEmpty();
        setup.readSavedOptions = [files] { return files->ReadOptions(); };
        // On success the saved file's name is returned; a failed save returns nullopt.
        setup.saveOptions = [files](const SavedOptions& options) -> std::optional<QString> {
            if (!files->SaveOptions(options)) {
                return std::nullopt;
            }
            return QFileInfo(files->CurrentListFile()).fileName();
        };
    }
    // The results window gets copies and reports its changes through SetWhatIfs and SetLog.
    setup.whatIfs = whatIfs_;
    setup.keepWhatIfs = [this](const PlanWhatIfs& whatIfs) { SetWhatIfs(whatIfs); };
    setup.log = log_;
    setup.keepLog = [this](const DebtLog& log) { SetLog(log); };
    frmDebtCalc results(std::move(setup), this);
    // exec is modal, so this and files stay valid for as long as the setup's lambdas can be
    // called.
    results.exec();
}

// The plan starts from the list's own plan amount, or else from the additional amount the results
// window would open with: the list file's saved options, or else the amount of the debts.
void frmDebReduction::cmdPlan_Click() {
    std::optional<double> extra;
    // A list with its own plan amount leaves extra empty, which also skips the saved options
    // below.
    if (!whatIfs_.settings.extra) {
        extra = MoneyAmount(Typed(txtAddPmt_->text()));
    }
    if (ListFileCommands* files = ListFileCommands::Of(*this); files != nullptr && extra) {
        if (const std::optional<SavedOptions> saved = files->ReadOptions()) {
            // Saved options replace the hidden amount; the income is passed along with them.
            extra = OptionsFile::AdditionalAmount(OptionsFile::Interpret(*saved),
                                                  MoneyAmount(Typed(text1_->text())));
        }
    }
    OpenDebtFreePlan(this, services_.dialogs,
                     PlanWindowRequest{debtList_, extra, Text5_->text(), whatIfs_,
                                       [this](const PlanWhatIfs& whatIfs) { SetWhatIfs(whatIfs); }, log_,
                                       [this](const DebtLog& log) { SetLog(log); }});
}

void frmDebReduction::SetWhatIfs(PlanWhatIfs whatIfs) {
    // Only a real difference marks the list changed and emits the signal, so getting the same
    // what-ifs back writes nothing.
    if (whatIfs != whatIfs_) {
        whatIfs_ = std::move(whatIfs);
        dataChanged_ = true;
        // RecoveryCommand writes its copy on this signal straight away.
        emit WhatIfsChanged();
    }
}

// The plan followed and its journal belong to the list: a change is a change of the list.
void frmDebReduction::SetLog(DebtLog log) {
    // No signal here: a changed log reaches the recovery copy at the next timer tick or the next
    // what-ifs change.
    if (log != log_) {
        log_ = std::move(log);
        dataChanged_ = true;
    }
}

void frmDebReduction::Label9_Click() {
    Show(HelpText({QCoreApplication::translate(
                       "frmDebReduction",
                       "Name is optional.  It can be your name, the name of a client or any name that "
                       "identifies the list of creditors and debts"),
                   QCoreApplication::translate(
                       "frmDebReduction",
                       "Monthly Income is only required if you want to add a percentage of income to "
                       "the payment amounts on the next screen.")}),
         MessageIcon::None);
}

void frmDebReduction::ShowRolloverHelp() {
    // Shown when Label10_, the compound period caption, is clicked.
    Show(HelpText({QCoreApplication::translate(
                       "frmDebReduction",
                       "With the rollover option, you apply the monthly payment of the previously paid "
                       "debts to subsequent debt."),
                   QCoreApplication::translate(
                       "frmDebReduction",
                       "If the monthly payment was $10.00 for a previous debt, you would then add $10.00 "
                       "to the payment of the next debt to be paid.  "),
                   QCoreApplication::translate("frmDebReduction", "Also known as the 'Snowball' method. ")}),
         MessageIcon::None);
}

void frmDebReduction::mnuExit_Click() {
    // The exit handler goes first when one is set; otherwise close() runs through closeEvent.
    if (exitProgram_) {
        exitProgram_();
    } else {
        close();
    }
}

void frmDebReduction::closeEvent(QCloseEvent* event) {
    // The handler returns false to keep the window open; with no handler the close is always
    // accepted.
    if (queryUnload_ && !queryUnload_()) {
        event->ignore();
        return;
    }
    event->accept();
}

bool frmDebReduction::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonRelease:
            // A left-button release on either label shows its help and is consumed.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                if (watched == Label9_) {
                    Label9_Click();
                    return true;
                }
                if (watched == Label10_) {
                    ShowRolloverHelp();
                    return true;
                }
            }
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
            // The combo box has no returnPressed, so Enter there presses Add or Update here.
            if (watched == comboComp_ && enter) {
                cmdEnter_->click();
                return true;
            }
            // The keyboard's way to what the mouse does on a row: load it for update, or delete it.
            if (watched == debtListView_.get() && (enter || key == Qt::Key_F2)) {
                // vsDebtList_DblClick itself ignores the header row and rows outside the table.
                vsDebtList_DblClick();
                return true;
            }
            if (watched == debtListView_.get() && key == Qt::Key_Delete) {
                DeleteSelectedDebt();
                return true;
            }
            break;
        }
        default:
            break;
    }
    // Everything not handled above passes on to the base filter.
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace paylode
