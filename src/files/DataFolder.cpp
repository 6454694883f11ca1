#include "DataFolder.h"

#include <algorithm>
#include <filesystem>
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

bool ShownKind(FileFailureKind kind) {
    return kind != FileFailureKind::None && kind != FileFailureKind::MissingFile &&
           kind != FileFailureKind::ExistingFile && kind != FileFailureKind::MissingPath;
}

std::string CopyErrorMessage(const FileOutcome& outcome, const std::string& sourcePath) {
    return "error copying file : " + std::to_string(outcome.number) + " " + outcome.description + " " +
           sourcePath;
}

bool SameContent(const std::string& first, const std::string& second) {
    std::string a;
    std::string b;
    return FileSystem::ReadFile(first, kCompareLimit, a).IsOk() &&
           FileSystem::ReadFile(second, kCompareLimit, b).IsOk() && a == b;
}

void MoveOne(const std::string& sourcePath, const std::string& targetPath, const std::string& backupPath,
             std::vector<std::string>& messages) {
    const FileOutcome copied = FileSystem::CopyFile(sourcePath, backupPath);
    if (ShownKind(copied.kind)) {
        messages.push_back(CopyErrorMessage(copied, sourcePath));
    }
    const FileOutcome moved = FileSystem::MoveFile(sourcePath, targetPath);
    if (moved.kind == FileFailureKind::ExistingFile) {
        (void)FileSystem::DeleteFile(sourcePath);
    } else if (ShownKind(moved.kind)) {
        messages.push_back(CopyErrorMessage(moved, sourcePath));
    }
}

// The installed file stays where it is. A backup equal to it means this version was copied at an
// earlier start: then nothing is done, and a list the user deleted from the data folder stays gone.
void CopyOnce(const std::string& sourcePath, const std::string& targetPath, const std::string& backupPath,
              std::vector<std::string>& messages) {
    if (SameContent(sourcePath, backupPath)) {
        return;
    }
    const FileOutcome backedUp = FileSystem::CopyFile(sourcePath, backupPath);
    if (ShownKind(backedUp.kind)) {
        messages.push_back(CopyErrorMessage(backedUp, sourcePath));
    }
    if (!FileSystem::FileExists(targetPath)) {
        const FileOutcome copied = FileSystem::CopyFile(sourcePath, targetPath);
        if (ShownKind(copied.kind)) {
            messages.push_back(CopyErrorMessage(copied, sourcePath));
        }
    }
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
    for (const std::string& name : FileSystem::FolderFileNames(source)) {
        if (!EndsWithPyl(name)) {
            continue;
        }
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
