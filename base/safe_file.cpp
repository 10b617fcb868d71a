// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/safe_file.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view TempSuffix = ".tmp";
constexpr mode_t NewFileMode = 0666; // narrowed by the user's umask
// Names already taken (by temporaries of this process that another thread made) are skipped.
constexpr int TempNameAttempts = 16;
constexpr size_t MaxNumberDigits = 10;

bool WriteAll(int fd, std::string_view bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            if (put == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(put);
    }
    return true;
}

std::optional<long long> Number(std::string_view text)
{
    if (text.empty() || text.size() > MaxNumberDigits) return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The process that wrote the temporary `name`, or 0 when the name is not one of ours.
pid_t TempOwner(std::string_view name, std::string_view prefix)
{
    if (name.size() <= prefix.size() + TempSuffix.size() || name.substr(0, prefix.size()) != prefix ||
        name.substr(name.size() - TempSuffix.size()) != TempSuffix)
        return 0;
    const std::string_view middle = name.substr(prefix.size(), name.size() - prefix.size() - TempSuffix.size());
    const size_t dot = middle.find('.');
    if (dot == std::string_view::npos || !Number(middle.substr(dot + 1))) return 0;
    const std::optional<long long> pid = Number(middle.substr(0, dot));
    return pid && *pid > 0 && *pid <= INT_MAX ? static_cast<pid_t>(*pid) : 0;
}

bool Exists(const fs::path& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// The file system cannot rename without replacing (an old kernel, a network or FUSE file system).
bool NoReplaceUnsupported(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

} // namespace

PendingFile::PendingFile(const fs::path& folder, const std::string& prefix, std::string_view bytes, const fs::path& modeOf)
{
    static std::atomic<unsigned> counter { 0 };
    RemoveDeadTemporaries(folder, prefix);
    fs::path candidate;
    int fd = -1;
    for (int attempt = 0; attempt < TempNameAttempts && fd < 0; ++attempt) {
        candidate = folder / (prefix + std::to_string(getpid()) + "." + std::to_string(counter++) + std::string(TempSuffix));
        // Never through a link or over a file that is there.
        fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = errno;
        return;
    }
    struct stat existing {};
    bool ok = true;
    if (!modeOf.empty() && ::stat(modeOf.c_str(), &existing) == 0) ok = ::fchmod(fd, existing.st_mode & 07777) == 0;
    // The data reaches the disk before the file takes its name; a full disk may show only here.
    ok = ok && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const int why = errno;
    if (::close(fd) != 0 && ok) ok = false;
    else if (!ok) errno = why;
    if (!ok) {
        error = errno;
        ::unlink(candidate.c_str());
        return;
    }
    temporary = candidate;
}

PendingFile::~PendingFile()
{
    if (!temporary.empty()) ::unlink(temporary.c_str());
}

bool PendingFile::Replace(const fs::path& target)
{
    if (temporary.empty()) return false;
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
        return false;
    }
    temporary.clear();
    SyncFolder(target.parent_path());
    return true;
}

PendingFile::Naming PendingFile::TakeNewName(const fs::path& target)
{
    if (temporary.empty()) return Naming::Failed;
    if (Exists(target)) return Naming::Taken;
    // A hard link fails when the name is there, on every kernel; the temporary goes afterwards.
    if (::link(temporary.c_str(), target.c_str()) == 0) {
        SyncFolder(target.parent_path());
        return Naming::Named;
    }
    if (errno == EEXIST) return Naming::Taken;
    // No hard links (FAT, exFAT): the kernel's rename that refuses to replace.
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        temporary.clear();
        SyncFolder(target.parent_path());
        return Naming::Named;
    }
    if (errno == EEXIST) return Naming::Taken;
    if (!NoReplaceUnsupported(errno)) {
        error = errno;
        return Naming::Failed;
    }
    // Neither: a look just before a plain rename is the best that is left.
    if (Exists(target)) return Naming::Taken;
    return Replace(target) ? Naming::Named : Naming::Failed;
}

void SyncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void RemoveDeadTemporaries(const fs::path& folder, const std::string& prefix)
{
    DIR* listing = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!listing) return;
    while (const dirent* entry = ::readdir(listing)) {
        const pid_t owner = TempOwner(entry->d_name, prefix);
        if (owner == 0 || owner == getpid()) continue;
        if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
        ::unlinkat(dirfd(listing), entry->d_name, 0);
    }
    ::closedir(listing);
}
