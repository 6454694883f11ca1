#include "frmDebtCalc.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <algorithm>
#include <span>

#include "CurrentMonth.h"
#include "ExportCommand.h"
#include "HelpCommand.h"
#include "PlanCommand.h"
#include "PrintCommand.h"
#include "ResizeAnchors.h"
#include "ScreenFit.h"
#include "engine/DebtListLayout.h"
#include "engine/PayoffEngine.h"
#include "frmPmtSched.h"
#include "platform/NumberFormat.h"
#include "platform/TextTranslation.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "platform/qt/QtNumberLocale.h"
#include "platform/qt/ThemeColors.h"
#include "presenters/ResultsTable.h"
#include "windows/AccessibleNames.h"
#include "windows/WindowLayout.h"

namespace paylode {

namespace {

constexpr double kResultsFontPoints = 9.75;
constexpr int kPercentItems = 100;
constexpr int kSummaryHiddenCols[] = {3, 4, 6, 7};
constexpr int kFirstDetailCol = 3;
constexpr int kFrozenCols = 3;
constexpr int kLastDetailCol = 10;
constexpr int kCalcWidth = 1695;  // twips, of "Re Calculate Results"
// The payoff buttons: one per order, then "Find The Best Option" a little apart (twips).
constexpr int kFirstPayoffButtonY = 360;
constexpr int kPayoffButtonSpacing = 360;
constexpr int kFindBestGap = 120;

QString ViewDetailsText() {
    return QCoreApplication::translate("frmDebtCalc", "View &Details");
}
QString ViewSummaryText() {
    return QCoreApplication::translate("frmDebtCalc", "View Su&mmary");
}
QString StaleNoteText() {
    return QCoreApplication::translate("frmDebtCalc",
                                       "The options have changed: the table shows the last calculation.");
}

QString IncomeMessageText() {
    return QCoreApplication::translate(
        "frmDebtCalc",
        "Monthly income must be greater than 0 to use the percentage method. Go back and enter it  OR just "
        "enter a dollar amt in the box below. ");
}
const QString kLineBreaks = QStringLiteral("\r\n\r\n");

// The letter that chooses a payoff order with Alt, distinct from the window's other mnemonics.
QChar MnemonicOf(PayoffOrder order) {
    switch (order) {
        case PayoffOrder::HighestRate:
            return u'I';
        case PayoffOrder::LowestBalance:
            return u'w';
        case PayoffOrder::Entry:
            return u'r';
        case PayoffOrder::HighestInterest:  // the plan's orders, no option of this window
        case PayoffOrder::CashFlow:
        case PayoffOrder::Custom:
        case PayoffOrder::Minimums:
            break;
    }
    return QChar();
}

// The caption with its mnemonic mark before the first `letter` (none when it has no such letter).
QString WithMnemonic(QString caption, QChar letter) {
    const qsizetype at = caption.indexOf(letter);
    if (at >= 0) {
        caption.insert(at, u'&');
    }
    return caption;
}

// A label that reads as a link: coloured, underlined, with a pointing hand.
void StyleAsLink(QLabel* label, QColor ThemeColors::*colour) {
    FitTextColour(label, colour);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    label->setCursor(Qt::PointingHandCursor);
}

// The id of the payoff button of a choice: the buttons of the orders come in the orders' order,
// then "Find The Best Option".
int PayoffButtonId(PayoffChoice choice) {
    const std::span<const PayoffOrderInfo> orders = PayoffOrders();
    for (std::size_t i = 0; i < orders.size(); ++i) {
        if (choice == orders[i].order) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(orders.size());
}

QRadioButton* MakeOption(QGroupBox* frame, QButtonGroup* group, const char* name, int index,
                         const QString& caption, int y) {
    auto* button = new QRadioButton(caption, frame);
    button->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index));
    group->addButton(button, index);
    PlaceInTwips(button, 240, y, frame->width() * kTwipsPerInch / frame->logicalDpiX() - 360, 255);
    return button;
}

// Widens `frame` so that each of its options shows its whole caption in this font, taking the room
// from `neighbour` at its right, whose right edge stays where it is.
void WidenToCaptions(QGroupBox* frame, QGroupBox* neighbour) {
    int excess = 0;
    for (const QRadioButton* option : frame->findChildren<QRadioButton*>()) {
        excess = std::max(excess, option->sizeHint().width() - option->width());
    }
    if (excess == 0) {
        return;
    }
    for (QRadioButton* option : frame->findChildren<QRadioButton*>()) {
        option->resize(option->width() + excess, option->height());
    }
    frame->resize(frame->width() + excess, frame->height());
    neighbour->setGeometry(neighbour->x() + excess, neighbour->y(), neighbour->width() - excess,
                           neighbour->height());
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int x, int y, int width) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    PlaceInTwips(button, x, y, width, 255);
    // A caption wider than its place in this font takes the room it needs at its right.
    button->resize(std::max(button->width(), button->sizeHint().width()), button->height());
    return button;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int x, int y, int width,
                  int height) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    PlaceInTwips(label, x, y, width, height);
    return label;
}

QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption, int x, int y, int width,
                     int height) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QLatin1String(name));
    PlaceInTwips(frame, x, y, width, height);
    return frame;
}

}  // namespace

frmDebtCalc::frmDebtCalc(DebtCalcSetup setup, QWidget* parent) : QDialog(parent), setup_(std::move(setup)) {
    setObjectName(QStringLiteral("frmDebtCalc"));
    setWindowTitle(QCoreApplication::translate("frmDebtCalc", "Debt Reduction Options and Results"));
    MakeResizableDialog(this);
    BuildControls();
    Load();
    NameForScreenReaders(this);
}

frmDebtCalc::~frmDebtCalc() = default;

void frmDebtCalc::BuildControls() {
    SetSizeInTwips(this, 20085, 11475);
    UseFormFont(this);

    Frame2_ = MakeFrame(this, "Frame2", QCoreApplication::translate("frmDebtCalc", "Debt Reduction Options"),
                        120, 240, 19935, 11175);

    Frame3_ =
        MakeFrame(Frame2_, "Frame3", QCoreApplication::translate("frmDebtCalc", "Debt Reduction Options:"),
                  360, 600, 3015, 2055);
    optDebt_ = new QButtonGroup(this);
    int y = kFirstPayoffButtonY;
    for (const PayoffOrderInfo& order : PayoffOrders()) {
        MakeOption(Frame3_, optDebt_, "optDebt", PayoffButtonId(order.order),
                   WithMnemonic(QString::fromStdString(TrText("PayoffOrder", order.choiceCaption)),
                                MnemonicOf(order.order)),
                   y);
        y += kPayoffButtonSpacing;
    }
    MakeOption(Frame3_, optDebt_, "optDebt", PayoffButtonId(kFindBestOption),
               QCoreApplication::translate("frmDebtCalc", "&Find The Best Option"), y + kFindBestGap);
    optDebt_->button(PayoffButtonId(PayoffOrder::HighestRate))->setChecked(true);

    Frame4_ = MakeFrame(Frame2_, "Frame4",
                        QCoreApplication::translate("frmDebtCalc", "Accelerated Payoff Options:"), 3480, 600,
                        5415, 1215);
    optaccel_ = new QButtonGroup(this);
    rollover_ = MakeOption(Frame4_, optaccel_, "optaccel", 0,
                           QCoreApplication::translate("frmDebtCalc", "R&ollover Method"), 360);
    rollover_->setChecked(true);
    rollover_->setFixedWidth(rollover_->sizeHint().width());
    MakeOption(Frame4_, optaccel_, "optaccel", 1,
               QCoreApplication::translate("frmDebtCalc", "I don't want to acce&lerate payments"), 720);
    Label10_ = MakeLabel(Frame4_, "Label10", QCoreApplication::translate("frmDebtCalc", "What is this?"),
                         2040, 360, 1200, 255);
    // "Calculate in order that I enter " is wider than its frame in some fonts.
    WidenToCaptions(Frame3_, Frame4_);
    StyleAsLink(Label10_, &ThemeColors::darkLink);
    Label10_->installEventFilter(this);

    frameAccel_ = MakeFrame(Frame2_, "frameAccel",
                            QCoreApplication::translate("frmDebtCalc", " Additional Payment Amount "), 9240,
                            720, 4095, 1935);
    MakeLabel(frameAccel_, "Label5", QCoreApplication::translate("frmDebtCalc", " Add an Additional"), 120,
              480, 1440, 315);
    comboPctPmt2_ = new QComboBox(frameAccel_);
    comboPctPmt2_->setObjectName(QStringLiteral("comboPctPmt2"));
    comboPctPmt2_->setEditable(false);
    PlaceInTwips(comboPctPmt2_, 1560, 480, 735, 315);
    connect(comboPctPmt2_, &QComboBox::activated, this, &frmDebtCalc::comboPctPmt2_Click);
    MakeLabel(frameAccel_, "Label8",
              QCoreApplication::translate("frmDebtCalc", "% of My Income To Each Payment"), 2400, 360, 1575,
              555);
    MakeLabel(frameAccel_, "Label11",
              QCoreApplication::translate("frmDebtCalc", "Additional Amount Applied to Payment "), 240, 960,
              1560, 600);
    txtAddPmt2_ = new QLineEdit(frameAccel_);
    txtAddPmt2_->setObjectName(QStringLiteral("txtAddPmt2"));
    PlaceInTwips(txtAddPmt2_, 1800, 960, 1815, 285);
    Label12_ = MakeLabel(frameAccel_, "Label12", QCoreApplication::translate("frmDebtCalc", "What is this?"),
                         2640, 1560, 1200, 255);
    StyleAsLink(Label12_, &ThemeColors::link);
    Label12_->installEventFilter(this);

    cmdCalc_ =
        MakeButton(Frame2_, "cmdCalc", QCoreApplication::translate("frmDebtCalc", "Re &Calculate Results"),
                   13920, 1080, kCalcWidth);
    connect(cmdCalc_, &QPushButton::clicked, this, &frmDebtCalc::cmdCalc_Click);
    // Enter in the amount box recalculates, as the button does.
    connect(txtAddPmt2_, &QLineEdit::returnPressed, cmdCalc_, &QPushButton::click);
    lblStale_ = MakeLabel(Frame2_, "lblStale", StaleNoteText(), 15960, 960, 3840, 480);
    FitStyleSheet(lblStale_, QStringLiteral("QLabel { color: %1; }"), &ThemeColors::warning);
    lblStale_->setVisible(false);
    // Where "Save Options" says it saved them; gone at the next change.
    lblSaved_ = MakeLabel(Frame2_, "lblSaved", QString(), 17460, 1500, 2400, 480);
    lblSaved_->setVisible(false);
    cmdExport_ = MakeButton(Frame2_, "cndExport",
                            QCoreApplication::translate("frmDebtCalc", "&Export results"), 13920, 1560, 1695);
    connect(cmdExport_, &QPushButton::clicked, this, &frmDebtCalc::cmdExport_Click);
    cmdPrint_ = MakeButton(Frame2_, "cmdPrint", QCoreApplication::translate("frmDebtCalc", "&Print Results"),
                           15960, 1560, 1335);
    connect(cmdPrint_, &QPushButton::clicked, this, &frmDebtCalc::cmdPrint_Click);
    cmdSaveOpt_ = MakeButton(Frame2_, "cmdSaveOpt",
                             QCoreApplication::translate("frmDebtCalc", "&Save Options"), 13920, 2040, 1695);
    connect(cmdSaveOpt_, &QPushButton::clicked, this, &frmDebtCalc::cmdSaveOpt_Click);
    cmdHelp_ = MakeButton(Frame2_, "cmdHelp", QCoreApplication::translate("frmDebtCalc", "&Help"), 15960,
                          2040, 1335);
    connect(cmdHelp_, &QPushButton::clicked, this, &frmDebtCalc::cmdHelp_Click);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            &frmDebtCalc::cmdHelp_Click);
    cmdViewDtls_ = MakeButton(Frame2_, "cmdViewDtls", ViewSummaryText(), 13920, 2400, 3375);
    connect(cmdViewDtls_, &QPushButton::clicked, this, &frmDebtCalc::cmdViewDtls_Click);
    cmdSchedule_ =
        MakeButton(Frame2_, "Command1", QCoreApplication::translate("frmDebtCalc", "View Pa&yment Schedule"),
                   17520, 2400, 2055);
    connect(cmdSchedule_, &QPushButton::clicked, this, &frmDebtCalc::cmdSchedule_Click);
    cmdPlan_ = MakeButton(Frame2_, "cmdPlan", QCoreApplication::translate("frmDebtCalc", "Debt-Free Pla&n"),
                          17520, 2040, 2055);
    connect(cmdPlan_, &QPushButton::clicked, this, &frmDebtCalc::cmdPlan_Click);

    Frame6_ =
        MakeFrame(Frame2_, "Frame6", QCoreApplication::translate("frmDebtCalc", "Debt Reduction Results:"),
                  240, 2760, 19575, 8295);
    QFont frameFont = Frame6_->font();
    frameFont.setPointSizeF(kResultsFontPoints);
    Frame6_->setFont(frameFont);
    resultsView_ = std::make_unique<GridView>(resultsTable_, Frame6_);
    UseFormFont(resultsView_.get());  // the table keeps the small font inside the larger frame
    resultsView_->setObjectName(QStringLiteral("vsRecalcDebt"));
    // The option, "#" and "Creditor" stay in view when the figures scroll sideways.
    resultsView_->SetFrozenCols(kFrozenCols);
    PlaceInTwips(resultsView_.get(), 120, 840, 19335, 6615);
    // What the figures assume, above them, with the way to the plan in its last words: one
    // sentence, on a second line where the window is too narrow for it.
    lblAssume_ = MakeLabel(Frame6_, "lblAssume", QString(), 120, 330, 19335, 480);
    UseFormFont(lblAssume_);
    lblAssume_->setTextFormat(Qt::RichText);
    lblAssume_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(lblAssume_, &QLabel::linkActivated, this, [this] { lblAssume_LinkActivated(); });

    Label1_ = MakeLabel(Frame6_, "Label1", QString(), 120, 7560, 18975, 615);
    FitStyleSheet(Label1_, QStringLiteral("QLabel { background-color: %1; color: %2; }"),
                  &ThemeColors::highlightBack, &ThemeColors::highlightText);
    QFont adviceFont = Label1_->font();
    adviceFont.setPointSizeF(kResultsFontPoints);
    adviceFont.setBold(true);
    Label1_->setFont(adviceFont);
    Label1_->setVisible(false);

    // The results table takes the room the window gains or gives up, the advice stays under it.
    auto* anchors = new ResizeAnchors(this);
    anchors->Add(Frame2_, Qt::Horizontal | Qt::Vertical);
    anchors->Add(Frame6_, Qt::Horizontal | Qt::Vertical);
    anchors->Add(resultsView_.get(), Qt::Horizontal | Qt::Vertical);
    anchors->Add(lblAssume_, Qt::Horizontal);
    anchors->Add(Label1_, Qt::Horizontal, Qt::Vertical);
    ScreenFit::Attach(this);
}

