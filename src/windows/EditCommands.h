#pragma once

class QWidget;

namespace paylode {

// The Edit menu's Copy, Cut and Paste between the system clipboard and the control that has the
// focus. Text boxes work on their selected text, drop-down lists on their shown text; amount boxes,
// tables and buttons are left alone. Nothing is checked or reformatted.
void EditCopy(QWidget* active);
void EditCut(QWidget* active);
void EditPaste(QWidget* active);

}  // namespace paylode
