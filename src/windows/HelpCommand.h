#pragma once

#include <QString>
#include <memory>

class QWidget;

namespace paylode {

class Dialogs;
class frmHelp;

// The part of the help document a window's Help opens at.
enum class HelpSection {
    Top,       // the start of the document
    DebtList,  // "Entering your debts": the main window
    Results,   // "Calculating your results": the results window
    Schedule,  // "The payment schedule"
    Plan,      // "Your debt-free plan"
};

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

    // Loads the document and shows the help window modally at the heading of `section` (at the
    // top when the document has no such heading), or, when the document cannot be loaded, the
    // message " " + the failure's description + ".  Cannot access help file at his time." and no
    // window.
    static void ShowHelp(QWidget* parent, Dialogs& dialogs, HelpSection section = HelpSection::Top);

    // The help window with the document loaded but not yet shown; nothing after the message.
    static std::unique_ptr<frmHelp> LoadHelp(QWidget* parent, Dialogs& dialogs,
                                             HelpSection section = HelpSection::Top);

    // The heading a section starts with in the document; empty for the top.
    static QString SectionHeading(HelpSection section);
};

}  // namespace paylode
