#include "Startup.h"

#include <QStandardPaths>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace paylode {

namespace {

// Folders from which the program keeps its files beside itself instead of in the data folder.
// None: the data folder is always used.
const std::vector<std::string> kDevelopmentFolders;

}  // namespace

QString Startup::InstanceLockPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    }
    return folder + QStringLiteral("/Paylode.lock");
}

std::unique_ptr<QLockFile> Startup::ClaimSingleInstance(const QString& lockPath) {
    auto lock = std::make_unique<QLockFile>(lockPath);
    // A lock is stale only when its process is gone, never by its age: the first instance may run
    // for days.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        return nullptr;
    }
    return lock;
}

QString Startup::GetSpecialFolderPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

Startup::Outcome Startup::Run(Dialogs& dialogs, const QString& programFolder, const QString& lockPath) {
    Outcome outcome;
    outcome.instance = ClaimSingleInstance(lockPath);
    if (!outcome.instance) {
        dialogs.Message(nullptr, QStringLiteral("Paylode is already running. "), MessageIcon::Information);
        return outcome;
    }
    const QString localAppData = GetSpecialFolderPath();
    if (localAppData.isEmpty()) {
        dialogs.Message(nullptr, QStringLiteral("The folder path could not be detected"),
                        MessageIcon::Critical);
        outcome.exitCode = 1;
        return outcome;
    }
    outcome.folders = DataFolder::SetUpDataFolder(programFolder.toStdString(), localAppData.toStdString(),
                                                  kDevelopmentFolders);
    for (const std::string& message : outcome.folders->messages) {
        dialogs.Message(nullptr, QString::fromStdString(message), MessageIcon::Information);
    }
    return outcome;
}

}  // namespace paylode
