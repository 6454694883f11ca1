#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "files/DataFolder.h"
#include "platform/InstanceLock.h"

namespace paylode {

class Dialogs;

// The start of the program before its main window: one instance only, and the data folder with
// the list files installed beside the program moved into it.
class Startup {
public:
    // The name of the instance lock in the data folder: two starts on the same data folder are one
    // instance, whatever else of their environment differs.
    static constexpr const char* kLockFileName = ".paylode.lock";

    // The user's local application-data folder; empty when the system names none.
    static QString GetSpecialFolderPath();

    struct Outcome {
        std::unique_ptr<InstanceLock> instance;  // held until the program ends
        std::optional<DataFolderSetup> folders;  // nothing: the program ends with `exitCode`
        int exitCode = 0;
    };

    // Refuses a second instance on the same data folder ("Paylode is already running. ") and sets
    // up the folders, showing the messages of the move.
    static Outcome Run(Dialogs& dialogs, const QString& programFolder);
};

}  // namespace paylode
