#pragma once

#include <QObject>
#include <QString>

#include "files/RecoveryStore.h"

class QTimer;

namespace paylode {

class frmDebReduction;
class ListFileCommands;

// Keeps unsaved changes safe from a crash: while the list has changes, a copy is written to the
// data folder every two minutes and whenever the plan's settings change; a save, an opened list
// and a clean end remove it. At the next start a copy left behind is offered back.
class RecoveryCommand : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 2 * 60 * 1000;

    static RecoveryCommand& Attach(frmDebReduction& window, ListFileCommands& commands,
                                   const QString& dataFolder);

    // After a crash: "Recover unsaved changes to smith.pyl from 14:32?" Recover puts the changes
    // back into the window (the list file stays the current one, to be saved); Discard asks once
    // more and removes the copy. Does nothing when no copy was left.
    void OfferRecovery();
    // Writes the copy when the list has changes, and removes it when it has none.
    void Keep();
    // The end of a session that closed cleanly: no copy is left.
    void EndCleanly();

    const RecoveryStore& Store() const { return store_; }

private:
    RecoveryCommand(frmDebReduction& window, ListFileCommands& commands, const QString& dataFolder);

    frmDebReduction& window_;
    ListFileCommands& commands_;
    RecoveryStore store_;
    QTimer* timer_ = nullptr;
};

}  // namespace paylode
