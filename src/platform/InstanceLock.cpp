#include "InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace paylode {

namespace {

// Opens the lock file without following a link and without waiting on a pipe; -1 when it is
// no plain file that this user can open.
int OpenLockFile(const std::string& path, int extraFlags) {
    const int fd =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | extraFlags, 0600);
    if (fd < 0) {
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

InstanceLock::Claim InstanceLock::Take(const std::string& path) {
    int fd = OpenLockFile(path, 0);
    if (fd < 0) {
        // An unreadable or odd file in the way: a live instance's lock file is always one it could
        // open, so this one holds no lock worth keeping.
        struct stat info {};
        if (::lstat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode) && ::unlink(path.c_str()) == 0) {
            fd = OpenLockFile(path, O_EXCL);
        }
        if (fd < 0) {
            return Claim{};
        }
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return Claim{nullptr, held};
    }
    // For a person who looks: the number of the process that holds the lock.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) {
        (void)!::write(fd, pid.data(), pid.size());
    }
    return Claim{std::unique_ptr<InstanceLock>(new InstanceLock(fd)), false};
}

InstanceLock::~InstanceLock() {
    ::close(fd_);
}

}  // namespace paylode
