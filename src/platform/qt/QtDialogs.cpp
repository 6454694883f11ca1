#include "QtDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>

namespace paylode {

namespace {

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
    QMessageBox box(ToQt(icon), QStringLiteral("Paylode"), text,
                    buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    parent);
    if (buttons == MessageButtons::YesNo) {
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    }
    const int pressed = box.exec();
    if (buttons == MessageButtons::Ok) {
        return MessageAnswer::Ok;
    }
    return pressed == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

std::optional<QString> QtDialogs::OpenFileName(QWidget* parent, const FileDialogRequest& request) {
    const QString path =
        QFileDialog::getOpenFileName(parent, QStringLiteral("Open"), StartPath(request), FilterOf(request));
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

std::optional<QString> QtDialogs::SaveFileName(QWidget* parent, const FileDialogRequest& request) {
    // The program asks about replacing a file itself where it wants to.
    const QString path =
        QFileDialog::getSaveFileName(parent, QStringLiteral("Save As"), StartPath(request), FilterOf(request),
                                     nullptr, QFileDialog::DontConfirmOverwrite);
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

bool QtDialogs::ChoosePrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace paylode
