/*
 * Keeps a crash copy of the window's unsaved list on disk through RecoveryStore, and offers it
 * back at the next start. Attach makes an object owned by the window that calls Keep on a
 * repeating timer, on every WhatIfsChanged from the window and on every ListFileUsed from the list
 * file commands. Keep either writes the debt table, names table, what-ifs and log with a
 * RecoveryInfo header, or removes the copy when the window has no changes. OfferRecovery reads a
 * copy left behind, makes its list file current again, fills the window and calls Keep, so the
 * copy stays until the changes are saved. EndCleanly removes the copy.
 */
#include "RecoveryCommand.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

#include "ListFileCommands.h"
#include "files/ListFile.h"
#include "frmDebReduction.h"
#include "platform/FileSystem.h"
#include "platform/qt/AmountEdit.h"
#include "platform/qt/NativePath.h"
#include "platform/qt/QtNumberLocale.h"

namespace paylode {

// The window is the QObject parent, so Qt deletes this object with the window; the store is given
// the data folder in native form.
RecoveryCommand::RecoveryCommand(frmDebReduction& window, ListFileCommands& commands,
                                 const QString& dataFolder)
    : QObject(&window), window_(window), commands_(commands), store_(NativePath(dataFolder)) {}

RecoveryCommand& RecoveryCommand::Attach(frmDebReduction& window, ListFileCommands& commands,
                                         const QString& dataFolder) {
    // The constructor is private: Attach is the only way in, and the reference it returns stays
    // valid as long as the window lives.
    auto* recovery = new RecoveryCommand(window, commands, dataFolder);
    // The timer is a child of this object and dies with it; it is not single-shot, so it fires
    // every kIntervalMs (2 × 60 × 1000 = 120000 ms) until stopped.
    recovery->timer_ = new QTimer(recovery);
    recovery->timer_->setInterval(kIntervalMs);
    connect(recovery->timer_, &QTimer::timeout, recovery, [recovery] { recovery->Keep(); });
    recovery->timer_->start();
    connect(&window, &frmDebReduction::WhatIfsChanged, recovery, [recovery] { recovery->Keep(); });
    // After an open or a save that leaves the window without changes, this Keep sees DataChanged
    // false and removes the copy.
    connect(&commands, &ListFileCommands::ListFileUsed, recovery, [recovery] { recovery->Keep(); });
    return *recovery;
}

void RecoveryCommand::Keep() {
    // Without changes any copy left from earlier is removed, so a window with nothing unsaved
    // never leaves one behind for OfferRecovery.
    if (!window_.DataChanged()) {
        store_.Remove();
        return;
    }
    // The names table holds what the fields show, as a save writes it.
    GridTable names = window_.vsName();
    ListFile::WriteNames(names, Typed(window_.text1()->text()), window_.Text5()->text().toStdString());
    const QDateTime now = QDateTime::currentDateTime();
    // An empty path stands for an untitled list, as OfferRecovery reads it; time and date are
    // local and in fixed formats, so OfferRecovery can compare the date text with today's.
    const RecoveryInfo info{NativePath(commands_.CurrentListFile()),
                            now.toString(QStringLiteral("HH:mm")).toStdString(),
                            now.toString(QStringLiteral("yyyy-MM-dd")).toStdString()};
    const Result written = store_.Write(info, window_.vsDebtList(), names, window_.WhatIfs(), window_.Log());
    if (written.Failed()) {
        // Told once: the next copy may well succeed, and a message every two minutes helps nobody.
        timer_->stop();
        window_.Services().dialogs.Message(
            &window_,
            QCoreApplication::translate("RecoveryCommand", "No recovery copy could be written: ") +
                QString::fromStdString(written.Description()),
            MessageIcon::Critical);
    }
}

void RecoveryCommand::EndCleanly() {
    // With the copy gone, OfferRecovery at the next start finds nothing and asks nothing.
    store_.Remove();
}

void RecoveryCommand::OfferRecovery() {
    const std::optional<RecoveryInfo> left = store_.Find();
    // No copy left: the start goes on without a question.
    if (!left) {
        return;
    }
    // An empty list file path means the changes were to a list never saved under a name.
    const QString listFile = PathText(left->listFile);
    const QString name = listFile.isEmpty()
                             ? QCoreApplication::translate("RecoveryCommand", "the untitled list")
                             : QFileInfo(listFile).fileName();
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    QString when = QString::fromStdString(left->time);
    // The same day shows the time alone, as "14:32"; another day appends " on " and the stored
    // date.
    if (QString::fromStdString(left->date) != today) {
        when += QCoreApplication::translate("RecoveryCommand", " on ") + QString::fromStdString(left->date);
    }
    Dialogs& dialogs = window_.Services().dialogs;
    // Recover leaves the loop; Discard asks for confirmation, and a No there returns to the first
    // question, so the copy is only dropped after two answers.
    for (;;) {
        const MessageAnswer answer = dialogs.Message(
            &window_,
            QCoreApplication::translate("RecoveryCommand", "Recover unsaved changes to %1 from %2?")
                .arg(name, when),
            MessageIcon::Question, MessageButtons::RecoverDiscard);
        // The Recover button of RecoverDiscard comes back as MessageAnswer::Yes.
        if (answer == MessageAnswer::Yes) {
            break;
        }
        if (dialogs.Message(
                &window_,
                QCoreApplication::translate("RecoveryCommand", "Discard the unsaved changes to %1 for good?")
                    .arg(name),
                MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::Yes) {
            store_.Remove();
            return;
        }
    }
    // Read whole before anything changes: opening the list file below removes the copy.
    GridTable debts;
    GridTable names;
    PlanWhatIfs whatIfs;
    DebtLog log;
    // Read fills all four tables at once; on failure the message is shown and the window is left
    // as it was.
    const Result read = store_.Read(debts, names, whatIfs, log);
    if (read.Failed()) {
        dialogs.Message(&window_, QString::fromStdString(read.Description()), MessageIcon::Critical);
        return;
    }
    // The list file becomes the current one again, so that Save writes the changes back to it.
    if (!listFile.isEmpty() && listFile != commands_.CurrentListFile() && CheckFileExists(left->listFile)) {
        // A list path that no longer exists, or is already current, is not opened: the recovered
        // data still goes into the window below. The open comes before the tables are set, so the
        // recovered contents replace whatever the open puts in the window.
        commands_.OpenListFile(listFile);
    }
    window_.vsDebtList() = std::move(debts);
    window_.vsName() = std::move(names);
    // Income and list name come back out of the names table, where Keep put them with WriteNames.
    window_.text1()->setText(QString::fromStdString(ListFile::Income(window_.vsName())));
    window_.Text5()->setText(QString::fromStdString(ListFile::ListName(window_.vsName())));
    window_.SetWhatIfs(std::move(whatIfs));
    window_.SetLog(std::move(log));
    // A debt loaded for update before the recovery would refer to a row of a table that has just
    // been replaced.
    window_.EndUpdateMode();
    window_.EnableDebtCommands();
    // The Keep below depends on this: with no changes marked it would remove the copy that was
    // just recovered.
    window_.SetDataChanged(true);
    // The changes are unsaved still: their copy stays until they are saved.
    Keep();
}

}  // namespace paylode
