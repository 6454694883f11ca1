#include "FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace paylode {

namespace {

FileOutcome Failure(FileFailureKind kind, int number) {
    return FileOutcome{kind, number, std::strerror(number)};
}

FileOutcome Success() {
    return FileOutcome{};
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A failure of the target side: a missing or non-folder parent reads as a missing path.
FileOutcome TargetFailure(int number) {
    if (number == ENOENT || number == ENOTDIR) {
        return Failure(FileFailureKind::MissingPath, number);
    }
    if (number == EEXIST) {
        return Failure(FileFailureKind::ExistingFile, number);
    }
    return Failure(FileFailureKind::Other, number);
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

mode_t DefaultFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A new, empty file beside `target` that only this call knows. Its mode is the target's, or
// what a new file would get, so the rename does not change who may read the file.
struct TempFile {
    int fd = -1;
    std::string path;
    int error = 0;
};

TempFile CreateTempBeside(const std::string& target) {
    TempFile temp;
    std::string pattern = FileSystem::FolderOf(target) + "." + FileSystem::FileTitle(target) + ".XXXXXX";
    std::unique_ptr<char[]> name(new char[pattern.size() + 1]);
    std::memcpy(name.get(), pattern.c_str(), pattern.size() + 1);
    const int fd = ::mkstemp(name.get());
    if (fd < 0) {
        temp.error = errno;
        return temp;
    }
    struct stat info {};
    const mode_t mode = ::stat(target.c_str(), &info) == 0 ? (info.st_mode & 07777) : DefaultFileMode();
    ::fchmod(fd, mode);
    temp.fd = fd;
    temp.path = name.get();
    return temp;
}

void SyncFolderOf(const std::string& path) {
    std::string folder = FileSystem::FolderOf(path);
    if (folder.empty()) {
        folder = ".";
    }
    const Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) {
        ::fsync(dir.Get());
    }
}

// Finishes a temporary file: flushed, closed and renamed over `target`; removed on failure.
int CommitTemp(Descriptor& fd, const std::string& tempPath, const std::string& target) {
    int error = 0;
    if (::fsync(fd.Get()) != 0) {
        error = errno;
    }
    if (::close(fd.Release()) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(tempPath.c_str(), target.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(tempPath.c_str());
        return error;
    }
    SyncFolderOf(target);
    return 0;
}

// Opens a plain file for reading; a pipe or device is refused rather than waited on.
int OpenPlainFile(const std::string& path, int& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        return -1;
    }
    return fd;
}

}  // namespace

bool FileSystem::FileExists(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FileSystem::FolderExists(const std::string& path) {
    return !path.empty() && IsFolder(path);
}

std::vector<std::string> FileSystem::FolderFileNames(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != ".." && FileExists(folder + "/" + name)) {
            names.push_back(name);
        }
    }
    ::closedir(dir);
    return names;
}

FileOutcome FileSystem::CreateFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0777) != 0) {
        return TargetFailure(errno);
    }
    return Success();
}

FileOutcome FileSystem::DeleteFile(const std::string& path) {
    if (IsFolder(path)) {
        return Failure(FileFailureKind::Other, EISDIR);
    }
    if (::unlink(path.c_str()) != 0) {
        const int error = errno;
        return Failure(error == ENOENT ? FileFailureKind::MissingFile : FileFailureKind::Other, error);
    }
    return Success();
}

FileOutcome FileSystem::CopyFile(const std::string& source, const std::string& target) {
    int error = 0;
    const Descriptor in(OpenPlainFile(source, error));
    if (in.Get() < 0) {
        return Failure(
            error == ENOENT || error == ENOTDIR ? FileFailureKind::MissingFile : FileFailureKind::Other,
            error);
    }
    if (IsFolder(target)) {
        return Failure(FileFailureKind::Other, EISDIR);
    }
    TempFile temp = CreateTempBeside(target);
    if (temp.fd < 0) {
        return TargetFailure(temp.error);
    }
    Descriptor out(temp.fd);
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(in.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0 || !WriteAll(out.Get(), buffer, static_cast<std::size_t>(got))) {
            error = errno;
            ::unlink(temp.path.c_str());
            return Failure(FileFailureKind::Other, error);
        }
        if (got == 0) {
            break;
        }
    }
    error = CommitTemp(out, temp.path, target);
    return error == 0 ? Success() : TargetFailure(error);
}

FileOutcome FileSystem::MoveFile(const std::string& source, const std::string& target) {
    if (!FileExists(source)) {
        return Failure(FileFailureKind::MissingFile, ENOENT);
    }
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        return Success();
    }
    const int error = errno;
    if (error == EINVAL) {
        // The file system cannot refuse a replace by itself: look first.
        if (FileExists(target) || IsFolder(target)) {
            return Failure(FileFailureKind::ExistingFile, EEXIST);
        }
        return ::rename(source.c_str(), target.c_str()) == 0 ? Success() : TargetFailure(errno);
    }
    if (error != EXDEV) {
        return TargetFailure(error);
    }
    // Another file system: copy beside the target, put the copy in place without replacing,
    // and only then remove the source.
    if (FileExists(target) || IsFolder(target)) {
        return Failure(FileFailureKind::ExistingFile, EEXIST);
    }
    const std::string staging = FolderOf(target) + "." + FileTitle(target) + ".moving";
    const FileOutcome copied = CopyFile(source, staging);
    if (!copied.IsOk()) {
        return copied;
    }
    if (::renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
        const int placeError = errno;
        ::unlink(staging.c_str());
        return TargetFailure(placeError);
    }
    if (::unlink(source.c_str()) != 0) {
        return Failure(FileFailureKind::Other, errno);
    }
    return Success();
}

bool FileSystem::FolderWritable(const std::string& folder) {
    std::string pattern = (folder.empty() ? std::string(".") : folder) + "/.paylode-write-test.XXXXXX";
    std::unique_ptr<char[]> name(new char[pattern.size() + 1]);
    std::memcpy(name.get(), pattern.c_str(), pattern.size() + 1);
    const int fd = ::mkstemp(name.get());
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    ::unlink(name.get());
    return true;
}

Result FileSystem::ReadFile(const std::string& path, std::size_t maxBytes, std::string& bytes) {
    int error = 0;
    const Descriptor in(OpenPlainFile(path, error));
    if (in.Get() < 0) {
        return Result::Failure(std::strerror(error));
    }
    bytes.clear();
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(in.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return Result::Failure(std::strerror(errno));
        }
        if (got == 0) {
            return Result::Ok();
        }
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            bytes.clear();
            return Result::Failure("The file is too large");
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

Result FileSystem::WriteFileAtomically(const std::string& path, const std::string& bytes) {
    if (path.empty()) {
        return Result::Failure("No file name");
    }
    if (IsFolder(path)) {
        return Result::Failure(std::strerror(EISDIR));
    }
    TempFile temp = CreateTempBeside(path);
    if (temp.fd < 0) {
        return Result::Failure(std::strerror(temp.error));
    }
    Descriptor out(temp.fd);
    if (!WriteAll(out.Get(), bytes.data(), bytes.size())) {
        const int error = errno;
        ::unlink(temp.path.c_str());
        return Result::Failure(std::strerror(error));
    }
    const int error = CommitTemp(out, temp.path, path);
    return error == 0 ? Result::Ok() : Result::Failure(std::strerror(error));
}

std::string FileSystem::FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FileSystem::FileTitle(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool CheckFileExists(const std::string& path) {
    return FileSystem::FileExists(path);
}

}  // namespace paylode
