#include "InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace paylode {

namespace {

// Opens the lock file without following a link and without waiting on a pipe. A lock file this
// user may read but not write (another account's, a read-only folder's) still takes the lock:
// flock needs no write access. -1 with `error` set when it is no plain file that can be opened.
int OpenLockFile(const std::string& path, int& error) {
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        fd = ::open(path.c_str(), O_RDONLY | kFlags);
    }
    if (fd < 0) {
        error = errno;
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return -1;
    }
    return fd;
}

void CloseAll(const std::vector<int>& fds) {
    for (const int fd : fds) {
        ::close(fd);
    }
}

}  // namespace

InstanceLock::Claim InstanceLock::Take(const std::vector<std::string>& paths) {
    std::vector<int> held;
    std::string failure;
    for (const std::string& path : paths) {
        int error = 0;
        const int fd = OpenLockFile(path, error);
        if (fd < 0) {
            failure += (failure.empty() ? "" : "; ") + path + ": " + std::strerror(error);
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int lockError = errno;
            ::close(fd);
            if (lockError == EWOULDBLOCK) {
                // The first lock a running instance holds decides: taking the next ones as well
                // could refuse that instance's own claim while it is still being made.
                CloseAll(held);
                return Claim{nullptr, true, {}};
            }
            failure += (failure.empty() ? "" : "; ") + path + ": " + std::strerror(lockError);
            continue;
        }
        // For a person who looks: the number of the process that holds the lock. A lock file
        // opened only for reading keeps what it holds.
        const std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd, 0) == 0) {
            // Only a note for people: the lock holds whether or not it is written.
            (void)!::write(fd, pid.data(), pid.size());
        }
        held.push_back(fd);
    }
    if (held.empty()) {
        return Claim{nullptr, false, failure.empty() ? std::string("no lock file") : failure};
    }
    return Claim{std::unique_ptr<InstanceLock>(new InstanceLock(std::move(held))), false, {}};
}

InstanceLock::~InstanceLock() {
    CloseAll(fds_);
}

}  // namespace paylode
