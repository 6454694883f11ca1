/*
 * Keeps a DebtLog, which holds the followed plan and the journal of recorded balances, and
 * rebuilds the sentence, table and chart from it in Refresh. Refresh measures the journal against
 * the plan. Edits come in from table cells through RecordCell, from pastes, from the import and
 * from the calendar's due days. Each edit that changes the log goes through ChangeLog, which
 * refreshes the page and emits LogChanged. Every action that needs the debts' numbers first copies
 * list_ and fills its entryNumbers from EntryNumbers. A paste sets pasting_ so its many RecordCell
 * calls refresh only once, and it puts the journal back whole if any cell is refused.
 */
#include "ProgressPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "CurrentMonth.h"
#include "JournalPreviewDialog.h"
#include "ProgressChart.h"
#include "ProgressModel.h"
#include "engine/WhatIfFields.h"
#include "files/JournalImport.h"
#include "files/PlanCalendar.h"
#include "platform/FileSystem.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/NativePath.h"
#include "platform/qt/QtNumberLocale.h"
#include "presenters/ProgressGrid.h"
#include "presenters/ProgressTexts.h"
#include "windows/WindowLayout.h"

namespace paylode {

namespace {

// Turned into this widget's units by TwipsWide before it becomes the page's layout margin.
constexpr int kMargin = 60;  // twips
// A journal of a hundred debts over ten years is half a megabyte; a larger file is no journal.
constexpr std::size_t kMaxJournalBytes = 16u << 20;

// The default journalPreview_: true only when the preview dialog is accepted, which lets the
// import record its entries.
bool ShowJournalPreview(QWidget* parent, const std::vector<JournalEntry>& entries, const PlanDebts& list) {
    JournalPreviewDialog dialog(entries, list, parent);
    return dialog.exec() == QDialog::Accepted;
}

// The default calendarQuestion_: nothing when the dialog is cancelled, otherwise the dialog's
// choice of due days and months.
std::optional<CalendarChoice> AskCalendar(QWidget* parent, const std::vector<std::string>& creditors,
                                          const std::vector<int>& dueDays, int planMonths) {
    CalendarDialog dialog(creditors, dueDays, planMonths, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Choice();
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// Rows of cells as a spreadsheet copies them: tab between cells, a line a row, the last line's end
// left off or not.
std::vector<QStringList> CellRows(const QString& text) {
    // Worked example: "100\t200\n300\t\n" splits into "100\t200", "300\t" and "", and gives the
    // rows [100, 200] and [300, ""].
    QStringList lines = text.split(QLatin1Char('\n'));
    // Only the final blank line, which a trailing newline leaves behind, is dropped; a blank line
    // in the middle stays a row of one empty cell.
    if (!lines.isEmpty() && lines.back().trimmed().isEmpty()) {
        lines.removeLast();
    }
    std::vector<QStringList> rows;
    for (QString& line : lines) {
        // Line ends of "\r\n" leave a '\r' on each line after the split on '\n'.
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        rows.push_back(line.split(QLatin1Char('\t')));
    }
    return rows;
}

}  // namespace

// list_ stays empty until SetList, so the first Refresh measures against no debts; BuildControls
// must run first because Refresh uses every control.
ProgressPage::ProgressPage(DebtLog log, Dialogs& dialogs, PlanToFollow planToFollow, QString listName,
                           QWidget* parent)
    : QWidget(parent),
      log_(std::move(log)),
      dialogs_(dialogs),
      planToFollow_(std::move(planToFollow)),
      listName_(std::move(listName)),
      journalPreview_(ShowJournalPreview),
      calendarQuestion_(AskCalendar) {
    setObjectName(QStringLiteral("ProgressPage"));
    BuildControls();
    Refresh();
}

ProgressPage::~ProgressPage() = default;

void ProgressPage::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    const int margin = TwipsWide(this, kMargin);
    layout->setContentsMargins(margin, margin, margin, margin);

    lblProgress_ = new QLabel(this);
    lblProgress_->setObjectName(QStringLiteral("lblProgress"));
    lblProgress_->setWordWrap(true);
    // The sentence can be selected so that it can be copied, but it is not editable.
    lblProgress_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = lblProgress_->font();
    bold.setBold(true);
    lblProgress_->setFont(bold);
    layout->addWidget(lblProgress_);

    auto* buttons = new QHBoxLayout;
    cmdFollow_ = new QPushButton(tr("&Follow this plan"), this);
    cmdFollow_->setObjectName(QStringLiteral("cmdFollow"));
    cmdFollow_->setToolTip(tr("Keep the plan shown with the list and record your balances against it"));
    cmdReplan_ = new QPushButton(tr("&Re-plan from these balances"), this);
    cmdReplan_->setObjectName(QStringLiteral("cmdReplan"));
    cmdReplan_->setToolTip(
        tr("Follow a plan that starts from the balances recorded, with the same money "
           "each month"));
    chkPayments_ = new QCheckBox(tr("Show pa&yments"), this);
    chkPayments_->setObjectName(QStringLiteral("chkPayments"));
    cmdImportJournal_ = new QPushButton(tr("&Import balances..."), this);
    cmdImportJournal_->setObjectName(QStringLiteral("cmdImportJournal"));
    cmdImportJournal_->setToolTip(tr("Record balances and payments from a comma- or tab-separated file"));
    cmdCalendar_ = new QPushButton(tr("Add to &calendar..."), this);
    cmdCalendar_->setObjectName(QStringLiteral("cmdCalendar"));
    cmdCalendar_->setToolTip(tr("Save the plan's payments as an iCalendar file for a calendar program"));
    // Turning auto-default off means none of these buttons takes the Enter key meant for a cell
    // editor.
    for (QPushButton* button : {cmdFollow_, cmdReplan_, cmdImportJournal_, cmdCalendar_}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addWidget(chkPayments_);
    connect(cmdImportJournal_, &QPushButton::clicked, this, &ProgressPage::cmdImportJournal_Click);
    connect(cmdCalendar_, &QPushButton::clicked, this, &ProgressPage::cmdCalendar_Click);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(cmdFollow_, &QPushButton::clicked, this, &ProgressPage::cmdFollow_Click);
    connect(cmdReplan_, &QPushButton::clicked, this, &ProgressPage::cmdReplan_Click);
    connect(chkPayments_, &QCheckBox::toggled, this, &ProgressPage::chkPayments_Toggled);

    auto* split = new QSplitter(Qt::Horizontal, this);
    progressView_ = new QTableView(split);
    progressView_->setObjectName(QStringLiteral("vsProgress"));
    // The model hands each edited cell back to RecordCell, with the field enum as an int; the bool
    // it returns tells whether the edit is taken.
    progressModel_ = new ProgressModel(
        [this](YearMonth month, int debt, ProgressModel::Field field, const QString& text) {
            return RecordCell(month, debt, static_cast<int>(field), text);
        },
        progressView_);
    progressView_->setModel(progressModel_);
    progressView_->setWordWrap(false);
    progressView_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows keep a fixed height of the font's line height plus 6 pixels.
    progressView_->verticalHeader()->setDefaultSectionSize(progressView_->fontMetrics().height() + 6);
    progressView_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed);
    // As a widget shortcut, the paste key acts only while the table has focus, and the clipboard's
    // text goes to PasteCells.
    auto* paste = new QShortcut(QKeySequence::Paste, progressView_, nullptr, nullptr, Qt::WidgetShortcut);
    connect(paste, &QShortcut::activated, this, [this] { PasteCells(QApplication::clipboard()->text()); });
    chtProgress_ = new ProgressChart(split);
    chtProgress_->setObjectName(QStringLiteral("chtProgress"));
    split->addWidget(progressView_);
    split->addWidget(chtProgress_);
    // The table gets three parts of the width and the chart two.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 1);
}

void ProgressPage::SetList(PlanDebts list) {
    // Equal debts and numbers skip the remeasure; any other change measures the journal again.
    if (list.debts == list_.debts && list.entryNumbers == list_.entryNumbers) {
        return;
    }
    list_ = std::move(list);
    Refresh();
}

// A list opened with its debts only numbers them in entry order, as the debt list does.
std::vector<std::string> ProgressPage::EntryNumbers() const {
    // Numbers are used only when there is one for each debt; otherwise debts are numbered from 1.
    // For example, three unnumbered debts give "1", "2" and "3". The journal keeps entries under
    // these numbers.
    if (list_.entryNumbers.size() == list_.debts.size()) {
        return list_.entryNumbers;
    }
    std::vector<std::string> numbers;
    for (std::size_t i = 0; i < list_.debts.size(); ++i) {
        numbers.push_back(std::to_string(i + 1));
    }
    return numbers;
}

QString ProgressPage::Sentence() const {
    return lblProgress_->text();
}

void ProgressPage::Refuse(const QString& message) {
    dialogs_.Message(this, message, MessageIcon::Critical);
}

void ProgressPage::ChangeLog() {
    // During a paste no refresh or signal happens; PasteCells calls ChangeLog once, after its last
    // cell.
    if (pasting_) {
        return;
    }
    Refresh();
    emit LogChanged();
}

void ProgressPage::Refresh() {
    // Cleared first, so a measure that fails or finds nothing leaves no earlier progress or
    // problem showing.
    progress_.reset();
    problem_.clear();
    const bool followed = log_.plan.has_value();
    cmdFollow_->setText(followed ? tr("&Follow this plan instead") : tr("&Follow this plan"));
    // Without a plan, only cmdFollow_ and the payments box stay usable; the table and chart are
    // emptied.
    if (!followed) {
        lblProgress_->setText(
            tr("Follow this plan to record your statement balances month by month and "
               "see whether you keep to it."));
        progressModel_->Show(ProgressGrid{});
        chtProgress_->Show(YearMonth{}, {}, {});
        // Without a plan to follow there is nothing to draw: an empty chart only shows made-up axes.
        chtProgress_->hide();
        for (QWidget* control :
             std::initializer_list<QWidget*>{cmdReplan_, cmdImportJournal_, cmdCalendar_, progressView_}) {
            control->setEnabled(false);
        }
        return;
    }
    chtProgress_->show();
    for (QWidget* control : std::initializer_list<QWidget*>{cmdImportJournal_, cmdCalendar_, progressView_}) {
        control->setEnabled(true);
    }
    PlanDebts list = list_;
    list.entryNumbers = EntryNumbers();
    // Failure gives the engine's reason in problem_; success can still give no progress when no
    // balance is recorded yet.
    ResultOf<std::optional<PlanProgress>> measured = MeasureProgress(*log_.plan, list, log_.journal);
    if (measured.Failed()) {
        problem_ = Text(measured.Error());
    } else {
        progress_ = std::move(measured.Value());
    }

    // The plan's own figures, for the table and chart before any balance is recorded.
    PlanRequest request;
    PlanOutcome followedPlan;
    // A measure brings its own request and outcome; without one, the followed plan is simulated
    // afresh so the table and chart still show its figures.
    if (progress_) {
        request = progress_->followedRequest;
        followedPlan = progress_->followed;
    } else {
        request = FollowedPlanRequest(*log_.plan, list);
        SimulatePlan(request, followedPlan);
    }
    // The static empty vector gives the conditional below a lasting object to refer to when no
    // interest has been measured.
    static const std::vector<InterestPaid> kNoInterest;
    progressModel_->Show(MakeProgressGrid(request, followedPlan, list.entryNumbers, log_.journal,
                                          progress_ ? progress_->interestPaid : kNoInterest, CurrentMonth()));
    std::vector<std::pair<YearMonth, double>> recorded;
    if (progress_) {
        for (const RecordedTotal& total : progress_->recordedTotals) {
            recorded.emplace_back(total.month, total.total);
        }
    }
    // The chart draws the plan's remaining totals from the plan's start month, with the recorded
    // monthly totals laid over them.
    chtProgress_->Show(request.start, followedPlan.remaining, std::move(recorded));
    cmdReplan_->setEnabled(progress_.has_value());

    // A problem is shown before anything else; with no problem and no balance yet, a hint is
    // shown; otherwise the engine's sentence.
    if (!problem_.isEmpty()) {
        lblProgress_->setText(problem_);
    } else if (!progress_) {
        lblProgress_->setText(
            tr("Type each debt's balance from its statement after the month's payment "
               "below, or paste it from a spreadsheet, to see how you keep to the plan."));
    } else {
        lblProgress_->setText(Text(ProgressSentence(*progress_, log_.plan->start)));
    }
}

// Following another plan replaces the one followed, after a question; the journal stays.
void ProgressPage::cmdFollow_Click() {
    // A plan the window cannot offer is refused with the reason it gives.
    ResultOf<FollowedPlan> plan = planToFollow_();
    if (plan.Failed()) {
        Refuse(Text(plan.Error()));
        return;
    }
    // Asks only when a different plan is already followed; any answer other than Yes leaves the
    // log as it is.
    if (log_.plan && log_.plan != plan.Value() &&
        dialogs_.Message(this,
                         tr("You already follow a plan. Follow this plan instead? The balances you "
                            "recorded stay."),
                         MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes) {
        return;
    }
    // The same plan again changes nothing, so no LogChanged is emitted.
    if (log_.plan == plan.Value()) {
        return;
    }
    // Only the plan is replaced; the journal's balances carry over to it.
    log_.plan = std::move(plan.Value());
    ChangeLog();
}

// The re-plan becomes the plan followed; the journal stays.
void ProgressPage::cmdReplan_Click() {
    // The button is disabled in this case, but this is a public method and can be called directly.
    if (!log_.plan || !progress_) {
        return;
    }
    PlanDebts list = list_;
    list.entryNumbers = EntryNumbers();
    log_.plan = FollowReplan(*log_.plan, list, *progress_);
    ChangeLog();
}

void ProgressPage::chkPayments_Toggled(bool checked) {
    progressModel_->ShowPayments(checked);
}

bool ProgressPage::RecordCell(YearMonth month, int debt, int field, const QString& text) {
    // The index is checked against the entry numbers, which always have one number for each of
    // list_'s debts.
    const std::vector<std::string> numbers = EntryNumbers();
    if (debt < 0 || static_cast<std::size_t>(debt) >= numbers.size()) {
        return false;
    }
    const std::string& number = numbers[static_cast<std::size_t>(debt)];
    const QString creditor = Text(list_.debts[static_cast<std::size_t>(debt)].creditor);
    // The month's existing entry for this debt, read before the journal changes, so that a balance
    // keeps its payment and a payment keeps its balance.
    const JournalEntry* kept = log_.journal.Find(month, number);
    const auto isPayment = static_cast<ProgressModel::Field>(field) == ProgressModel::Field::Payment;
    const QString trimmed = text.trimmed();
    std::optional<double> amount;
    if (!trimmed.isEmpty()) {
        // An empty cell means clearing the value; a non-empty cell must read as an amount, or the
        // edit is refused.
        amount = ReadPlanExtra(Typed(trimmed));
        if (!amount) {
            // The message waits until the cell's editor has closed.
            const QString message =
                (isPayment
                     ? tr("A payment is an amount of money of 0 or more, for example 100 or $1,250.50.")
                     : tr("A balance is an amount of money of 0 or more, for example 100 or $1,250.50.")) +
                QStringLiteral("\n\n%1, %2: %3").arg(creditor, Text(LongMonthText(month)), trimmed);
            // Returns false at once so the edit is refused; the queued message shows later.
            QTimer::singleShot(0, this, [this, message] { Refuse(message); });
            return false;
        }
    }
    // For example, an entry of balance 500 with payment 50 becomes 480 with payment 50 when 480 is
    // typed. A cleared balance forgets the whole entry, its payment too.
    if (!isPayment) {
        if (!amount) {
            log_.journal.Forget(month, number);
        } else {
            log_.journal.Record(JournalEntry{month, number, *amount, kept ? kept->payment : std::nullopt});
        }
    } else if (kept != nullptr) {
        JournalEntry entry = *kept;
        entry.payment = amount;
        log_.journal.Record(entry);
    } else if (amount) {
        const QString message = tr("Type the balance of %1 for %2 before its payment: a payment is kept "
                                   "with the month's balance.")
                                    .arg(creditor, Text(LongMonthText(month)));
        QTimer::singleShot(0, this, [this, message] { Refuse(message); });
        return false;
    }
    ChangeLog();
    return true;
}

// Every cell is checked before any is taken: a paste is taken whole or not at all.
void ProgressPage::PasteCells(const QString& text) {
    // The table is disabled without a plan, but this method can also be called directly.
    if (!log_.plan) {
        return;
    }
    const std::vector<QStringList> rows = CellRows(text);
    if (rows.empty()) {
        return;
    }
    // With no current cell, the paste starts at the top-left cell.
    QModelIndex at = progressView_->currentIndex();
    if (!at.isValid()) {
        at = progressModel_->index(0, 0);
    }
    struct Cell {
        YearMonth month;
        int debt;
        ProgressModel::Field field;
        QString text;
    };
    std::vector<Cell> cells;
    // Row r of the paste is the month r after the start row's month, and each column maps to a
    // debt and a field through the model.
    const YearMonth firstMonth = progressModel_->MonthOf(at.row());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            const int column = at.column() + static_cast<int>(c);
            const QString cell = rows[r][c].trimmed();
            // Blank cells past the last column, such as a trailing tab, are ignored; any text
            // there refuses the whole paste.
            if (column >= progressModel_->columnCount()) {
                if (cell.isEmpty()) {
                    continue;
                }
                Refuse(tr("Nothing was pasted: the cells reach beyond the table's last column."));
                return;
            }
            const ProgressModel::Field field = progressModel_->FieldOf(column);
            // Interest columns still count in the column offset, so pasted columns stay lined up
            // with the table's columns.
            if (field == ProgressModel::Field::Interest) {
                continue;  // worked out, never typed
            }
            // The amount is read just as RecordCell reads it, so a bad number is found before the
            // journal changes.
            if (!cell.isEmpty() && !ReadPlanExtra(Typed(cell))) {
                Refuse(tr("Nothing was pasted: \"%1\" in row %2, cell %3 of the pasted cells is not an "
                          "amount of money of 0 or more.")
                           .arg(cell)
                           .arg(r + 1)
                           .arg(c + 1));
                return;
            }
            cells.push_back(
                Cell{firstMonth.Plus(static_cast<int>(r)), progressModel_->DebtOf(column), field, cell});
        }
    }
    // Balances first: a payment is kept with its month's balance.
    std::stable_partition(cells.begin(), cells.end(),
                          [](const Cell& cell) { return cell.field == ProgressModel::Field::Balance; });
    // The journal as it was before the paste, so a cell that RecordCell refuses part-way through
    // can undo the cells already recorded.
    const Journal before = log_.journal;
    pasting_ = true;
    for (const Cell& cell : cells) {
        // RecordCell can still refuse a cell, for example a payment for a debt and month that has
        // no balance, and its queued message still shows.
        if (!RecordCell(cell.month, cell.debt, static_cast<int>(cell.field), cell.text)) {
            pasting_ = false;
            log_.journal = before;
            return;
        }
    }
    pasting_ = false;
    // One refresh and one LogChanged for the whole paste, and none when the paste changed nothing.
    if (log_.journal != before) {
        ChangeLog();
    }
}

// The file's balances are read and checked whole; a fault names its line and field, and nothing
// is recorded from a file with one.
void ProgressPage::cmdImportJournal_Click() {
    // The import button is disabled without a plan; this guard also covers direct calls.
    if (!log_.plan) {
        return;
    }
    FileDialogRequest request;
    request.filterName = tr("Balances (*.csv *.tsv *.txt)");
    const std::optional<QString> chosen = dialogs_.OpenFileName(this, request);
    // Cancelling the dialog, or getting an empty name back, imports nothing.
    if (!chosen || chosen->isEmpty()) {
        return;
    }
    // The read stops at kMaxJournalBytes, so a huge file is reported as a failed read instead of
    // being loaded.
    const ResultOf<std::string> text = FileSystem::ReadFile(NativePath(*chosen), kMaxJournalBytes);
    if (text.Failed()) {
        Refuse(tr("No balances were imported - %1 : %2").arg(Text(text.Description()), *chosen));
        return;
    }
    PlanDebts list = list_;
    list.entryNumbers = EntryNumbers();
    // The file is read against the debts' entry numbers, and every fault is gathered before
    // anything is recorded.
    const JournalImportOutcome outcome = JournalImport::Read(text.Value(), list);
    if (!outcome.faults.empty()) {
        QString message = tr("No balances were imported from %1:").arg(*chosen);
        for (const ImportFault& fault : outcome.faults) {
            message += QLatin1Char('\n') + Text(fault.Text());
        }
        Refuse(message);
        return;
    }
    // A file with no entries, or a preview that is declined, leaves the journal untouched.
    if (outcome.entries.empty() || !journalPreview_(this, outcome.entries, list)) {
        return;
    }
    for (const JournalEntry& entry : outcome.entries) {
        log_.journal.Record(entry);
    }
    // One refresh and one signal for the whole import.
    ChangeLog();
}

// The calendar of the plan followed from this month on; the due days chosen stay with the list.
void ProgressPage::cmdCalendar_Click() {
    if (!log_.plan) {
        return;
    }
    PlanDebts list = list_;
    list.entryNumbers = EntryNumbers();
    // The plan is simulated afresh from the followed plan and the current list, not taken from the
    // last measure.
    const PlanRequest request = FollowedPlanRequest(*log_.plan, list);
    const PlanOutcome plan = SimulatePlan(request);
    // A stopped simulation is a plan that does not pay off every debt within kMaxPlanMonths.
    if (plan.Stopped()) {
        Refuse(tr("The plan you follow does not pay every debt off within %1 months, so its payments cannot "
                  "be put in a calendar.")
                   .arg(kMaxPlanMonths));
        return;
    }
    // Worked example: a plan that starts in January and runs 24 months, exported in April, gives
    // MonthsUntil of 3 and so 21 months left. Before the plan's start, from is the start and every
    // month is left.
    const YearMonth from = std::max(request.start, CurrentMonth());
    const int left = plan.months - request.start.MonthsUntil(from);
    // A plan whose last month has already passed has nothing to export.
    if (left <= 0) {
        dialogs_.Message(this, tr("The plan you follow has no payments left to put in a calendar."),
                         MessageIcon::Information);
        return;
    }
    std::vector<std::string> creditors;
    std::vector<int> dueDays;
    for (std::size_t debt = 0; debt < list.debts.size(); ++debt) {
        creditors.push_back(list.debts[debt].creditor);
        // Each debt's due day as the log keeps it under its entry number.
        dueDays.push_back(log_.DueDayOf(list.entryNumbers[debt]));
    }
    const std::optional<CalendarChoice> choice = calendarQuestion_(this, creditors, dueDays, left);
    if (!choice) {
        return;
    }
    // The due days are set on a copy, so log_ changes only once, and only when the chosen days
    // differ.
    DebtLog changed = log_;
    // Bounded by both sizes, so a choice with fewer due days than debts sets only the days it has.
    for (std::size_t debt = 0; debt < list.entryNumbers.size() && debt < choice->dueDays.size(); ++debt) {
        changed.SetDueDay(list.entryNumbers[debt], choice->dueDays[debt]);
    }
    FileDialogRequest save;
    save.filterName = tr("iCalendar files (*.ics)");
    save.fileName = calendarName_.isEmpty() ? tr("Payments.ics") : calendarName_;
    const std::optional<QString> path = dialogs_.SaveFileName(this, save);
    // The chosen due days are kept even when the save is then cancelled.
    if (changed != log_) {
        log_ = std::move(changed);
        ChangeLog();
    }
    if (!path || path->isEmpty()) {
        return;
    }
    // A blank list name falls back to a fixed key, so the events always have a name to be updated
    // under.
    const std::string key = listName_.trimmed().isEmpty() ? std::string("Paylode") : listName_.toStdString();
    const Result written = WritePlanCalendar(
        NativePath(*path),
        PlanCalendarRequest{request, plan, list.entryNumbers, log_, key, from, choice->months});
    if (written.Failed()) {
        Refuse(tr("The calendar could not be written.\n\n%1.").arg(Text(written.Description())));
        return;
    }
    // Remembered as the file name offered by the next save dialog.
    calendarName_ = *path;
    dialogs_.Message(this, tr("Calendar saved - File name : %1").arg(*path), MessageIcon::Information);
}

}  // namespace paylode
