#pragma once

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace paylode::test {

// The user id that root's checks run as: "nobody" on Debian.
constexpr uid_t kNobody = 65534;

// Runs `check` in a child process that cannot write what the test made for another user: as
// root the child becomes "nobody" (root may write anything); otherwise it keeps the test's user,
// and the test takes the write permission away from its own user instead. True when `check`
// returned true.
inline bool RunAsOtherUser(const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            ::_exit(2);
        }
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A mode that has write bits, yet does not let the user of RunAsOtherUser's check write: for
// root's "nobody", the owner's bits of a file that root owns; otherwise the bits of everybody
// but the owner.
inline mode_t WritableButNotForOtherUser() {
    return ::geteuid() == 0 ? 0644 : 0066;
}

}  // namespace paylode::test