void frmDebtCalc::Load() {
    for (int percent = 0; percent < kPercentItems; ++percent) {
        comboPctPmt2_->addItem(QString::number(percent));
    }
    comboPctPmt2_->setCurrentIndex(-1);

    SetResultsTitle();

    if (setup_.listFileCurrent) {
        if (const std::optional<SavedOptions> saved =
                setup_.readSavedOptions ? setup_.readSavedOptions() : std::nullopt) {
            ApplySavedOptions(*saved);
        }
    } else if (setup_.mainPercentIndex >= 0 && setup_.mainPercentIndex < kPercentItems) {
        comboPctPmt2_->setCurrentIndex(setup_.mainPercentIndex);
        comboPctPmt2_Click(setup_.mainPercentIndex);
    }

    Calculate();
    ToggleDetails();

    // From now on any change of an option or of the amount leaves the table behind until the
    // next calculation.
    connect(optDebt_, &QButtonGroup::idClicked, this, [this] { SetStale(true); });
    connect(optaccel_, &QButtonGroup::idClicked, this, [this] { SetStale(true); });
    connect(txtAddPmt2_, &QLineEdit::textChanged, this, [this] { SetStale(true); });
    // A typed amount is the user's choice: the percentage no longer says where it came from.
    connect(txtAddPmt2_, &QLineEdit::textEdited, this, [this] { comboPctPmt2_->setCurrentIndex(-1); });
}

