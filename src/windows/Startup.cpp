#include "Startup.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QStandardPaths>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/qt/Dialogs.h"
#include "platform/qt/HandOver.h"
#include "platform/qt/NativePath.h"

namespace paylode {

namespace {

// Folders from which the program keeps its files beside itself instead of in the data folder.
// None: the data folder is always used.
const std::vector<std::string> kDevelopmentFolders;

// Long enough for a running program to answer while it shows a dialog; a stuck one is told of.
constexpr int kHandOverTimeoutMs = 5000;

}  // namespace

Startup::InstancePlaces Startup::PlacesFor(const std::string& dataFolder) {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) {
        return {};
    }
    // The same folder reached by another path, or through a link, is the same instance.
    std::error_code failed;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(dataFolder, failed);
    if (failed) {
        canonical = dataFolder;
    }
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(QByteArray::fromStdString(canonical.string()), QCryptographicHash::Sha256)
            .toHex()
            .left(24));
    const QString base = runtime + QStringLiteral("/paylode-") + key;
    return {base + QStringLiteral(".lock"), base + QStringLiteral(".socket")};
}

QString Startup::GetSpecialFolderPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

ResultOf<Startup::Started, int> Startup::Run(Dialogs& dialogs, const QString& programFolder,
                                             const QString& listPath) {
    using Outcome = ResultOf<Started, int>;
    const QString localAppData = GetSpecialFolderPath();
    if (localAppData.isEmpty()) {
        dialogs.Message(nullptr,
                        QCoreApplication::translate("Startup", "The folder path could not be detected"),
                        MessageIcon::Critical);
        return Outcome::Failure(1);
    }
    const std::string program = NativePath(programFolder);
    const std::string appData = NativePath(localAppData);
    // The lock lives in the data folder, so the folder must exist before anything else happens.
    const std::string dataFolder = DataFolder::FolderFor(program, appData, kDevelopmentFolders);
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder, ignored);
    const InstancePlaces places = PlacesFor(dataFolder);
    std::vector<std::string> lockPaths{dataFolder + "/" + kLockFileName};
    if (!places.runtimeLock.isEmpty()) {
        lockPaths.push_back(NativePath(places.runtimeLock));
    }
    InstanceLock::Claim claim = InstanceLock::Take(lockPaths);
    if (claim.heldElsewhere) {
        // The running instance shows itself and opens the list; this start leaves at once.
        if (!places.handOverSocket.isEmpty() &&
            HandOverTo(places.handOverSocket, listPath, kHandOverTimeoutMs)) {
            return Outcome::Failure(0);
        }
        dialogs.Message(nullptr, QCoreApplication::translate("Startup", "Paylode is already running. "),
                        MessageIcon::Information);
        return Outcome::Failure(0);
    }
    if (!claim.lock) {
        // Two windows on one data folder would each overwrite the other's lists.
        dialogs.Message(nullptr,
                        QCoreApplication::translate(
                            "Startup",
                            "Paylode cannot start: it cannot make sure that no other Paylode uses "
                            "the data folder ") +
                            PathText(dataFolder) + QStringLiteral(" (") +
                            QString::fromStdString(claim.failure) + QStringLiteral(")."),
                        MessageIcon::Critical);
        return Outcome::Failure(1);
    }
    Started started{std::move(claim.lock), DataFolder::SetUpDataFolder(program, appData, kDevelopmentFolders),
                    places.handOverSocket};
    for (const std::string& message : started.folders.messages) {
        dialogs.Message(nullptr, QString::fromStdString(message), MessageIcon::Information);
    }
    return started;
}

}  // namespace paylode
