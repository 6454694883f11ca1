#include "ScreenFit.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace paylode {

namespace {

// Room for a title bar and borders of the usual window managers, in device-independent pixels.
constexpr QMargins kEstimatedFrame(4, 32, 4, 4);

QMargins FrameOf(const QWidget* window) {
    if (const QWindow* handle = window->windowHandle()) {
        const QMargins known = handle->frameMargins();
        if (!known.isNull()) {
            return known;
        }
    }
    return kEstimatedFrame;
}

}  // namespace

QMargins ScreenFit::EstimatedFrame() {
    return kEstimatedFrame;
}

QRect ScreenFit::Fit(QRect place, QSize laidOut, QMargins frame, QRect available, bool keepPlace) {
    const QRect room = available.marginsRemoved(frame);
    const QSize size = laidOut.boundedTo(room.size()).expandedTo(QSize(1, 1));
    QRect fitted(place.topLeft(), size);
    if (!keepPlace) {
        fitted.moveCenter(room.center());
    }
    // Pushed back inside from the right and bottom first, so that the title bar stays reachable.
    fitted.moveLeft(std::max(room.left(), std::min(fitted.left(), room.right() - size.width() + 1)));
    fitted.moveTop(std::max(room.top(), std::min(fitted.top(), room.bottom() - size.height() + 1)));
    return fitted;
}

void ScreenFit::Attach(QWidget* window) {
    new ScreenFit(window);
}

void ScreenFit::FitTo(QWidget* window, QRect available) {
    const ScreenFit* fit = window->findChild<ScreenFit*>(QString(), Qt::FindDirectChildrenOnly);
    const QSize laidOut = fit ? fit->laidOut_ : window->size();
    const QMargins frame = FrameOf(window);
    // A screen smaller than the window's least size still shows it whole.
    window->setMinimumSize(window->minimumSize().boundedTo(available.marginsRemoved(frame).size()));
    // A dialog opens where its parent put it, the main window in the middle of the screen.
    const bool keepPlace = window->parentWidget() != nullptr || window->testAttribute(Qt::WA_Moved);
    window->setGeometry(Fit(window->geometry(), laidOut, frame, available, keepPlace));
}

ScreenFit::ScreenFit(QWidget* window) : QObject(window), window_(window), laidOut_(window->size()) {
    window_->installEventFilter(this);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Show &&
        !(window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        if (const QScreen* screen = window_->screen()) {
            FitTo(window_, screen->availableGeometry());
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace paylode
