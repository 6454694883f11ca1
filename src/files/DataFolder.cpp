#include "DataFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include <unistd.h>

#include "platform/FileSystem.h"

namespace paylode {

namespace {

// Larger than any list file; a larger installed file simply counts as changed.
constexpr std::size_t kCompareLimit = 64u << 20;

bool IsDevelopmentFolder(const std::string& programFolder,
                         const std::vector<std::string>& developmentFolders) {
    return std::find(developmentFolders.begin(), developmentFolders.end(), programFolder) !=
           developmentFolders.end();
}

bool EndsWithPyl(const std::string& name) {
    return name.size() >= 3 && name.compare(name.size() - 3, 3, "pyl") == 0;
}

// The failures that moving list files at start does not tell the user of.
bool Quiet(const FileFailure& failure) {
    return failure.kind == FileFailureKind::MissingFile || failure.kind == FileFailureKind::ExistingFile ||
           failure.kind == FileFailureKind::MissingPath;
}

// The message of a failure that is shown: the reason in words, the file the copy was going to,
// what became of the list, and the list's own path.
void Report(const FileOutcome& outcome, const std::string& destination, const std::string& fate,
            const std::string& sourcePath, std::vector<std::string>& messages) {
    if (outcome.Failed() && !Quiet(outcome.Error())) {
        messages.push_back("error copying file : " + outcome.Error().description + " (" + destination +
                           "); " + fate + ": " + sourcePath);
    }
}

bool SameContent(const std::string& first, const std::string& second) {
    const ResultOf<std::string> a = FileSystem::ReadFile(first, kCompareLimit);
    const ResultOf<std::string> b = FileSystem::ReadFile(second, kCompareLimit);
    return a.IsOk() && b.IsOk() && a.Value() == b.Value();
}

// The installed list leaves the program folder only where an identical copy of it is known to be
// in the data folder: moved there whole, or, when the user's list of that name stays, in its
// backup. Whatever fails, the list is still somewhere.
void MoveOne(const std::string& sourcePath, const std::string& targetPath, const std::string& backupPath,
             std::vector<std::string>& messages) {
    const FileOutcome backedUp = FileSystem::CopyFile(sourcePath, backupPath);
    const FileOutcome moved = FileSystem::MoveFile(sourcePath, targetPath);
    if (moved.IsOk()) {
        Report(backedUp, backupPath, "moved without a backup", sourcePath, messages);
        return;
    }
    if (moved.Error().kind != FileFailureKind::ExistingFile) {
        Report(backedUp, backupPath, "left in place", sourcePath, messages);
        if (backedUp.IsOk()) {
            Report(moved, targetPath, "left in place", sourcePath, messages);
        }
        return;
    }
    if (!SameContent(sourcePath, backupPath) && !SameContent(sourcePath, targetPath)) {
        // The user's list of that name stays, and no copy of the installed one is known: it stays.
        const bool told = backedUp.Failed() && !Quiet(backedUp.Error());
        Report(told ? backedUp
                    : FileOutcome::Failure(
                          FileFailure{FileFailureKind::Other, 0, "The backup is not the same as the list"}),
               backupPath, "left in place", sourcePath, messages);
        return;
    }
    // An identical copy is in the data folder; a list that cannot be deleted simply stays
    // installed, and the next start finds the same copy and tries again.
    Report(backedUp, backupPath, "no backup of", sourcePath, messages);
    (void)FileSystem::DeleteFile(sourcePath);
}

// The installed file stays where it is. A backup equal to it means this version was copied at an
// earlier start: then nothing is done, and a list the user deleted from the data folder stays gone.
void CopyOnce(const std::string& sourcePath, const std::string& targetPath, const std::string& backupPath,
              std::vector<std::string>& messages) {
    if (SameContent(sourcePath, backupPath)) {
        return;
    }
    Report(FileSystem::CopyFile(sourcePath, backupPath), backupPath, "no backup of", sourcePath, messages);
    if (!FileSystem::FileExists(targetPath)) {
        Report(FileSystem::CopyFile(sourcePath, targetPath), targetPath, "not copied", sourcePath, messages);
    }
}

// Why no list can be written into `folder`, in words; nothing when it can be written. A folder
// that refuses every file (a read-only file system) is told once, not once for every list.
std::optional<std::string> WhyNotWritable(const std::string& folder) {
    if (::access(folder.c_str(), W_OK | X_OK) == 0) {
        return std::nullopt;
    }
    return std::string(std::strerror(errno));
}

}  // namespace

std::string DataFolder::BackupName(const std::string& listFileName) {
    const std::size_t keep = listFileName.size() >= 4 ? listFileName.size() - 4 : 0;
    return listFileName.substr(0, keep) + "_sys.bkp";
}

std::string DataFolder::FolderFor(const std::string& programFolder, const std::string& localAppData,
                                  const std::vector<std::string>& developmentFolders) {
    return IsDevelopmentFolder(programFolder, developmentFolders) ? programFolder : localAppData + "/Paylode";
}

DataFolderSetup DataFolder::SetUpDataFolder(const std::string& programFolder, const std::string& localAppData,
                                            const std::vector<std::string>& developmentFolders) {
    DataFolderSetup setup;
    setup.dataFolder = FolderFor(programFolder, localAppData, developmentFolders);
    if (IsDevelopmentFolder(programFolder, developmentFolders)) {
        return setup;
    }
    setup.listFolder = setup.dataFolder;
    // A fresh account may not have its local data folder yet. A failure shows later, when a
    // command uses the folder.
    std::error_code ignored;
    std::filesystem::create_directories(setup.listFolder, ignored);
    setup.messages = MoveListFilesToDataFolder(
        programFolder, setup.listFolder,
        MayMoveListFiles(programFolder, FileSystem::FolderWritable(programFolder), ::geteuid() == 0));
    return setup;
}

bool DataFolder::MayMoveListFiles(const std::string& programFolder, bool folderWritable, bool runByRoot) {
    const auto under = [&programFolder](std::string_view prefix) {
        return programFolder.starts_with(prefix);
    };
    return folderWritable && !runByRoot && !under("/usr/") && !under("/opt/");
}

std::vector<std::string> DataFolder::MoveListFilesToDataFolder(const std::string& source,
                                                               const std::string& target, bool mayMove) {
    std::vector<std::string> messages;
    std::vector<std::string> names = FileSystem::FolderFileNames(source);
    std::erase_if(names, [](const std::string& name) { return !EndsWithPyl(name); });
    if (names.empty()) {
        return messages;
    }
    if (const std::optional<std::string> reason = WhyNotWritable(target)) {
        messages.push_back("error copying file : " + *reason + " (" + target +
                           "); the lists stay in: " + source);
        return messages;
    }
    for (const std::string& name : names) {
        const std::string sourcePath = source + "/" + name;
        const std::string targetPath = target + "/" + name;
        const std::string backupPath = target + "/" + BackupName(name);
        if (mayMove) {
            MoveOne(sourcePath, targetPath, backupPath, messages);
        } else {
            CopyOnce(sourcePath, targetPath, backupPath, messages);
        }
    }
    return messages;
}

}  // namespace paylode
