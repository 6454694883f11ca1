#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Result.h"

namespace paylode {

// The three failures that moving list files at start tells apart; every other one is shown.
enum class FileFailureKind { MissingFile, ExistingFile, MissingPath, Other };

// Why one file operation failed: its kind, the system's error number and a description.
struct FileFailure {
    FileFailureKind kind = FileFailureKind::Other;
    int number = 0;
    std::string description;
};

// The outcome of one file operation.
using FileOutcome = ResultOf<void, FileFailure>;

// The file-system services of the program. Paths are plain text; nothing here throws.
class FileSystem {
public:
    // True when a file (not a folder) stands at the path. Any failure of the look-up reads as no.
    static bool FileExists(const std::string& path);
    static bool FolderExists(const std::string& path);
    // The names (without folder) of the plain files of a folder, in the folder's own listing
    // order; empty when the folder cannot be read.
    static std::vector<std::string> FolderFileNames(const std::string& folder);

    static FileOutcome CreateFolder(const std::string& path);
    // Deletes a file; a missing file is a MissingFile failure.
    static FileOutcome DeleteFile(const std::string& path);
    // The target becomes a copy of the source, an existing target replaced whole: the copy is
    // written as WriteFileAtomically writes, so a failed copy leaves the old target.
    static FileOutcome CopyFile(const std::string& source, const std::string& target);
    // Moves a file; fails with ExistingFile when the target exists and never replaces it.
    static FileOutcome MoveFile(const std::string& source, const std::string& target);

    // Whether a new file can be created in the folder (tried, not guessed from permissions).
    static bool FolderWritable(const std::string& folder);

    // The whole file, refused when larger than `maxBytes` (counted while reading).
    static ResultOf<std::string> ReadFile(const std::string& path, std::size_t maxBytes);
    // Writes a complete new file beside `path` and renames it over the old one only when the
    // new one is complete and flushed (the file and its folder), so a failed write leaves the old
    // file byte for byte. A symbolic link is written through to its final target and stays a
    // link; the new file keeps the old one's permissions. A target that is read-only, a folder, a
    // pipe, a device or a socket is refused and left alone. A save that dies half way leaves no
    // file behind but, rarely, a locked temporary one that the next save into the folder removes.
    // A failure's description completes "The file ... was not saved: ".
    [[nodiscard]] static Result WriteFileAtomically(const std::string& path, const std::string& bytes);

    // The folder part of a path, with its trailing separator ("" when there is none).
    static std::string FolderOf(const std::string& path);
    // The file title: the name without its folder.
    static std::string FileTitle(const std::string& path);
};

// Answers whether a file of that path exists; every failure of the look-up answers no.
bool CheckFileExists(const std::string& path);

}  // namespace paylode
