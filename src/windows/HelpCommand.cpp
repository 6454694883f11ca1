/*
 * Finds, loads and shows the help document. The folder is the program's own unless an override is
 * set. LoadHelp reads "Overview.rtf" from it into a new help window and places the reader at the
 * translated heading of the section asked for. ShowHelp runs that window modally. A load failure
 * gives a message and no window.
 */
#include "HelpCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>

#include "frmHelp.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RtfDocument.h"

namespace paylode {

namespace {

// A function-local static, so the override exists before its first use; empty means none is set.
QString& FolderOverride() {
    static QString folder;
    return folder;
}

}  // namespace

QString HelpCommand::HelpFolder() {
    if (!FolderOverride().isEmpty()) {
        return FolderOverride();
    }
    // The real location of the program, also when it is started through a link on the path.
    return QCoreApplication::applicationDirPath();
}

void HelpCommand::SetHelpFolder(const QString& folder) {
    FolderOverride() = folder;
}

QString HelpCommand::HelpPath() {
    return QDir(HelpFolder()).filePath(QStringLiteral("Overview.rtf"));
}

QString HelpCommand::SectionHeading(HelpSection section) {
    switch (section) {
        case HelpSection::DebtList:
            return QCoreApplication::translate("HelpCommand", "Entering your debts");
        case HelpSection::Results:
            return QCoreApplication::translate("HelpCommand", "Calculating your results");
        case HelpSection::Schedule:
            return QCoreApplication::translate("HelpCommand", "The payment schedule");
        case HelpSection::Plan:
            return QCoreApplication::translate("HelpCommand", "Your debt-free plan");
        case HelpSection::Top:
            break;
    }
    // Top has no heading, and the empty result makes LoadHelp skip the search.
    return {};
}

std::unique_ptr<frmHelp> HelpCommand::LoadHelp(QWidget* parent, Dialogs& dialogs, HelpSection section) {
    auto window = std::make_unique<frmHelp>(parent);
    const Result loaded = RtfDocument::LoadFile(HelpPath(), *window->Document());
    if (loaded.Failed()) {
        dialogs.Message(
            parent,
            QStringLiteral(" ") + QString::fromStdString(loaded.Description()) +
                QCoreApplication::translate("HelpCommand", ".  Cannot access help file at this time."),
            MessageIcon::Information);
        // Returning null destroys the unloaded window through its unique_ptr.
        return nullptr;
    }
    // The reader starts at the section's heading: a paragraph that is the heading and nothing more,
    // not a mention of it in the text.
    window->rtfHelp()->moveCursor(QTextCursor::Start);
    const QString heading = SectionHeading(section);
    if (!heading.isEmpty()) {
        for (QTextBlock block = window->Document()->begin(); block.isValid(); block = block.next()) {
            // Trimmed so spaces around the heading still match, while a block with more text, such
            // as "See Entering your debts", does not.
            if (block.text().trimmed() == heading) {
                window->StartAt(block.position());
                break;
            }
        }
    }
    return window;
}

void HelpCommand::ShowHelp(QWidget* parent, Dialogs& dialogs, HelpSection section) {
    if (std::unique_ptr<frmHelp> window = LoadHelp(parent, dialogs, section)) {
        // Runs modally; the window is deleted when ShowHelp returns.
        window->exec();
    }
}

}  // namespace paylode
