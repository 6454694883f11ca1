/*
 * Converts layouts given in twips to pixels through each widget's logical DPI, horizontally and
 * vertically apart, and sets the form font and the window flags of fixed and resizable dialogs.
 */
#include "WindowLayout.h"

#include <QDialog>
#include <QFont>
#include <QWidget>

#include "platform/GridTable.h"

namespace paylode {

namespace {

constexpr double kFormFontPoints = 8.25;

// Adding half the divisor before the integer division rounds to the nearest pixel for non-negative
// twips.
int Px(int twips, int dpi) {
    return (twips * dpi + kTwipsPerInch / 2) / kTwipsPerInch;
}

}  // namespace

void PlaceInTwips(QWidget* widget, int x, int y, int width, int height) {
    // The horizontal and vertical resolutions can differ, so x and width use one and y and height
    // the other.
    const int dpiX = widget->logicalDpiX();
    const int dpiY = widget->logicalDpiY();
    widget->setGeometry(Px(x, dpiX), Px(y, dpiY), Px(width, dpiX), Px(height, dpiY));
}

int TwipsWide(const QWidget* widget, int twips) {
    return Px(twips, widget->logicalDpiX());
}

void SetFixedSizeInTwips(QWidget* window, int width, int height) {
    window->setFixedSize(Px(width, window->logicalDpiX()), Px(height, window->logicalDpiY()));
}

void SetSizeInTwips(QWidget* window, int width, int height) {
    window->resize(Px(width, window->logicalDpiX()), Px(height, window->logicalDpiY()));
}

void UseFormFont(QWidget* window) {
    QFont small = window->font();
    // Only the point size changes; the family and other attributes of the window's font stay.
    small.setPointSizeF(kFormFontPoints);
    window->setFont(small);
}

void MakeFixedDialog(QDialog* dialog) {
    // No minimise or maximise hint is set, so the frame offers only the title, system menu and
    // close button.
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog->setModal(true);
}

void MakeResizableDialog(QDialog* dialog) {
    // A normal window rather than a dialog: window managers offer no maximise button on dialogs.
    dialog->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                           Qt::WindowCloseButtonHint);
    dialog->setModal(true);
}

}  // namespace paylode
