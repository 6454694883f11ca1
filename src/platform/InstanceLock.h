#pragma once

#include <memory>
#include <string>

namespace paylode {

// The lock that keeps a second instance of the program from running on the same data folder. It
// is a lock of the system's (flock) on a file, so it counts exactly while the process that holds
// it is alive: what the file holds, or a file left by a crash, never matters.
class InstanceLock {
public:
    struct Claim {
        std::unique_ptr<InstanceLock> lock;  // held while it lives; nothing when not held
        bool heldElsewhere = false;          // a running instance holds it
    };

    // Takes the lock of the file at `path`, creating it when needed. A lock file that cannot be
    // opened (unreadable, not a file) is replaced when the folder allows; when the lock cannot be
    // taken at all for any reason but a running instance, the start goes on without it.
    static Claim Take(const std::string& path);

    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    explicit InstanceLock(int fd) : fd_(fd) {}

    int fd_;
};

}  // namespace paylode
