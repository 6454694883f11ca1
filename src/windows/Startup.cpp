#include "Startup.h"

#include <QStandardPaths>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/qt/Dialogs.h"
#include "platform/qt/NativePath.h"

namespace paylode {

namespace {

// Folders from which the program keeps its files beside itself instead of in the data folder.
// None: the data folder is always used.
const std::vector<std::string> kDevelopmentFolders;

}  // namespace

QString Startup::GetSpecialFolderPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

ResultOf<Startup::Started, int> Startup::Run(Dialogs& dialogs, const QString& programFolder) {
    using Outcome = ResultOf<Started, int>;
    const QString localAppData = GetSpecialFolderPath();
    if (localAppData.isEmpty()) {
        dialogs.Message(nullptr, QStringLiteral("The folder path could not be detected"),
                        MessageIcon::Critical);
        return Outcome::Failure(1);
    }
    const std::string program = NativePath(programFolder);
    const std::string appData = NativePath(localAppData);
    // The lock lives in the data folder, so the folder must exist before anything else happens.
    const std::string dataFolder = DataFolder::FolderFor(program, appData, kDevelopmentFolders);
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder, ignored);
    InstanceLock::Claim claim = InstanceLock::Take(dataFolder + "/" + kLockFileName);
    if (claim.heldElsewhere) {
        dialogs.Message(nullptr, QStringLiteral("Paylode is already running. "), MessageIcon::Information);
        return Outcome::Failure(0);
    }
    Started started{std::move(claim.lock),
                    DataFolder::SetUpDataFolder(program, appData, kDevelopmentFolders)};
    for (const std::string& message : started.folders.messages) {
        dialogs.Message(nullptr, QString::fromStdString(message), MessageIcon::Information);
    }
    return started;
}

}  // namespace paylode
