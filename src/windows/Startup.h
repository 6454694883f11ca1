#pragma once

#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>

#include "files/DataFolder.h"

namespace paylode {

class Dialogs;

// The start of the program before its main window: one instance only, and the data folder with
// the list files installed beside the program moved into it.
class Startup {
public:
    // The lock of the running instance, in the user's runtime (or temporary) folder.
    static QString InstanceLockPath();
    // Holds the lock while the returned object lives; nothing when a running instance holds it.
    // A lock left by an instance that crashed does not count.
    static std::unique_ptr<QLockFile> ClaimSingleInstance(const QString& lockPath);

    // The user's local application-data folder; empty when the system names none.
    static QString GetSpecialFolderPath();

    struct Outcome {
        std::unique_ptr<QLockFile> instance;     // held until the program ends
        std::optional<DataFolderSetup> folders;  // nothing: the program ends with `exitCode`
        int exitCode = 0;
    };

    // Refuses a second instance ("Paylode is already running. ") and sets up the folders, showing
    // the messages of the move.
    static Outcome Run(Dialogs& dialogs, const QString& programFolder, const QString& lockPath);
};

}  // namespace paylode
