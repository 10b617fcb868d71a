#include "shell/settings_store.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "base/ascii_name.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* FolderName = "zandoriel";
constexpr const char* FileName = "settings.ini";
// The store holds a handful of lines; anything much larger is not ours to rewrite.
constexpr off_t MaxFileSize = 64 * 1024;
constexpr int MaxDecimalDigits = 10;
constexpr mode_t NewFolderMode = 0700;
constexpr mode_t NewFileMode = 0666; // narrowed by the user's umask
constexpr int TempNameAttempts = 16;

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

bool WriteAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        ssize_t put = ::write(fd, text.data() + done, text.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<size_t>(put);
    }
    return true;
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

// The process that wrote the temporary `name`, or 0 when the name is not one of ours.
pid_t TempOwner(std::string_view name, std::string_view prefix)
{
    constexpr std::string_view suffix = ".tmp";
    if (name.size() <= prefix.size() + suffix.size() || name.substr(0, prefix.size()) != prefix ||
        name.substr(name.size() - suffix.size()) != suffix)
        return 0;
    std::string_view middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    size_t dot = middle.find('.');
    if (dot == std::string_view::npos || !ParseValue(middle.substr(dot + 1))) return 0;
    std::optional<uint32_t> pid = ParseValue(middle.substr(0, dot));
    if (!pid || *pid == 0 || *pid > uint32_t(INT_MAX)) return 0;
    return pid_t(*pid);
}

// A writer killed between making its temporary and renaming it leaves the temporary behind;
// the next write clears away those whose process is gone, so they never pile up. A live
// writer's temporary (the launcher's, say) is left alone.
void RemoveDeadTemps(const fs::path& target)
{
    const fs::path folder = target.parent_path();
    const std::string prefix = TempPrefix(target);
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return;
    while (const dirent* entry = ::readdir(listing)) {
        pid_t owner = TempOwner(entry->d_name, prefix);
        if (owner == 0 || owner == getpid()) continue;
        if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
        ::unlinkat(dirfd(listing), entry->d_name, 0);
    }
    ::closedir(listing);
}

// Writes `text` to a new file beside `target`, flushed to the disk, and returns its path
// (empty on failure). The file gets the mode of `target` when that exists.
fs::path WriteTempFile(const fs::path& target, const std::string& text)
{
    static std::atomic<unsigned> counter{0};
    RemoveDeadTemps(target);
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < TempNameAttempts && fd < 0; ++attempt) {
        temp = target.parent_path() / (TempPrefix(target) + std::to_string(getpid()) + "." +
                                       std::to_string(counter++) + ".tmp");
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode);
        if (fd < 0 && errno != EEXIST) return {};
    }
    if (fd < 0) return {};

    struct stat existing {};
    bool ok = true;
    if (stat(target.c_str(), &existing) == 0) ok = fchmod(fd, existing.st_mode & 07777) == 0;
    ok = ok && WriteAll(fd, text) && fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) return temp;
    ::unlink(temp.c_str());
    return {};
}

void SyncFolder(const fs::path& folder)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    ::close(fd);
}

std::string DefaultText()
{
    return FormatLine({setting::MusicEnabled, setting::DefaultMusicEnabled}) + "\n" +
           FormatLine({setting::HighQualityEnabled, setting::DefaultHighQualityEnabled}) + "\n" +
           FormatLine({setting::MapPieces, setting::DefaultMapPieces}) + "\n";
}

} // namespace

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
    fs::path temp = WriteTempFile(file, DefaultText());
    if (temp.empty()) return false;
    bool created = ::link(temp.c_str(), file.c_str()) == 0;
    // Some file systems have no hard links; there a plain rename is the next best thing.
    if (!created && errno != EEXIST && access(file.c_str(), F_OK) != 0)
        created = ::rename(temp.c_str(), file.c_str()) == 0;
    ::unlink(temp.c_str());
    if (created) SyncFolder(file.parent_path());
    return created;
}

std::optional<uint32_t> SettingsStore::Read(const char* name) const
{
    if (!open) return std::nullopt;
    FileText current = ReadFileText(file);
    if (current.error != 0) return std::nullopt;
    std::optional<uint32_t> found;
    bool seen = false;
    ForEachLine(current.text, [&](std::string_view line) {
        Line parsed = ParseLine(line);
        if (seen || !SameNameIgnoringCase(parsed.name, name)) return;
        seen = true;
        found = ParseValue(parsed.value);
    });
    return found;
}

bool SettingsStore::Write(std::initializer_list<Value> values)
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

    fs::path temp = WriteTempFile(target, text);
    if (temp.empty()) return false;
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}
