/*
 * Keeps a window's widgets in step with its size: each anchor records a widget's geometry at Add
 * time, and on every resize of the window the event filter calls Apply, which rebuilds each
 * rectangle from its laid-out one plus the window's growth since construction. Add also lowers the
 * window's minimum height so stretching widgets can shrink.
 */
#include "ResizeAnchors.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace paylode {

// The window's size at construction is its laid-out size, so it must be sized before this runs;
// the minimum starts at that size and the maximum is lifted so the window can grow.
ResizeAnchors::ResizeAnchors(QWidget* window) : QObject(window), window_(window), laidOut_(window->size()) {
    window_->setMinimumSize(laidOut_);
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window_->installEventFilter(this);
}

void ResizeAnchors::Add(QWidget* widget, Qt::Orientations stretch, Qt::Orientations follow) {
    anchors_.push_back(Anchor{widget, widget->geometry(), stretch, follow});
    UpdateMinimumSize();
    Apply();
}

// The controls are laid out across the whole width, so the window keeps that; the tables give up
// at most half their height.
void ResizeAnchors::UpdateMinimumSize() {
    int spareHeight = 0;
    for (const Anchor& anchor : anchors_) {
        if (anchor.stretch & Qt::Vertical) {
            const int half = anchor.laidOut.height() / 2;
            // The smallest half wins: tables laid out 400 and 300 pixels high let the window lose
            // 150 pixels of height.
            spareHeight = spareHeight == 0 ? half : std::min(spareHeight, half);
        }
    }
    window_->setMinimumSize(laidOut_.width(), laidOut_.height() - spareHeight);
}

void ResizeAnchors::Apply() {
    const int dx = window_->width() - laidOut_.width();
    const int dy = window_->height() - laidOut_.height();
    for (const Anchor& anchor : anchors_) {
        // QPointer turns null when the widget is deleted; its anchor is then skipped.
        if (!anchor.widget) {
            continue;
        }
        QRect place = anchor.laidOut;
        if (anchor.stretch & Qt::Horizontal) {
            // A widget never gets a width or height below 1 pixel, whatever the window shrinks to.
            place.setWidth(std::max(1, place.width() + dx));
        }
        if (anchor.stretch & Qt::Vertical) {
            place.setHeight(std::max(1, place.height() + dy));
        }
        if (anchor.follow & Qt::Horizontal) {
            place.translate(dx, 0);
        }
        if (anchor.follow & Qt::Vertical) {
            place.translate(0, dy);
        }
        anchor.widget->setGeometry(place);
    }
}

bool ResizeAnchors::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Resize) {
        Apply();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace paylode
