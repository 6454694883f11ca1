#include "EditCommands.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>

#include "platform/qt/AmountEdit.h"

namespace paylode {

namespace {

// The amount boxes are not text boxes for these commands.
QLineEdit* TextBox(QWidget* active) {
    if (qobject_cast<AmountEdit*>(active)) {
        return nullptr;
    }
    return qobject_cast<QLineEdit*>(active);
}

}  // namespace

void EditCopy(QWidget* active) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    if (QLineEdit* box = TextBox(active)) {
        clipboard->setText(box->selectedText());
    } else if (auto* list = qobject_cast<QComboBox*>(active)) {
        clipboard->setText(list->currentText());
    }
}

void EditCut(QWidget* active) {
    EditCopy(active);
    // A drop-down list holds only its own items and cannot be emptied: it keeps its selection.
    if (QLineEdit* box = TextBox(active); box && box->hasSelectedText()) {
        box->del();
    }
}

void EditPaste(QWidget* active) {
    const QString text = QGuiApplication::clipboard()->text();
    if (QLineEdit* box = TextBox(active)) {
        box->insert(text);
    } else if (auto* list = qobject_cast<QComboBox*>(active)) {
        // A text that names no item leaves the selection as it was.
        int item = list->findText(text, Qt::MatchFixedString);
        // A choice that shows a translation also takes the text it stands for ("Monthly").
        if (item < 0) {
            item = list->findData(text, Qt::UserRole, Qt::MatchFixedString);
        }
        if (item >= 0) {
            list->setCurrentIndex(item);
        }
    }
}

}  // namespace paylode
