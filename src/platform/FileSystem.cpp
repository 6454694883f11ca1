#include "FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <random>
#include <string_view>
#include <utility>

namespace paylode {

namespace {

FileOutcome Failure(FileFailureKind kind, int number) {
    return FileOutcome::Failure(FileFailure{kind, number, std::strerror(number)});
}

FileOutcome Success() {
    return FileOutcome::Ok();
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
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            Close();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    int Get() const { return fd_; }

private:
    void Close() {
        if (fd_ >= 0) {
            // Files are only read here, or flushed with fsync before they count as written: a
            // failing close loses nothing that was reported.
            (void)::close(fd_);
        }
    }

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

// Temporary files of this program are named ".paylode-", ten random characters, "-" and a check of
// those characters and of the file's own inode number: a name no user picks, and one that only the
// very file it was made for carries, so that the clean-up of stale ones can prove a file is ours.
constexpr std::string_view kTempPrefix = ".paylode-";
constexpr std::size_t kTempRandomChars = 10;
constexpr std::size_t kTempCheckChars = 16;
constexpr std::size_t kTempNameSize = kTempPrefix.size() + kTempRandomChars + 1 + kTempCheckChars;
// An unlocked, empty temporary file younger than this may belong to a save that has just created
// it and not locked it yet.
constexpr int kFreshTempSeconds = 60;

std::string RandomChars() {
    static constexpr std::string_view kChars =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<std::size_t> pick(0, kChars.size() - 1);
    std::string chars;
    for (std::size_t i = 0; i < kTempRandomChars; ++i) {
        chars += kChars[pick(random)];
    }
    return chars;
}

// FNV-1a over the random characters and the inode number, as 16 hex digits.
std::string TempCheck(std::string_view randomChars, ino_t inode) {
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 1099511628211ull;
    };
    for (const char c : std::string_view("paylode temporary file:")) {
        mix(static_cast<unsigned char>(c));
    }
    for (const char c : randomChars) {
        mix(static_cast<unsigned char>(c));
    }
    auto number = static_cast<std::uint64_t>(inode);
    for (int i = 0; i < 8; ++i, number >>= 8) {
        mix(static_cast<unsigned char>(number & 0xFF));
    }
    static constexpr std::string_view kHex = "0123456789abcdef";
    std::string check(kTempCheckChars, '0');
    for (std::size_t i = 0; i < kTempCheckChars; ++i, hash >>= 4) {
        check[kTempCheckChars - 1 - i] = kHex[hash & 0xF];
    }
    return check;
}

std::string TempName(std::string_view randomChars, ino_t inode) {
    std::string name(kTempPrefix);
    name += randomChars;
    name += '-';
    name += TempCheck(randomChars, inode);
    return name;
}

// Whether `name` is the temporary name made for the file of that inode.
bool IsOurTempName(std::string_view name, ino_t inode) {
    return name.size() == kTempNameSize && name.substr(0, kTempPrefix.size()) == kTempPrefix &&
           name == TempName(name.substr(kTempPrefix.size(), kTempRandomChars), inode);
}

// Where a write of `path` lands: the final target of any symbolic links (so that the link stays
// a link), with what stands there now.
struct WriteTarget {
    std::string path;
    bool exists = false;
    struct stat info {};
    int error = 0;
};

std::string FolderOrDot(const std::string& path) {
    const std::string folder = FileSystem::FolderOf(path);
    return folder.empty() ? std::string(".") : folder;
}

WriteTarget ResolveTarget(const std::string& path) {
    constexpr int kMaxLinks = 40;  // the kernel's own limit on links in one look-up
    WriteTarget target;
    target.path = path;
    for (int hop = 0;; ++hop) {
        if (::lstat(target.path.c_str(), &target.info) != 0) {
            target.exists = false;
            target.error = errno == ENOENT ? 0 : errno;
            return target;
        }
        if (!S_ISLNK(target.info.st_mode)) {
            target.exists = true;
            return target;
        }
        if (hop == kMaxLinks) {
            target.error = ELOOP;
            return target;
        }
        std::string link(static_cast<std::size_t>(target.info.st_size > 0 ? target.info.st_size : 255) + 1,
                         '\0');
        const ssize_t length = ::readlink(target.path.c_str(), link.data(), link.size());
        if (length < 0 || static_cast<std::size_t>(length) >= link.size()) {
            target.error = length < 0 ? errno : ENAMETOOLONG;
            return target;
        }
        link.resize(static_cast<std::size_t>(length));
        target.path = link.front() == '/' ? link : FileSystem::FolderOf(target.path) + link;
    }
}

// Why the existing target must not be replaced, or nothing. Read-only is judged by the mode bits,
// which also hold for root (who may write anything), and for others by the system's answer too.
std::optional<std::string> RefusalOf(const WriteTarget& target, bool refuseReadOnly) {
    if (!target.exists) {
        return std::nullopt;
    }
    if (S_ISDIR(target.info.st_mode)) {
        return "it is a folder";
    }
    if (!S_ISREG(target.info.st_mode)) {
        return "it is not a file but a pipe, a device or a socket";
    }
    if (refuseReadOnly && ((target.info.st_mode & 0222) == 0 ||
                           (::geteuid() != 0 && ::access(target.path.c_str(), W_OK) != 0))) {
        return "it is read-only";
    }
    return std::nullopt;
}

// Removes temporary files that a save into `folder` left when its process died: only files that
// prove to be ours (their name made for their own inode, owned by us, not locked by a live save).
// Everything else in the folder, whatever its name, is the user's and stays.
void RemoveStaleTemps(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;  // the save itself fails on this folder and says why
    }
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() != kTempNameSize || name.substr(0, kTempPrefix.size()) != kTempPrefix) {
            continue;
        }
        const Descriptor temp(::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat info {};
        if (temp.Get() < 0 || ::fstat(temp.Get(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid() || !IsOurTempName(name, info.st_ino) ||
            ::flock(temp.Get(), LOCK_EX | LOCK_NB) != 0) {
            continue;
        }
        const bool fresh = info.st_size == 0 && std::time(nullptr) - info.st_mtime < kFreshTempSeconds;
        // The name may have been taken by another file since it was checked: remove it only while
        // it is still the file that was opened and checked.
        struct stat now {};
        if (!fresh && ::fstatat(dirFd, entry->d_name, &now, AT_SYMLINK_NOFOLLOW) == 0 &&
            now.st_ino == info.st_ino && now.st_dev == info.st_dev) {
            // A failure leaves a stale file of ours, which harms nothing and is tried again next save.
            (void)::unlinkat(dirFd, entry->d_name, 0);
        }
    }
    ::closedir(dir);
}

// A temporary file in the target's folder. It has no name while it is written, where the file
// system allows that, so a crash leaves nothing behind; otherwise, and while it is being put in
// place, it has a short name and is locked, so that the next save can tell it from a live one.
class TempFile {
public:
    explicit TempFile(std::string folder) : folder_(std::move(folder)) {}
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() {
        if (!name_.empty()) {
            // A failed save's own temporary file; if it cannot go, it stays locked by nobody and
            // the next save into the folder removes it.
            (void)::unlink(Path().c_str());
        }
    }

    // 0 or the error number.
    int Create(mode_t mode) {
        // Linking an unnamed file needs /proc to name its descriptor.
        if (::access("/proc/self/fd", X_OK) == 0) {
            fd_ = Descriptor(::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
            if (fd_.Get() < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
                return errno;
            }
        }
        if (fd_.Get() < 0) {
            // Without unnamed files: created under a name of its own, locked, then renamed to the
            // name made for its inode (a save that dies in between leaves a file the clean-up
            // cannot prove to be ours, which it keeps).
            for (int attempt = 0; attempt < 100 && fd_.Get() < 0; ++attempt) {
                name_ = std::string(kTempPrefix) + RandomChars() + ".new";
                fd_ = Descriptor(::open(Path().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
                if (fd_.Get() < 0) {
                    name_.clear();
                    if (errno != EEXIST) {
                        return errno;
                    }
                }
            }
            if (fd_.Get() < 0) {
                return EEXIST;
            }
            if (::flock(fd_.Get(), LOCK_EX) != 0) {
                return errno;
            }
            if (const int error = RenameToOurName(); error != 0) {
                return error;
            }
        }
        if (::flock(fd_.Get(), LOCK_EX) != 0 || ::fchmod(fd_.Get(), mode) != 0) {
            return errno;
        }
        return 0;
    }

    int Fd() const { return fd_.Get(); }

    // Flushes the file and puts it in place of `target`; then flushes the folder, so that the
    // new name is on disk too when the save is reported.
    int ReplaceTarget(const std::string& target) {
        if (::fsync(fd_.Get()) != 0) {
            return errno;
        }
        if (name_.empty()) {
            if (const int error = LinkUnnamed(); error != 0) {
                return error;
            }
        }
        if (::rename(Path().c_str(), target.c_str()) != 0) {
            return errno;
        }
        name_.clear();
        const Descriptor dir(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.Get() < 0) {
            return errno;
        }
        // Some file systems cannot flush a folder; their names are written with the file.
        if (::fsync(dir.Get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
            return errno;
        }
        return 0;
    }

private:
    std::string Path() const { return FileIn(name_); }
    std::string FileIn(const std::string& name) const {
        return folder_.back() == '/' ? folder_ + name : folder_ + "/" + name;
    }

    int LinkUnnamed() {
        struct stat info {};
        if (::fstat(fd_.Get(), &info) != 0) {
            return errno;
        }
        const std::string self = "/proc/self/fd/" + std::to_string(fd_.Get());
        for (int attempt = 0; attempt < 100; ++attempt) {
            name_ = TempName(RandomChars(), info.st_ino);
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, Path().c_str(), AT_SYMLINK_FOLLOW) == 0) {
                return 0;
            }
            const int error = errno;
            name_.clear();
            if (error != EEXIST) {
                return error;
            }
        }
        return EEXIST;
    }

    int RenameToOurName() {
        struct stat info {};
        if (::fstat(fd_.Get(), &info) != 0) {
            return errno;
        }
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string ours = TempName(RandomChars(), info.st_ino);
            const std::string from = Path();
            const std::string to = FileIn(ours);
            int renamed = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
            if (renamed != 0 && errno == EINVAL) {
                // The file system cannot refuse a replace by itself; a name made for this inode
                // is taken by nothing else, so a plain rename replaces nothing.
                renamed = ::rename(from.c_str(), to.c_str());
            }
            if (renamed == 0) {
                name_ = std::move(ours);
                return 0;
            }
            if (errno != EEXIST) {
                return errno;
            }
        }
        return EEXIST;
    }

    std::string folder_;
    std::string name_;  // empty while the file has no name
    Descriptor fd_{-1};
};

// Replaces `target` (whose links are resolved) with what `write` puts into a new file, keeping
// the old file's permissions and, where the system lets us, its owner. 0 or the error number.
template <typename Write>
int ReplaceWith(const WriteTarget& target, Write write) {
    const std::string folder = FolderOrDot(target.path);
    RemoveStaleTemps(folder);
    TempFile temp(folder);
    const mode_t mode = target.exists ? (target.info.st_mode & 07777) : DefaultFileMode();
    if (const int error = temp.Create(mode); error != 0) {
        return error;
    }
    if (target.exists && (target.info.st_uid != ::geteuid() || target.info.st_gid != ::getegid())) {
        // Only root or a member of the group may give the file away; otherwise the new file is
        // the saver's own, as any new file is, and the save goes on.
        (void)::fchown(temp.Fd(), target.info.st_uid, target.info.st_gid);
        // A change of owner clears the set-id bits; the mode was set once already at creation, so
        // a failure here leaves the file without them, never with more rights.
        (void)::fchmod(temp.Fd(), mode);
    }
    if (const int error = write(temp.Fd()); error != 0) {
        return error;
    }
    return temp.ReplaceTarget(target.path);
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
        (void)::close(fd);  // opened for reading only: nothing to lose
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

std::optional<std::string> FileSystem::NotAFile(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    if (S_ISDIR(info.st_mode)) {
        return "a folder";
    }
    if (S_ISFIFO(info.st_mode)) {
        return "a pipe";
    }
    if (S_ISSOCK(info.st_mode)) {
        return "a socket";
    }
    return "a device";
}

std::optional<FileStamp> FileSystem::Stamp(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return FileStamp{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                     static_cast<std::int64_t>(info.st_size), static_cast<std::int64_t>(info.st_mtim.tv_sec),
                     static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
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
    const WriteTarget resolved = ResolveTarget(target);
    if (resolved.error != 0) {
        return TargetFailure(resolved.error);
    }
    if (RefusalOf(resolved, false)) {
        return Failure(FileFailureKind::Other, S_ISDIR(resolved.info.st_mode) ? EISDIR : EINVAL);
    }
    error = ReplaceWith(resolved, [&in](int out) {
        char buffer[64 * 1024];
        for (;;) {
            const ssize_t got = ::read(in.Get(), buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0 || !WriteAll(out, buffer, static_cast<std::size_t>(got))) {
                return errno;
            }
            if (got == 0) {
                return 0;
            }
        }
    });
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
    if (copied.Failed()) {
        return copied;
    }
    if (::renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
        const int placeError = errno;
        // The copy beside the target is ours; if it cannot go, the source is still whole.
        (void)::unlink(staging.c_str());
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
    // An empty test file of our own; one that cannot be removed harms nothing.
    (void)::close(fd);
    (void)::unlink(name.get());
    return true;
}

ResultOf<std::string> FileSystem::ReadFile(const std::string& path, std::size_t maxBytes) {
    using Read = ResultOf<std::string>;
    int error = 0;
    const Descriptor in(OpenPlainFile(path, error));
    if (in.Get() < 0) {
        return Read::Failure(std::strerror(error));
    }
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(in.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return Read::Failure(std::strerror(errno));
        }
        if (got == 0) {
            return bytes;
        }
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            return Read::Failure("The file is too large");
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

Result FileSystem::WriteFileAtomically(const std::string& path, const std::string& bytes) {
    if (path.empty()) {
        return Result::Failure("it has no name");
    }
    const WriteTarget target = ResolveTarget(path);
    if (target.error != 0) {
        return Result::Failure(std::strerror(target.error));
    }
    if (const std::optional<std::string> refusal = RefusalOf(target, true)) {
        return Result::Failure(*refusal);
    }
    const int error = ReplaceWith(
        target, [&bytes](int out) { return WriteAll(out, bytes.data(), bytes.size()) ? 0 : errno; });
    return error == 0 ? Result::Ok() : Result::Failure(std::strerror(error));
}

std::string FileSystem::TemporaryName(std::uint64_t inode) {
    return TempName(RandomChars(), static_cast<ino_t>(inode));
}

std::string FileSystem::FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FileSystem::FileTitle(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FileSystem::WithDefaultExtension(const std::string& path, const std::string& extension) {
    // A leading dot marks a hidden file, not an extension.
    if (FileTitle(path).find('.', 1) != std::string::npos) {
        return path;
    }
    return path + "." + extension;
}

std::string FileSystem::TitleWithout(const std::string& path, const std::string& extension) {
    const std::string title = FileTitle(path);
    const std::string ending = "." + extension;
    if (title.size() <= ending.size()) {
        return title;
    }
    const std::string_view tail = std::string_view(title).substr(title.size() - ending.size());
    const bool sameEnding =
        std::equal(tail.begin(), tail.end(), ending.begin(), ending.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    return sameEnding ? title.substr(0, title.size() - ending.size()) : title;
}

bool CheckFileExists(const std::string& path) {
    return FileSystem::FileExists(path);
}

}  // namespace paylode
