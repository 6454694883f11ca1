/*
 * Keeps the paths of recently used list files in the application's settings under one key, newest
 * first and at most kMaxLists. Attach makes an instance owned by the main window and puts an "Open
 * Recent" submenu into the File menu just after Open. The submenu is rebuilt from the settings
 * each time it is about to show. Every path that ListFileCommands reports as used is added.
 * Choosing an entry drops it when its file is gone; otherwise it asks before replacing a list that
 * has debts, then opens the file through the commands.
 */
#include "RecentLists.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include "ListFileCommands.h"
#include "frmDebReduction.h"
#include "platform/FileSystem.h"
#include "platform/qt/NativePath.h"

namespace paylode {

namespace {

const QString kRecentKey = QStringLiteral("recentLists");

// Opens the same organization and application settings on every call, so each read sees the latest
// store.
QSettings Settings() {
    return QSettings(QStringLiteral("Paylode"), QStringLiteral("Paylode"));
}

void Store(const QStringList& lists) {
    QSettings settings = Settings();
    settings.setValue(kRecentKey, lists);
}

}  // namespace

QStringList RecentLists::Lists() {
    return Settings().value(kRecentKey).toStringList();
}

void RecentLists::Add(const QString& path) {
    // Storing absolute paths lets the same file reached by different relative paths count once.
    // Removing and then prepending moves a reused path to the top; for example, adding a to [b, a]
    // gives [a, b].
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList lists = Lists();
    lists.removeAll(absolute);
    lists.prepend(absolute);
    // The oldest paths fall off the end once the list is longer than kMaxLists.
    while (lists.size() > kMaxLists) {
        lists.removeLast();
    }
    Store(lists);
}

void RecentLists::Remove(const QString& path) {
    QStringList lists = Lists();
    // Only exact matches are removed; OpenRecent passes the path exactly as it was stored.
    lists.removeAll(path);
    Store(lists);
}

void RecentLists::Clear() {
    Store({});
}

RecentLists::RecentLists(frmDebReduction& window, ListFileCommands& commands)
    : QObject(&window), window_(window), commands_(commands) {}

RecentLists& RecentLists::Attach(frmDebReduction& window, ListFileCommands& commands) {
    auto* recent = new RecentLists(window, commands);
    recent->menu_ = new QMenu(QCoreApplication::translate("RecentLists", "Open &Recent"), &window);
    recent->menu_->setObjectName(QStringLiteral("mnuRecent"));
    // With no File menu the submenu is never shown. When Open is missing or is the File menu's
    // last action, before is null and the submenu goes at the end.
    if (auto* file = window.findChild<QMenu*>(QStringLiteral("mnuFile"))) {
        const QList<QAction*> actions = file->actions();
        const qsizetype open = actions.indexOf(window.mnuOpen());
        QAction* before = open >= 0 && open + 1 < actions.size() ? actions[open + 1] : nullptr;
        file->insertMenu(before, recent->menu_);
    }
    // Rebuilt on every show, so paths added since the last show appear.
    connect(recent->menu_, &QMenu::aboutToShow, recent, [recent] { recent->FillMenu(); });
    connect(&commands, &ListFileCommands::ListFileUsed, recent, [](const QString& path) { Add(path); });
    recent->FillMenu();
    return *recent;
}

void RecentLists::FillMenu() {
    menu_->clear();
    const QStringList lists = Lists();
    int number = 0;
    for (const QString& path : lists) {
        ++number;
        QAction* entry =
            menu_->addAction(QStringLiteral("&%1 %2").arg(number).arg(QFileInfo(path).fileName()));
        entry->setToolTip(path);
        entry->setStatusTip(path);
        connect(entry, &QAction::triggered, this, [this, path] { OpenRecent(path); });
    }
    menu_->addSeparator();
    QAction* clear = menu_->addAction(QCoreApplication::translate("RecentLists", "&Clear"));
    clear->setObjectName(QStringLiteral("mnuRecentClear"));
    // Clear is greyed out when there is nothing to clear.
    clear->setEnabled(!lists.isEmpty());
    connect(clear, &QAction::triggered, this, [this] {
        Clear();
        FillMenu();
    });
}

void RecentLists::OpenRecent(const QString& path) {
    Dialogs& dialogs = window_.Services().dialogs;
    // A missing file is taken off the list and the menu rebuilt before the person is told.
    if (!CheckFileExists(NativePath(path))) {
        Remove(path);
        FillMenu();
        dialogs.Message(
            &window_,
            QCoreApplication::translate("RecentLists",
                                        "Filename : %1\n doesn't exist.  It is taken off the recent lists.")
                .arg(path),
            MessageIcon::Information);
        return;
    }
    // The same question as File > Open before a list with debts is replaced.
    if (window_.DebtCount() >= 1 &&
        dialogs.Message(&window_,
                        QCoreApplication::translate(
                            "RecentLists",
                            " Opening a new file will overwrite existing data.  Do you want to continue? "),
                        MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes) {
        // Any answer other than Yes cancels the open and says so.
        dialogs.Message(&window_, QCoreApplication::translate("RecentLists", "Open file cancelled"),
                        MessageIcon::Information);
        return;
    }
    commands_.OpenListFile(path);
}

}  // namespace paylode
