#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

namespace paylode {

// Opens a window at its laid-out size or at the room its screen leaves beside the panels,
// whichever is smaller, and wholly inside that room: a window laid out for a larger screen would
// otherwise hide its bottom rows and buttons below the panel.
class ScreenFit : public QObject {
    Q_OBJECT
public:
    // The room a window frame takes before the window manager tells: a title bar and thin borders.
    static QMargins EstimatedFrame();

    // The window's geometry (without its frame) for a screen's available area: as large as
    // `laidOut` allows, inside `available` with its frame, centred there unless `place` (the
    // window's current place) already keeps it inside.
    static QRect Fit(QRect place, QSize laidOut, QMargins frame, QRect available, bool keepPlace);

    // Fits the window each time it is shown, on the screen it is shown on; its size now is its
    // laid-out size.
    static void Attach(QWidget* window);

    // Fits the window to the available area now.
    static void FitTo(QWidget* window, QRect available);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ScreenFit(QWidget* window);

    QWidget* window_;
    QSize laidOut_;
};

}  // namespace paylode
