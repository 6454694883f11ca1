#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/FollowedPlan.h"
#include "engine/PlanDebtList.h"
#include "engine/PlanProgress.h"
#include "windows/CalendarDialog.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;

namespace paylode {

class Dialogs;
class ProgressChart;
class ProgressModel;

// The plan window's page for following a plan: "Follow this plan" keeps the plan shown with the
// list; each debt's statement balance (and, if wanted, its payment) is typed or pasted month by
// month into a table; a sentence tells whether the balances are ahead of the plan or behind it, a
// chart draws the planned total against the recorded totals, and "Re-plan from these balances"
// makes the plan from the balances as they are the one followed. The journal stays through every
// new plan followed.
class ProgressPage : public QWidget {
    Q_OBJECT
public:
    // The plan the window shows, to be followed; a text why it cannot be when it cannot.
    using PlanToFollow = std::function<ResultOf<FollowedPlan>()>;
    // The preview of an import: true to record the entries. The program shows JournalPreviewDialog.
    using JournalPreview =
        std::function<bool(QWidget* parent, const std::vector<JournalEntry>& entries, const PlanDebts& list)>;
    // The question of "Add to calendar...": nothing when cancelled. The program shows CalendarDialog.
    using CalendarQuestion = std::function<std::optional<CalendarChoice>(
        QWidget* parent, const std::vector<std::string>& creditors, const std::vector<int>& dueDays,
        int planMonths)>;

    // `listName` names the list in the calendar's events, so that a second export updates them.
    ProgressPage(DebtLog log, Dialogs& dialogs, PlanToFollow planToFollow, QString listName,
                 QWidget* parent = nullptr);
    ~ProgressPage() override;

    // The debts of the list as they are now (their rates and minimum payments are the plans').
    void SetList(PlanDebts list);
    const DebtLog& Log() const { return log_; }
    // What the page measures; nothing until a plan is followed and a balance recorded.
    const std::optional<PlanProgress>& Progress() const { return progress_; }
    QString Sentence() const;

    void cmdFollow_Click();
    void cmdReplan_Click();
    void chkPayments_Toggled(bool checked);
    void cmdImportJournal_Click();
    void cmdCalendar_Click();
    // Tests script the preview and the calendar's question.
    void SetJournalPreview(JournalPreview preview) { journalPreview_ = std::move(preview); }
    void SetCalendarQuestion(CalendarQuestion question) { calendarQuestion_ = std::move(question); }
    // Cells copied from a spreadsheet, tab-separated, pasted from the table's current cell on.
    void PasteCells(const QString& text);
    // Records what was typed in a cell; false, and the person told why, when it is refused.
    bool RecordCell(YearMonth month, int debt, int field, const QString& text);

signals:
    // The followed plan or the journal changed.
    void LogChanged();

private:
    void BuildControls();
    // Measures the journal against the followed plan and shows it all again.
    void Refresh();
    void ChangeLog();
    std::vector<std::string> EntryNumbers() const;
    void Refuse(const QString& message);

    DebtLog log_;
    Dialogs& dialogs_;
    PlanToFollow planToFollow_;
    QString listName_;
    JournalPreview journalPreview_;
    CalendarQuestion calendarQuestion_;
    QString calendarName_;  // the calendar file last written
    PlanDebts list_;
    std::optional<PlanProgress> progress_;
    QString problem_;       // why there is no progress to show, when the engine said why
    bool pasting_ = false;  // the cells of a paste tell of their change once, together

    QLabel* lblProgress_ = nullptr;
    QPushButton* cmdFollow_ = nullptr;
    QPushButton* cmdReplan_ = nullptr;
    QCheckBox* chkPayments_ = nullptr;
    QPushButton* cmdImportJournal_ = nullptr;
    QPushButton* cmdCalendar_ = nullptr;
    QTableView* progressView_ = nullptr;
    ProgressModel* progressModel_ = nullptr;
    ProgressChart* chtProgress_ = nullptr;
};

}  // namespace paylode
