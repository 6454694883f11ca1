#pragma once

#include "platform/qt/Dialogs.h"

namespace paylode {

// The dialogs a person sees: message boxes titled "Paylode", the system's file dialogs and the
// printer dialog.
class QtDialogs : public Dialogs {
public:
    MessageAnswer Message(QWidget* parent, const QString& text, MessageIcon icon,
                          MessageButtons buttons = MessageButtons::Ok) override;
    std::optional<QString> OpenFileName(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<QString> SaveFileName(QWidget* parent, const FileDialogRequest& request) override;
    bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;
};

}  // namespace paylode
