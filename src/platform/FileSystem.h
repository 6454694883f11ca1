#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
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

// What tells one version of a file from another: a file replaced whole (a new inode), written
// to (size or time) or touched has another stamp.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

// The file-system services of the program. Paths are plain text; nothing here throws.
class FileSystem {
public:
    // True when a file (not a folder) stands at the path. Any failure of the look-up reads as no.
    static bool FileExists(const std::string& path);
    static bool FolderExists(const std::string& path);
    // What stands at the path when it is something other than a file: "a folder", "a pipe", "a
    // socket" or "a device"; nothing for a file or when nothing is there.
    static std::optional<std::string> NotAFile(const std::string& path);
    // The stamp of the file at the path now; nothing when it cannot be looked up.
    static std::optional<FileStamp> Stamp(const std::string& path);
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
    // file behind but, rarely, a temporary one that the next save into the folder removes; that
    // clean-up removes only files that prove to be such temporary files of ours.
    // A failure's description completes "The file ... was not saved: ".
    [[nodiscard]] static Result WriteFileAtomically(const std::string& path, const std::string& bytes);

    // A name that a save gives its temporary file of that inode number (".paylode-", ten random
    // characters, "-" and a check of both): the clean-up of a later save removes a file only when
    // its name is the one made for its own inode, so no file of the user's is ever taken for one.
    static std::string TemporaryName(std::uint64_t inode);

    // The folder part of a path, with its trailing separator ("" when there is none).
    static std::string FolderOf(const std::string& path);
    // The file title: the name without its folder.
    static std::string FileTitle(const std::string& path);
    // The path with ".<extension>" added when its file title has none ("MyDebts" gives
    // "MyDebts.pyl"; "my.debts" and ".pyl" files stay as they are).
    static std::string WithDefaultExtension(const std::string& path, const std::string& extension);
    // The file title without ".<extension>" at its end, in any case ("Budget.PYL" gives "Budget").
    static std::string TitleWithout(const std::string& path, const std::string& extension);
};

// Answers whether a file of that path exists; every failure of the look-up answers no.
bool CheckFileExists(const std::string& path);

}  // namespace paylode
