#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

class QWidget;

namespace paylode {

class frmDebReduction;

// What the running program does when a second start hands its work over (see HandOverServer):
// the main window comes to the front, or the window open over it does, and the list handed over
// opens through File > Open's command, with its question about the list on screen. While a
// window or a message is open over the main window, the list waits until it closes: what is on
// screen is never changed under it.
class HandOverCommand : public QObject {
    Q_OBJECT
public:
    // Belongs to the window and lives as long as it; the window needs its list file commands.
    static HandOverCommand& Attach(frmDebReduction& window);

    // A second start handed over `listPath` (empty: it was given no list).
    void Receive(const QString& listPath);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit HandOverCommand(frmDebReduction& window);
    void Raise();
    void OpenWhenFree();

    frmDebReduction& window_;
    std::optional<QString> pending_;  // the last list handed over and not opened yet
    QPointer<QWidget> waitingFor_;    // the window open over the main window
};

}  // namespace paylode