void frmDebtCalc::SetStale(bool stale) {
    QFont emphasis = cmdCalc_->font();
    emphasis.setBold(stale);
    cmdCalc_->setFont(emphasis);
    // The bold caption takes a little more room, up to the note.
    cmdCalc_->resize(std::max(TwipsWide(this, kCalcWidth), cmdCalc_->sizeHint().width()), cmdCalc_->height());
    lblStale_->setVisible(stale);
    if (stale) {
        lblSaved_->setVisible(false);
    }
}

bool frmDebtCalc::IsStale() const {
    return !lblStale_->isHidden();
}

void frmDebtCalc::SetResultsTitle() {
    const QString& name = setup_.listName;
    const bool blanksOnly = std::all_of(name.begin(), name.end(), [](QChar c) { return c == u' '; });
    if (name.size() > 1 && !blanksOnly) {
        Frame6_->setTitle(QCoreApplication::translate("frmDebtCalc", "Debt Reduction Results for ") + name);
        exportTitle_ = QStringLiteral("Debt Reduction Results for ") + name;
    } else {
        Frame6_->setTitle(QCoreApplication::translate("frmDebtCalc", "Debt Reduction Results:"));
        exportTitle_ = QStringLiteral("Debt Reduction Results:");
    }
    Frame6_->setAccessibleName(AccessibleCaption(Frame6_->title()));
}

