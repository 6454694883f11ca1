#pragma once

#include <string>
#include <vector>

namespace paylode {

// The folders the program keeps its files in, and the messages the set-up leaves for the user.
struct DataFolderSetup {
    std::string dataFolder;  // DataFolder
    std::string listFolder;  // ListFolder: the list dialogs' first folder; empty for their default
    std::vector<std::string> messages;
};

// The user's data folder, and the list files installed beside the program that move into it.
class DataFolder {
public:
    // The DataFolder that SetUpDataFolder sets up, without creating or moving anything.
    static std::string FolderFor(const std::string& programFolder, const std::string& localAppData,
                                 const std::vector<std::string>& developmentFolders);

    // The data folder is `localAppData` + "/Paylode", created with any missing parent; list files
    // of the program folder move into it. Run from one of `developmentFolders`, the program keeps
    // everything in its own folder and creates or moves nothing.
    static DataFolderSetup SetUpDataFolder(const std::string& programFolder, const std::string& localAppData,
                                           const std::vector<std::string>& developmentFolders);

    // Moves every file of `source` whose name ends in "pyl" (exactly, lower case) into `target`,
    // leaving a backup "<name without .pyl>_sys.bkp" there; a list of that name already in
    // `target` is never replaced: the installed copy refreshes the backup and is deleted, but only
    // once the backup (or the user's list) is known to hold the same bytes; a failed copy leaves
    // it where it is. When the files may not move (see MayMoveListFiles), they are copied instead,
    // once per installed version, so nothing fails and nothing is reported again at the next start.
    // Returns the "error copying file : " messages to show: the reason in words, the file copied
    // to and what became of the list, ending with its path; a `target` that cannot be written is
    // one message for all the lists.
    static std::vector<std::string> MoveListFilesToDataFolder(const std::string& source,
                                                              const std::string& target, bool mayMove);

    // Whether the list files beside the program may leave its folder: only from a folder of the
    // user's own. An installed program's folder (a package's under /usr or /opt, or any the user
    // cannot write) is shared by every user and belongs to its package, and root can write into
    // it: there the lists are copied, so the package stays whole.
    static bool MayMoveListFiles(const std::string& programFolder, bool folderWritable, bool runByRoot);

    // The backup name of an installed list file: Sample.pyl gives Sample_sys.bkp.
    static std::string BackupName(const std::string& listFileName);
};

}  // namespace paylode
