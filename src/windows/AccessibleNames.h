#pragma once

#include <QString>

class QWidget;

namespace paylode {

// What a screen reader says for each control of a window: the label beside a field (its buddy),
// read without its colon and mnemonic, or the window's own name for a control no label explains;
// the tables by their titles; descriptions from the "What is this?" texts and the labels' tips.
// A window calls it once, at the end of its construction. Names already given are left alone.
void NameForScreenReaders(QWidget* window);

// A label's caption as a name: no mnemonic "&", no colon, no surrounding blanks.
QString AccessibleCaption(const QString& caption);

}  // namespace paylode
