/*
 * Shows the program's message boxes, the system's open and save file dialogs and the print dialog,
 * and turns what the user picked into the program's answers. Message boxes get translated captions
 * with Alt letters, and question boxes get Yes as the default and an escape answer. Both file
 * dialogs build their start path and filter the same way. The save dialog adds the chosen format's
 * extension when the user typed a name without one.
 */
#include "QtDialogs.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <utility>

namespace paylode {

namespace {

// Maps the program's icon to Qt's; None and any unlisted value give no icon.
QMessageBox::Icon ToQt(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// The program's filters are written "description (*.ext)"; an empty one offers every file.
QString FilterOf(const FileDialogRequest& request) {
    return request.filterName.isEmpty() ? QStringLiteral("(*)") : request.filterName;
}

// Joins the folder and the name with a slash, or returns either alone when the other is empty:
// folder "/home/a" and name "a.txt" give "/home/a/a.txt".
QString StartPath(const FileDialogRequest& request) {
    if (request.initialFolder.isEmpty()) {
        return request.fileName;
    }
    return request.fileName.isEmpty() ? request.initialFolder
                                      : request.initialFolder + '/' + request.fileName;
}

}  // namespace

MessageAnswer QtDialogs::Message(QWidget* parent, const QString& text, MessageIcon icon,
                                 MessageButtons buttons) {
    // RecoverDiscard starts with no standard buttons because its two buttons are added below;
    // YesNo and YesNoCancel overwrite this Ok.
    QMessageBox::StandardButtons shown =
        buttons == MessageButtons::RecoverDiscard ? QMessageBox::NoButton : QMessageBox::Ok;
    if (buttons == MessageButtons::YesNo) {
        shown = QMessageBox::Yes | QMessageBox::No;
    } else if (buttons == MessageButtons::YesNoCancel) {
        shown = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    QMessageBox box(ToQt(icon), QStringLiteral("Paylode"), text, shown, parent);
    if (buttons == MessageButtons::RecoverDiscard) {
        QPushButton* recover =
            box.addButton(QCoreApplication::translate("QtDialogs", "&Recover"), QMessageBox::AcceptRole);
        box.addButton(QCoreApplication::translate("QtDialogs", "&Discard"), QMessageBox::DestructiveRole);
        box.setDefaultButton(recover);
        box.exec();
        // The clicked button is compared with Recover, so any other way the box ends answers No.
        return box.clickedButton() == recover ? MessageAnswer::Yes : MessageAnswer::No;
    }
    // Each answer has its letter for Alt, whatever the platform's own captions are.
    for (const auto& [button, caption] :
         {std::pair{QMessageBox::Yes, QCoreApplication::translate("QtDialogs", "&Yes")},
          std::pair{QMessageBox::No, QCoreApplication::translate("QtDialogs", "&No")},
          std::pair{QMessageBox::Cancel, QCoreApplication::translate("QtDialogs", "&Cancel")}}) {
        // button() gives null for a standard button the box does not show, so only the shown
        // buttons are renamed.
        if (QAbstractButton* shownButton = box.button(button)) {
            shownButton->setText(caption);
        }
    }
    if (buttons != MessageButtons::Ok) {
        box.setDefaultButton(QMessageBox::Yes);
        // Escape and the close box answer the button that changes nothing.
        box.setEscapeButton(buttons == MessageButtons::YesNoCancel ? QMessageBox::Cancel : QMessageBox::No);
    }
    // exec returns the value of the pressed standard button, which the switch maps back; an Ok box
    // answers Ok however it was closed.
    const int pressed = box.exec();
    switch (buttons) {
        case MessageButtons::Ok:
            return MessageAnswer::Ok;
        case MessageButtons::YesNo:
            return pressed == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
        case MessageButtons::YesNoCancel:
        case MessageButtons::RecoverDiscard:
            break;
    }
    // Only YesNoCancel reaches here, because RecoverDiscard returned above; anything but Yes or
    // No, such as Escape, answers Cancel.
    if (pressed == QMessageBox::Yes) {
        return MessageAnswer::Yes;
    }
    return pressed == QMessageBox::No ? MessageAnswer::No : MessageAnswer::Cancel;
}

std::optional<QString> QtDialogs::OpenFileName(QWidget* parent, const FileDialogRequest& request) {
    const QString path = QFileDialog::getOpenFileName(
        parent, QCoreApplication::translate("QtDialogs", "Open"), StartPath(request), FilterOf(request));
    // An empty path means the dialog was cancelled, and it is reported as no value.
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

std::optional<QString> QtDialogs::SaveFileName(QWidget* parent, const FileDialogRequest& request) {
    // The program asks about replacing a file itself where it wants to.
    QString chosenFilter;
    QString path = QFileDialog::getSaveFileName(parent, QCoreApplication::translate("QtDialogs", "Save As"),
                                                StartPath(request), FilterOf(request), &chosenFilter,
                                                QFileDialog::DontConfirmOverwrite);
    // Where several formats are offered, a name typed without an extension is saved in the one
    // chosen in the dialog ("Excel workbook (*.xlsx)" gives ".xlsx").
    if (!path.isEmpty() && request.filterName.contains(QStringLiteral(";;")) &&
        QFileInfo(path).suffix().isEmpty()) {
        // Finds the extension in the chosen filter. For "Excel workbook (*.xlsx)", star is 15 and
        // close is 22, so mid(17, 5) appends ".xlsx".
        const qsizetype star = chosenFilter.indexOf(QStringLiteral("(*."));
        const qsizetype close = chosenFilter.indexOf(QLatin1Char(')'), star);
        // Skips filters without "(*." and those with nothing between the dot and the bracket.
        if (star >= 0 && close > star + 3) {
            path += chosenFilter.mid(star + 2, close - star - 2);
        }
    }
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

bool QtDialogs::ChoosePrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    // True only when the user accepts; on acceptance the dialog writes its choices into printer.
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace paylode