// A saved value that names no button or item is passed over; the others still apply.
void frmDebtCalc::ApplySavedOptions(const SavedOptions& saved) {
    const OptionChoices choices = OptionsFile::Interpret(saved);
    txtAddPmt2_->setText(Shown(choices.amountText));
    if (choices.payoff) {
        optDebt_->button(PayoffButtonId(*choices.payoff))->setChecked(true);
    }
    if (QAbstractButton* acceleration = optaccel_->button(choices.accelerationIndex)) {
        acceleration->setChecked(true);
    }
    if (choices.percent > 0 && choices.percent < kPercentItems) {
        comboPctPmt2_->setCurrentIndex(choices.percent);
        comboPctPmt2_Click(choices.percent);
    }
}

PayoffChoice frmDebtCalc::SelectedOption() const {
    const std::span<const PayoffOrderInfo> orders = PayoffOrders();
    const int id = optDebt_->checkedId();
    if (id >= 0 && id < static_cast<int>(orders.size())) {
        return orders[static_cast<std::size_t>(id)].order;
    }
    return kFindBestOption;
}

PayoffChoices frmDebtCalc::Choices() const {
    PayoffChoices choices;
    choices.SelectedOption = SelectedOption();
    choices.RolloverChosen = rollover_->isChecked();
    choices.AdditionalAmount = MoneyAmount(Typed(txtAddPmt2_->text()));
    return choices;
}

// One whole calculation, without a pause: the engine does not yield, and its stop messages are
// shown only once the tables are complete again.
void frmDebtCalc::Calculate() {
    setup_.debtList.BeginUpdate();
    const PayoffChoices choices = Choices();
    const PayoffOutcome& outcome = setup_.engine.Calculate(setup_.debtList, choices);
    setup_.debtList.EndUpdate();
    PresentResults(resultsTable_, outcome);
    if (TextsTranslated()) {
        // The exported file is a format of its own: its texts stay English.
        const EnglishTexts english;
        PresentResults(exportResults_, outcome);
    }
    ShowAdvice(outcome);
    ShowAssumption(choices);
    SetStale(false);
    for (const std::string& message : outcome.StopMessages()) {
        setup_.dialogs.Message(this, QString::fromStdString(message), MessageIcon::Critical,
                               MessageButtons::Ok);
    }
}

// The advice after a comparison; hidden after a single option and after a stop.
void frmDebtCalc::ShowAdvice(const PayoffOutcome& outcome) {
    if (outcome.advice) {
        Label1_->setText(Shown(" " + *outcome.advice));
    }
    Label1_->setVisible(outcome.advice.has_value());
}

int frmDebtCalc::ChosenPercent() const {
    const int index = comboPctPmt2_->currentIndex();
    return index > 0 && !comboPctPmt2_->itemText(index).isEmpty() ? index : 0;
}

