/*
 * Brings the main window forward when a second start hands over, and opens the handed list only
 * when no other window is modal over it. Receive stores the path and tries to open it at once. If
 * a modal window is in the way, an event filter on it waits for it to hide or be destroyed, and
 * the attempt repeats on the event loop's next turn.
 */
#include "HandOverCommand.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "ListFileCommands.h"
#include "frmDebReduction.h"

namespace paylode {

HandOverCommand& HandOverCommand::Attach(frmDebReduction& window) {
    // Parented to the window, so Qt deletes it together with the window.
    return *new HandOverCommand(window);
}

HandOverCommand::HandOverCommand(frmDebReduction& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("HandOverCommand"));
}

void HandOverCommand::Receive(const QString& listPath) {
    Raise();
    if (listPath.isEmpty()) {
        return;
    }
    // A later hand-over replaces one still waiting: the user asked for that list last.
    pending_ = listPath;
    OpenWhenFree();
}

void HandOverCommand::Raise() {
    if (window_.isMinimized()) {
        window_.showNormal();
    }
    window_.raise();
    window_.activateWindow();
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != &window_) {
        modal->raise();
        modal->activateWindow();
    }
}

void HandOverCommand::OpenWhenFree() {
    if (!pending_) {
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != &window_) {
        // Only one window is watched at a time; a different modal window takes the filter over.
        if (waitingFor_ != modal) {
            if (waitingFor_) {
                waitingFor_->removeEventFilter(this);
            }
            waitingFor_ = modal;
            modal->installEventFilter(this);
        }
        return;
    }
    // Cleared before the open, whose question may itself be modal: a hand-over arriving meanwhile
    // is kept and waits for that question to close.
    const QString path = *pending_;
    pending_.reset();
    if (ListFileCommands* commands = ListFileCommands::Of(window_)) {
        commands->OpenHandedList(path);
    }
}

bool HandOverCommand::eventFilter(QObject* watched, QEvent* event) {
    if (watched == waitingFor_ && (event->type() == QEvent::Hide || event->type() == QEvent::Destroy)) {
        waitingFor_->removeEventFilter(this);
        waitingFor_ = nullptr;
        // Once the window's own loop has ended; another window may still be open beneath it.
        QTimer::singleShot(0, this, [this] { OpenWhenFree(); });
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace paylode
