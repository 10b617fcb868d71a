// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/posix/file_size_limit.h"

// A save made on a disk that fails it, in a child process so that the test program keeps its
// own limits and rights: a full disk (the file-size limit, every write past it refused; the
// child meets it as the programs do), or a read-only folder. Root writes into a read-only
// folder all the same, so there the child drops to the "nobody" user first.
enum class DiskFault { Full, ReadOnlyFolder };

struct FaultedSave {
    bool ran = false;     // false: the fault could not be made here, `why` says so
    bool crashed = false; // the save ended the program, `why` says how
    bool saved = false;   // what the save said
    std::string why;
};

inline const char* DiskFaultName(DiskFault fault)
{
    return fault == DiskFault::Full ? "a full disk" : "a read-only folder";
}

// Runs `save` in a child with `fault` on `folder` (the folder and its parents up to `root`
// are opened to every user for the read-only case; the folder's mode is put back afterwards).
inline FaultedSave SaveWithDiskFault(DiskFault fault, const std::filesystem::path& root,
                                     const std::filesystem::path& folder, const std::function<bool()>& save)
{
    namespace fs = std::filesystem;
    FaultedSave result;
    constexpr uid_t Nobody = 65534;
    if (fault == DiskFault::ReadOnlyFolder) {
        for (fs::path at = folder; !at.empty(); at = at.parent_path()) {
            chmod(at.c_str(), at == folder ? 0555 : 0755);
            if (at == root || at == at.parent_path()) break;
        }
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(folder, ignored))
            if (!entry.is_directory(ignored)) chmod(entry.path().c_str(), 0644);
    }
    const pid_t child = fork();
    if (child == 0) {
        if (fault == DiskFault::Full) {
            FailWritesPastTheFileSizeLimit();
            const rlimit limit { 16, 16 };
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
        } else if (geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0)) {
            _exit(3);
        }
        _exit(save() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (fault == DiskFault::ReadOnlyFolder) chmod(folder.c_str(), 0755);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3) {
        result.why = std::string("cannot make ") + DiskFaultName(fault) + " here (running as root without the right to become nobody)";
        return result;
    }
    result.ran = true;
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
        result.crashed = true;
        result.why = "the save ended the program (status " + std::to_string(status) + ")";
        return result;
    }
    result.saved = WEXITSTATUS(status) == 1;
    return result;
}

// A full disk for this whole process while it lives (every write of a file past a few bytes is
// refused), for a save made deep inside a running game; the limit and SIGXFSZ are put back
// afterwards. Keep it short: the test program's own files are refused too.
class ScopedFullDisk {
public:
    ScopedFullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &before);
        previousSignal = signal(SIGXFSZ, SIG_IGN);
        rlimit full = before;
        full.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~ScopedFullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &before);
        signal(SIGXFSZ, previousSignal);
    }
    ScopedFullDisk(const ScopedFullDisk&) = delete;
    ScopedFullDisk& operator=(const ScopedFullDisk&) = delete;

private:
    rlimit before {};
    void (*previousSignal)(int) = SIG_DFL;
};
