#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace paylode {

// Keeps a window's controls where they were laid out while the window is resized: the widgets that
// stretch take all the room the window gains or gives up, the widgets below (or right of) them move
// with the window's bottom (or right) edge, and every other control keeps its place.
class ResizeAnchors : public QObject {
    Q_OBJECT
public:
    // The window's size now is its laid-out size: it may grow, and shrink down to the height that
    // leaves every stretching widget half of its laid-out height (a smaller screen makes it smaller
    // still, see ScreenFit).
    explicit ResizeAnchors(QWidget* window);

    // `stretch`: the directions in which the widget grows with the window; `follow`: the directions
    // in which it moves with the window's far edge.
    void Add(QWidget* widget, Qt::Orientations stretch, Qt::Orientations follow = {});

    QSize LaidOutSize() const { return laidOut_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Anchor {
        QPointer<QWidget> widget;
        QRect laidOut;
        Qt::Orientations stretch;
        Qt::Orientations follow;
    };

    void Apply();
    void UpdateMinimumSize();

    QWidget* window_;
    QSize laidOut_;
    std::vector<Anchor> anchors_;
};

}  // namespace paylode
