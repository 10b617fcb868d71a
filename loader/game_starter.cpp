// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "loader/game_starter.h"

#include <cerrno>
#include <climits>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int FirstPrivateDescriptor = 3;
constexpr int ExecFailedStatus = 127;

// Only async-signal-safe calls: this runs in a forked child.
void CloseInheritedDescriptors()
{
#ifdef SYS_close_range
    if (syscall(SYS_close_range, FirstPrivateDescriptor, ~0U, 0) == 0) return;
#endif
    long limit = sysconf(_SC_OPEN_MAX);
    if (limit < 0 || limit > INT_MAX) limit = 1024;
    for (int fd = FirstPrivateDescriptor; fd < limit; ++fd) close(fd);
}

} // namespace

void StartGame(const char* program)
{
    // Two forks: the middle child exits at once and is reaped here, so the game is adopted by
    // init and never waits as a zombie for a launcher that does not care how it ends.
    pid_t middle = fork();
    if (middle < 0) return;
    if (middle == 0) {
        if (fork() == 0) {
            CloseInheritedDescriptors();
            char* const arguments[] = {const_cast<char*>(program), nullptr};
            execv(program, arguments);
            _exit(ExecFailedStatus);
        }
        _exit(0);
    }
    while (waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {}
}
