#pragma once

#include <QString>
#include <memory>

class QWidget;

namespace paylode {

class Dialogs;
class frmHelp;

// The help procedure behind Help > Contents and the results window's "Help": the help document
// "Overview.rtf" is read from the program's folder on every request, so an edited document shows
// at once.
class HelpCommand {
public:
    // The folder that holds the help document: the program's own folder unless set otherwise.
    static QString HelpFolder();
    // Points the help at another folder (tests, a development run); empty goes back.
    static void SetHelpFolder(const QString& folder);
    static QString HelpPath();

    // Loads the document and shows the help window modally, or, when the document cannot be
    // loaded, the message " " + the failure's description + ".  Cannot access help file at his
    // time." and no window.
    static void ShowHelp(QWidget* parent, Dialogs& dialogs);

    // The help window with the document loaded but not yet shown; nothing after the message.
    static std::unique_ptr<frmHelp> LoadHelp(QWidget* parent, Dialogs& dialogs);
};

}  // namespace paylode
