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

    // Where the instance of a data folder keeps its second lock and serves the hand-over of a
    // second start: the user's runtime folder, under a name made of the data folder's path.
    struct InstancePlaces {
        QString runtimeLock;     // empty when the system names no runtime folder
        QString handOverSocket;  // empty likewise
    };
    static InstancePlaces PlacesFor(const std::string& dataFolder);

    // What a start that goes on holds.
    struct Started {
        std::unique_ptr<InstanceLock> instance;  // held until the program ends
        DataFolderSetup folders;
        QString handOverSocket;  // where this instance serves second starts
    };

    // Refuses a second instance on the same data folder and sets up the folders, showing the
    // messages of the move. A second start hands `listPath` (absolute; empty for none) to the
    // running instance and ends at once; only when none takes it does it say "Paylode is already
    // running. ". A start that cannot make sure it is the only one refuses to run. A start that
    // cannot go on fails with the exit code the program ends with.
    static ResultOf<Started, int> Run(Dialogs& dialogs, const QString& programFolder,
                                      const QString& listPath = {});
};

}  // namespace paylode
