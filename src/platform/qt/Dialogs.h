#pragma once

#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace paylode {

enum class MessageIcon { None, Critical, Question, Information };
// YesNoCancel is for questions whose Cancel (also Escape and the close box) keeps everything as it was.
// RecoverDiscard shows "Recover" (answering Yes) and "Discard" (No) for the question after a crash.
enum class MessageButtons { Ok, YesNo, YesNoCancel, RecoverDiscard };
enum class MessageAnswer { Ok, Yes, No, Cancel };

struct FileDialogRequest {
    QString initialFolder;  // empty: the dialog's own default
    QString fileName;       // preset name, may be empty
    QString filterName;     // for example "paylode Files (*.pyl)"
};

// Every message box, file dialog and printer dialog of the program goes through this seam, so
// that each command can run without a person: tests hand the windows a scripted double.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The title bar always reads "Paylode".
    virtual MessageAnswer Message(QWidget* parent, const QString& text, MessageIcon icon,
                                  MessageButtons buttons = MessageButtons::Ok) = 0;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> OpenFileName(QWidget* parent, const FileDialogRequest& request) = 0;
    virtual std::optional<QString> SaveFileName(QWidget* parent, const FileDialogRequest& request) = 0;
    // Shows the printer dialog for `printer`; false when the user cancelled.
    virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer) = 0;
};

}  // namespace paylode
