#pragma once

#include <memory>
#include <string>
#include <vector>

namespace paylode {

// The lock that keeps a second instance of the program from running on the same data folder. It
// is a lock of the system's (flock) on a file, so it counts exactly while the process that holds
// it is alive: what the file holds, or a file left by a crash, never matters.
//
// A lock file is opened where it is and never removed or made again: two starts that both
// replaced an odd file would each lock a file of their own. Where the data folder cannot hold a
// lock (a read-only folder, a folder or a pipe at the lock's name), a second lock file keyed by
// the data folder in the user's runtime folder still makes the two starts one instance.
class InstanceLock {
public:
    struct Claim {
        std::unique_ptr<InstanceLock> lock;  // held while it lives; nothing when not held
        bool heldElsewhere = false;          // a running instance holds it
        std::string failure;                 // why no lock could be made at all, in words
    };

    // Takes the locks of the files at `paths`, in their order, creating each file when needed.
    // A lock any running instance holds refuses the claim; the claim holds when at least one of
    // the locks could be taken, and fails with `failure` when none could.
    static Claim Take(const std::vector<std::string>& paths);
    static Claim Take(const std::string& path) { return Take(std::vector<std::string>{path}); }

    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    explicit InstanceLock(std::vector<int> fds) : fds_(std::move(fds)) {}

    std::vector<int> fds_;
};

}  // namespace paylode