void frmDebtCalc::ShowAssumption(const PayoffChoices& choices) {
    const int debts = std::max(0, setup_.debtList.Rows() - 1);
    const QString text =
        Shown(AssumptionText(choices.RolloverChosen, choices.AdditionalAmount, ChosenPercent(), debts))
            .toHtmlEscaped();
    const QString link = QString::fromStdString(PlanLinkText()).toHtmlEscaped();
    lblAssume_->setText(QString(text).replace(link, QStringLiteral("<a href=\"plan\">%1</a>").arg(link)));
    planExtra_ = PlanExtraOf(choices.RolloverChosen, choices.AdditionalAmount, debts);
}

void frmDebtCalc::ToggleDetails() {
    if (cmdViewDtls_->text() == ViewDetailsText()) {
        for (int col = kFirstDetailCol; col <= kLastDetailCol; ++col) {
            resultsTable_.SetColHidden(col, false);
        }
    } else {
        for (int col : kSummaryHiddenCols) {
            resultsTable_.SetColHidden(col, true);
        }
    }
    NameNextView();
}

// The button names the view its click shows: the details while the summary's columns are hidden.
void frmDebtCalc::NameNextView() {
    cmdViewDtls_->setText(resultsTable_.ColHidden(kFirstDetailCol) ? ViewDetailsText() : ViewSummaryText());
}

void frmDebtCalc::comboPctPmt2_Click(int index) {
    if (index < 0) {
        return;
    }
    const QString& incomeText = setup_.incomeText;
    const double income = MoneyAmount(Typed(incomeText));
    if (incomeText.isEmpty() || income <= 0) {
        setup_.dialogs.Message(this, IncomeMessageText(), MessageIcon::Information, MessageButtons::Ok);
        comboPctPmt2_->setItemText(index, QString());
        txtAddPmt2_->setFocus();
        return;
    }
    const QString item = comboPctPmt2_->itemText(index);
    if (item.isEmpty()) {
        // An entry emptied by the income message names no percentage: the amount stays.
        return;
    }
    const double percent = item.toInt();
    txtAddPmt2_->setText(Shown(PlainNumberText(percent / 100 * income)));
}

void frmDebtCalc::cmdCalc_Click() {
    const std::string amount = PlainNumberText(MoneyAmount(Typed(txtAddPmt2_->text())));
    GridTable& debtList = setup_.debtList;
    debtList.BeginUpdate();
    for (int row = 1; row < debtList.Rows(); ++row) {
        debtList.SetTextMatrix(row, DebtListColumns::AdditionalAmount, amount);
    }
    debtList.EndUpdate();
    Calculate();
    NameNextView();
}

void frmDebtCalc::cmdViewDtls_Click() {
    ToggleDetails();
}

YearMonth frmDebtCalc::FirstPaymentMonth() const {
    if (setup_.planFirstMonth) {
        if (const std::optional<YearMonth> planMonth = setup_.planFirstMonth()) {
            return *planMonth;
        }
    }
    if (const std::optional<YearMonth> planMonth = OpenPlanFirstMonth()) {
        return *planMonth;
    }
    return CurrentMonth().Plus(1);
}

void frmDebtCalc::cmdSchedule_Click() {
    frmPmtSched schedule(setup_.engine, SelectedOption(), setup_.listName, setup_.debtList.Rows() - 1,
                         FirstPaymentMonth(), setup_.dialogs, this);
    schedule.exec();
}

// The plan opens beside this window. It takes the amount a recalculation would use (the money the
// amount box starts with) unless the list keeps a plan amount of its own. The what-ifs belong to
// the list: each change goes back to the main window as it is made.
void frmDebtCalc::cmdPlan_Click() {
    OpenDebtFreePlan(this, setup_.dialogs, PlanFromResults(std::nullopt));
}

// The plan with the money a month the table's figures put on top of the minimums.
void frmDebtCalc::lblAssume_LinkActivated() {
    OpenDebtFreePlan(this, setup_.dialogs, PlanFromResults(planExtra_));
}

