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

// The failures that moving list files at start does not tell the user of.
bool Quiet(const FileFailure& failure) {
    return failure.kind == FileFailureKind::MissingFile || failure.kind == FileFailureKind::ExistingFile ||
           failure.kind == FileFailureKind::MissingPath;
}

// Adds the message of a failure that is shown.
void Report(const FileOutcome& outcome, const std::string& sourcePath, std::vector<std::string>& messages) {
    if (outcome.Failed() && !Quiet(outcome.Error())) {
        messages.push_back("error copying file : " + std::to_string(outcome.Error().number) + " " +
                           outcome.Error().description + " " + sourcePath);
    }
}

bool SameContent(const std::string& first, const std::string& second) {
    const ResultOf<std::string> a = FileSystem::ReadFile(first, kCompareLimit);
    const ResultOf<std::string> b = FileSystem::ReadFile(second, kCompareLimit);
    return a.IsOk() && b.IsOk() && a.Value() == b.Value();
}

void MoveOne(const std::string& sourcePath, const std::string& targetPath, const std::string& backupPath,
             std::vector<std::string>& messages) {
    Report(FileSystem::CopyFile(sourcePath, backupPath), sourcePath, messages);
    const FileOutcome moved = FileSystem::MoveFile(sourcePath, targetPath);
    if (moved.Failed() && moved.Error().kind == FileFailureKind::ExistingFile) {
        (void)FileSystem::DeleteFile(sourcePath);
    } else {
        Report(moved, sourcePath, messages);
    }
}

// The installed file stays where it is. A backup equal to it means this version was copied at an
// earlier start: then nothing is done, and a list the user deleted from the data folder stays gone.
void CopyOnce(const std::string& sourcePath, const std::string& targetPath, const std::string& backupPath,
              std::vector<std::string>& messages) {
    if (SameContent(sourcePath, backupPath)) {
        return;
    }
    Report(FileSystem::CopyFile(sourcePath, backupPath), sourcePath, messages);
    if (!FileSystem::FileExists(targetPath)) {
        Report(FileSystem::CopyFile(sourcePath, targetPath), sourcePath, messages);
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
