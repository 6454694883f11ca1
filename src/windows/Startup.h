#pragma once

#include <QString>
#include <memory>

#include "files/DataFolder.h"
#include "platform/InstanceLock.h"
#include "platform/Result.h"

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

    // What a start that goes on holds.
    struct Started {
        std::unique_ptr<InstanceLock> instance;  // held until the program ends
        DataFolderSetup folders;
    };

    // Refuses a second instance on the same data folder ("Paylode is already running. ") and sets
    // up the folders, showing the messages of the move. A start that cannot go on fails with the
    // exit code the program ends with.
    static ResultOf<Started, int> Run(Dialogs& dialogs, const QString& programFolder);
};

}  // namespace paylode