// The plan of this list: with `extra` when given, else with the list's own plan amount, or the
// amount a recalculation would use (the money the amount box starts with) when it keeps none.
PlanWindowRequest frmDebtCalc::PlanFromResults(std::optional<double> extra) {
    if (!extra && !setup_.whatIfs.settings.extra) {
        extra = MoneyAmount(Typed(txtAddPmt2_->text()));
    }
    return PlanWindowRequest{setup_.debtList,
                             extra,
                             setup_.listName,
                             setup_.whatIfs,
                             [this](const PlanWhatIfs& whatIfs) {
                                 setup_.whatIfs = whatIfs;
                                 if (setup_.keepWhatIfs) {
                                     setup_.keepWhatIfs(whatIfs);
                                 }
                             },
                             setup_.log,
                             [this](const DebtLog& log) {
                                 setup_.log = log;
                                 if (setup_.keepLog) {
                                     setup_.keepLog(log);
                                 }
                             }};
}

void frmDebtCalc::ShowRolloverHelp() {
    setup_.dialogs.Message(
        this,
        QCoreApplication::translate(
            "frmDebtCalc",
            "With the 'Rollover Method', you apply the minimum monthly payment of the previously paid "
            "off debt to the minimum monthly payments of subsequent debt.") +
            kLineBreaks +
            QCoreApplication::translate(
                "frmDebtCalc",
                "If the minimum monthly payment was $10.00 for the previous debt, you would then add "
                "$10.00 to the minimum payment of the next debt to be paid and so on until all debts "
                "are paid off.  "),
        MessageIcon::None, MessageButtons::Ok);
}

void frmDebtCalc::ShowAdditionalAmountHelp() {
    setup_.dialogs.Message(
        this,
        QCoreApplication::translate(
            "frmDebtCalc",
            "With the ' Change Additional Payment Amount ' option, you can add an addtional amount to "
            "your credit card or loan payment to see the effect it has. ") +
            kLineBreaks +
            QCoreApplication::translate(
                "frmDebtCalc",
                "This software applied this amount to the balance of the first loan or credit card "
                "balance, until it is paid off.") +
            kLineBreaks +
            QCoreApplication::translate(
                "frmDebtCalc",
                "Then it would be added to the payment of the next loan or credit card balance until "
                "it is paid off, and so on until all debts are paid off.  ") +
            kLineBreaks +
            QCoreApplication::translate(
                "frmDebtCalc", " You can either enter a percentage of your income or a fixed amount."),
        MessageIcon::None, MessageButtons::Ok);
}

void frmDebtCalc::cmdSaveOpt_Click() {
    const int percent = comboPctPmt2_->currentIndex();
    const SavedOptions options =
        OptionsFile::FromChoices(SelectedOption(), rollover_->isChecked(),
                                 percent < 0 ? std::string() : comboPctPmt2_->itemText(percent).toStdString(),
                                 Typed(txtAddPmt2_->text()));
    if (!setup_.saveOptions) {
        return;
    }
    if (const std::optional<QString> listFile = setup_.saveOptions(options)) {
        lblSaved_->setText(QCoreApplication::translate("frmDebtCalc", "Options saved with ") + *listFile);
        lblSaved_->setVisible(true);
    }
}

void frmDebtCalc::cmdExport_Click() {
    // The exported file keeps its English texts whatever the window's language.
    const std::string firstLine = " " + exportTitle_.toStdString();
    const GridTable& table = TextsTranslated() ? exportResults_ : resultsTable_;
    if (std::optional<QString> chosen =
            ExportTable(setup_.dialogs, this, ExportRequest{table, firstLine, exportName_, {}, "Results"})) {
        exportName_ = *chosen;
    }
}

void frmDebtCalc::cmdPrint_Click() {
    PrintCommand(this, setup_.dialogs)
        .PrintResults(resultsTable_, Frame6_->title(), setup_.listName,
                      Label1_->isHidden() ? QString() : Label1_->text());
}

void frmDebtCalc::cmdHelp_Click() {
    HelpCommand::ShowHelp(this, setup_.dialogs, HelpSection::Results);
}

bool frmDebtCalc::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Label10_) {
            ShowRolloverHelp();
            return true;
        }
        if (watched == Label12_) {
            ShowAdditionalAmountHelp();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmDebtCalc::done(int result) {
    // The debt list goes back to the order of its "#" column.
    GridTable& debtList = setup_.debtList;
    if (debtList.Rows() > 1) {
        debtList.Select(1, DebtListColumns::Number, 1, DebtListColumns::Number);
        debtList.Sort(SortSetting::GenericAscending);
    }
    QDialog::done(result);
}

}  // namespace paylode
