#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QMenu;

namespace paylode {

class frmDebReduction;
class ListFileCommands;

// File > Open Recent: the last list files opened or saved, newest first, kept in the program's
// settings (QSettings) from one start to the next.
class RecentLists : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxLists = 8;

    // Adds "Open Recent" after "Open" in the window's File menu, fed by the list file commands.
    static RecentLists& Attach(frmDebReduction& window, ListFileCommands& commands);

    // The lists as saved, newest first.
    static QStringList Lists();
    // `path` first; the same file further down and any beyond the eighth go.
    static void Add(const QString& path);
    static void Remove(const QString& path);
    static void Clear();

    // The menu's command for one entry: a list that is gone is taken off with a message, any other
    // is opened as File > Open opens it.
    void OpenRecent(const QString& path);
    QMenu* Menu() const { return menu_; }

private:
    RecentLists(frmDebReduction& window, ListFileCommands& commands);
    void FillMenu();

    frmDebReduction& window_;
    ListFileCommands& commands_;
    QMenu* menu_ = nullptr;
};

}  // namespace paylode
