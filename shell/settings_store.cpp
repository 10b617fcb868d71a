// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/settings_store.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "base/ascii_name.h"
#include "base/safe_file.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* FolderName = "zandoriel";
constexpr const char* FileName = "settings.ini";
constexpr const char* SystemFolders = "/etc/xdg";
constexpr std::string_view LockedWord = "locked";
// The store holds a handful of lines; anything much larger is not ours to rewrite.
constexpr off_t MaxFileSize = 64 * 1024;
constexpr int MaxDecimalDigits = 10;
constexpr mode_t NewFolderMode = 0700;

// The file's text, or an errno value (ENOENT when it is not there).
struct FileText {
    std::string text;
    int error = 0;
};

FileText ReadFileText(const fs::path& path)
{
    FileText result;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.error = errno;
        return result;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > MaxFileSize) {
        result.error = EINVAL;
        ::close(fd);
        return result;
    }
    char buffer[4096];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) result.error = errno;
        if (got <= 0) break;
        result.text.append(buffer, static_cast<size_t>(got));
        if (result.text.size() > static_cast<size_t>(MaxFileSize)) {
            result.error = EINVAL;
            break;
        }
    }
    ::close(fd);
    return result;
}

std::string_view Trim(std::string_view text)
{
    const char* blanks = " \t\r";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// A line "name=value" split into its trimmed halves; a line without "=" has no name.
struct Line {
    std::string_view name;
    std::string_view value;
};

Line ParseLine(std::string_view line)
{
    size_t equals = line.find('=');
    if (equals == std::string_view::npos) return {};
    return {Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

std::optional<uint32_t> ParseValue(std::string_view text)
{
    if (text.empty() || text.size() > MaxDecimalDigits) return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + uint64_t(c - '0');
    }
    if (value > UINT32_MAX) return std::nullopt;
    return uint32_t(value);
}

std::string FormatLine(const SettingsStore::Value& value)
{
    return std::string(value.name) + "=" + std::to_string(value.value);
}

// Splits into lines without their "\n"; a final line without one is still a line.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit)
{
    while (!text.empty()) {
        size_t end = text.find('\n');
        visit(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

fs::path ConfigHome()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is invalid and is to be ignored.
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return fs::path(home) / ".config";
    const passwd* user = getpwuid(getuid());
    if (user && user->pw_dir && user->pw_dir[0] == '/') return fs::path(user->pw_dir) / ".config";
    return {};
}

bool MakeFolders(const fs::path& folder)
{
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        if (::mkdir(made.c_str(), NewFolderMode) == 0 || errno == EEXIST) continue;
        return false;
    }
    struct stat info {};
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The temporaries beside `target` are named "<prefix><pid>.<n>.tmp", after the process that
// writes them.
std::string TempPrefix(const fs::path& target)
{
    return "." + target.filename().string() + ".";
}

// The first line named `name`, if any.
std::optional<Line> FindLine(std::string_view text, const char* name)
{
    std::optional<Line> found;
    ForEachLine(text, [&](std::string_view line) {
        Line parsed = ParseLine(line);
        if (!found && SameNameIgnoringCase(parsed.name, name)) found = parsed;
    });
    return found;
}

} // namespace

uint32_t setting::UsablePlayMinutes(uint32_t minutes)
{
    if (minutes == DefaultPlayMinutes) return minutes;
    return std::clamp(minutes, MinPlayMinutes, MaxPlayMinutes);
}

// A store made for the first time starts from the system-wide defaults where there are any.
std::string SettingsStore::DefaultText() const
{
    SystemSettings system(SystemSettings::SystemFile());
    auto line = [&](const char* name, uint32_t fallback) {
        return FormatLine({name, system.Find(name).value.value_or(fallback)}) + "\n";
    };
    return line(setting::MusicEnabled, setting::DefaultMusicEnabled) +
           line(setting::HighQualityEnabled, setting::DefaultHighQualityEnabled) +
           FormatLine({setting::MapPieces, setting::DefaultMapPieces}) + "\n";
}

fs::path SystemSettings::SystemFile()
{
    const char* variable = std::getenv("XDG_CONFIG_DIRS");
    std::string_view folders = variable && variable[0] ? variable : SystemFolders;
    while (!folders.empty()) {
        const size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        // Relative entries are invalid and are to be ignored.
        if (!folder.empty() && folder[0] == '/') {
            fs::path file = fs::path(folder) / FolderName / FileName;
            if (::access(file.c_str(), F_OK) == 0) return file;
        }
        if (colon == std::string_view::npos) break;
        folders.remove_prefix(colon + 1);
    }
    return {};
}

SystemSettings::SystemSettings(const fs::path& file)
{
    if (file.empty()) return;
    FileText read = ReadFileText(file);
    if (read.error == 0) text = std::move(read.text);
}

SystemSettings::Entry SystemSettings::Find(const char* name) const
{
    Entry entry;
    std::optional<Line> line = FindLine(text, name);
    if (!line) return entry;
    std::string_view value = line->value;
    const size_t blank = value.find_first_of(" \t");
    if (blank != std::string_view::npos) {
        entry.locked = SameNameIgnoringCase(Trim(value.substr(blank)), LockedWord);
        value = value.substr(0, blank);
    }
    entry.value = ParseValue(value);
    // A lock on a value that is not a number would hold nothing; it is no lock.
    if (!entry.value) entry.locked = false;
    return entry;
}

OptionValue ResolveOption(const SettingsStore& user, const SystemSettings& system, const char* name,
                          uint32_t fallback)
{
    const SystemSettings::Entry fixed = system.Find(name);
    if (fixed.locked) return {*fixed.value, true};
    if (std::optional<uint32_t> own = user.Read(name)) return {*own, false};
    return {fixed.value.value_or(fallback), false};
}

fs::path SettingsStore::UserFile()
{
    fs::path home = ConfigHome();
    if (home.empty()) return {};
    return home / FolderName / FileName;
}

SettingsStore::OpenResult SettingsStore::Open()
{
    open = false;
    if (file.empty()) return OpenResult::Failed;
    FileText current = ReadFileText(file);
    if (current.error == 0) {
        open = true;
        return OpenResult::Existing;
    }
    if (current.error != ENOENT || !MakeFolders(file.parent_path())) return OpenResult::Failed;
    if (Create()) {
        open = true;
        return OpenResult::Created;
    }
    // Another program may have made it a moment ago.
    open = ReadFileText(file).error == 0;
    return open ? OpenResult::Existing : OpenResult::Failed;
}

// The file appears with its defaults in one step, and only when it is not there yet, so a
// game and a launcher started together never both believe they made it.
bool SettingsStore::Create()
{
    PendingFile pending(file.parent_path(), TempPrefix(file), DefaultText());
    return pending.TakeNewName(file) == PendingFile::Naming::Named;
}

std::optional<uint32_t> SettingsStore::Read(const char* name) const
{
    if (!open) return std::nullopt;
    FileText current = ReadFileText(file);
    if (current.error != 0) return std::nullopt;
    std::optional<Line> line = FindLine(current.text, name);
    return line ? ParseValue(line->value) : std::nullopt;
}

bool SettingsStore::Write(std::span<const Value> values)
{
    std::vector<NamedText> lines;
    for (const Value& value : values) lines.push_back({value.name, std::to_string(value.value)});
    return WriteLines(lines);
}

std::optional<std::string> SettingsStore::ReadText(const char* name) const
{
    if (!open) return std::nullopt;
    FileText current = ReadFileText(file);
    if (current.error != 0) return std::nullopt;
    std::optional<std::string> found;
    ForEachLine(current.text, [&](std::string_view line) {
        Line parsed = ParseLine(line);
        if (found || !SameNameIgnoringCase(parsed.name, name)) return;
        found = std::string(parsed.value);
    });
    return found;
}

bool SettingsStore::WriteText(const char* name, std::string_view value)
{
    // One line a value: a line break would make a second one.
    if (value.find_first_of("\r\n") != std::string_view::npos) return false;
    return WriteLines({{name, std::string(Trim(value))}});
}

bool SettingsStore::WriteLines(const std::vector<NamedText>& values)
{
    if (!open) return false;
    // Read again: the other program may have changed other lines since this one opened it.
    FileText current = ReadFileText(file);
    if (current.error != 0 && current.error != ENOENT) return false;

    std::vector<bool> written(values.size(), false);
    std::string text;
    ForEachLine(current.text, [&](std::string_view line) {
        Line parsed = ParseLine(line);
        for (size_t index = 0; index < values.size(); ++index) {
            if (!written[index] && SameNameIgnoringCase(parsed.name, values[index].name)) {
                written[index] = true;
                text += values[index].name + "=" + values[index].text + "\n";
                return;
            }
        }
        text.append(line);
        text += "\n";
    });
    // A last line without its "\n" keeps it that way.
    if (!current.text.empty() && current.text.back() != '\n' && !text.empty()) text.pop_back();
    for (size_t index = 0; index < values.size(); ++index) {
        if (!written[index]) {
            if (!text.empty() && text.back() != '\n') text += "\n";
            text += values[index].name + "=" + values[index].text + "\n";
        }
    }
    return Replace(text);
}

bool SettingsStore::Replace(const std::string& text) const
{
    // Write through a link the user made (a settings folder kept elsewhere, say), not over it.
    std::error_code error;
    fs::path target = fs::is_symlink(file, error) ? fs::canonical(file, error) : file;
    if (error || target.empty()) return false;

    PendingFile pending(target.parent_path(), TempPrefix(target), text, target);
    return pending.Replace(target);
}
