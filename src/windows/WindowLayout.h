#pragma once

class QDialog;
class QWidget;

namespace paylode {

// Places a control at a position and size given in twips of its container, converted through the
// screen's logical resolution, so that a window looks the same on a high-DPI screen.
void PlaceInTwips(QWidget* widget, int x, int y, int width, int height);

// A length in twips as pixels of the widget's screen, across.
int TwipsWide(const QWidget* widget, int twips);

// Gives a window a fixed size in twips.
void SetFixedSizeInTwips(QWidget* window, int width, int height);

// Gives a window its laid-out size in twips; the user may resize it afterwards.
void SetSizeInTwips(QWidget* window, int width, int height);

// The windows were laid out for a small dialog font; larger ones would not fit their controls.
void UseFormFont(QWidget* window);

// A modal dialog with a fixed frame and no minimise or maximise button; as a dialog it stays out of
// the task bar.
void MakeFixedDialog(QDialog* dialog);

// A modal window that the user can resize and maximise, as any window of the desktop.
void MakeResizableDialog(QDialog* dialog);

}  // namespace paylode
