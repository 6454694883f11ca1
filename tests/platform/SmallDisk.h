#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "TempFolder.h"

namespace paylode::test {

// A small, fresh file system (tmpfs) mounted for one test: a disk that fills up for real. Mounting
// needs root; where it is not allowed, Mounted() is false and SkipReason() says why.
class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes) : path_(folder_ / "disk") {
        if (::geteuid() != 0) {
            reason_ = "mounting a small file system needs root";
            return;
        }
        ::mkdir(path_.c_str(), 0777);
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
        if (::mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
            reason_ = std::string("a small file system cannot be mounted here: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~SmallDisk() {
        if (mounted_) {
            ::umount2(path_.c_str(), MNT_DETACH);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& SkipReason() const { return reason_; }
    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    TempFolder folder_;
    std::string path_;
    bool mounted_ = false;
    std::string reason_;
};

}  // namespace paylode::test
