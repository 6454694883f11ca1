#include "HelpCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextBrowser>
#include <QTextCursor>

#include "frmHelp.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RtfDocument.h"

namespace paylode {

namespace {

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

std::unique_ptr<frmHelp> HelpCommand::LoadHelp(QWidget* parent, Dialogs& dialogs) {
    auto window = std::make_unique<frmHelp>(parent);
    const Result loaded = RtfDocument::LoadFile(HelpPath(), *window->Document());
    if (loaded.Failed()) {
        dialogs.Message(parent,
                        QStringLiteral(" ") + QString::fromStdString(loaded.Description()) +
                            QStringLiteral(".  Cannot access help file at this time."),
                        MessageIcon::Information);
        return nullptr;
    }
    // The reader starts at the top of the document.
    window->rtfHelp()->moveCursor(QTextCursor::Start);
    return window;
}

void HelpCommand::ShowHelp(QWidget* parent, Dialogs& dialogs) {
    if (std::unique_ptr<frmHelp> window = LoadHelp(parent, dialogs)) {
        window->exec();
    }
}

}  // namespace paylode
