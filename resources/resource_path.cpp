// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/resource_path.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "base/ascii_name.h"
#include "base/exception.h"
#include "resources/languages.h"

namespace {

// Turns a resource kind and name into a path written with backslashes, then into the path of a
// file on disk. ResolveResource refuses entry kinds, has ResourcePath check the name and add
// prefix and suffix, and passes the result to ResolveGamePath, first with the language folder put
// in where one applies. ResolveGamePath walks the path part by part, trying each as written before
// asking the shared listing cache for a match that ignores case. Relative paths depend on the
// process's current folder, so it must be the game folder when these functions run.
struct KindFormat {
    const char* prefix;
    const char* suffix;
};

// Indexed by ResourceKind: the name goes between prefix and suffix.
constexpr KindFormat KindFormats[] = {
    {"data_demo\\", ".vol"},
    {"data_demo\\can\\", ".can"},
    {"data_demo\\music\\", ".mp3"},
    {"", ".mp3"},
    {"data_demo\\bitmaps\\", ".tga"},
    {"data_demo\\sounds\\", ".wav"},
    {"", ".wav"},
    {"data_demo\\ascreen\\", ".as"},
    {"data_demo\\bitmaps\\train\\", ".swt"},
    {"data_demo\\music\\", ".mel"},
    {"data_demo\\avi\\", ".avi"},
    {"data_demo\\bitmaps\\", ".anm"},
    {"data_demo\\", ".txt"},
};
// ResolveResource cuts this off by its length to insert the language folder, so it must stay equal
// to the start of the loose-file rows above.
constexpr std::string_view DataFolderPrefix = "data_demo\\";
// Counted from the table, so a kind without a row is refused by IsKnownKind instead of indexing
// past the end.
constexpr int KindCount = sizeof KindFormats / sizeof KindFormats[0];

// How much of a refused name an error message shows.
constexpr int ShownNameLength = 80;

bool IsKnownKind(ResourceKind kind)
{
    int number = static_cast<int>(kind);
    return number >= 0 && number < KindCount;
}

bool IsEntryKind(ResourceKind kind)
{
    return kind == ResourceKind::MusicEntry || kind == ResourceKind::SoundEntry;
}

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::vector<std::string_view> SplitPath(std::string_view path)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    // The loop runs one step past the last character so that the end closes the final part like a
    // separator. Empty parts are dropped: "a\\b//c" gives "a", "b" and "c".
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i < path.size() && !IsSeparator(path[i])) continue;
        if (i > start) parts.push_back(path.substr(start, i - start));
        start = i + 1;
    }
    return parts;
}

// The names in each folder already looked at, by absolute folder path, sorted so that a
// name spelled in several cases always resolves to the same file.
class ListingCache {
public:
    // The entry of `folder` equal to `name` but for letter case; "" when there is none.
    std::string Find(const std::string& folder, std::string_view name)
    {
        // Held while the folder is read too, so two threads cannot change the map at once. The
        // result is returned as a copy and stays valid after the lock is released.
        std::lock_guard<std::mutex> lock(mutex);
        auto cached = listings.find(folder);
        if (cached != listings.end()) {
            std::string found = Match(cached->second, name);
            if (!found.empty()) return found;
        }
        // Not seen before, or the folder changed since: read it again.
        std::vector<std::string>& listing = listings[folder];
        // A folder that cannot be opened is stored as an empty list. The next lookup misses in it
        // and reads again, so a folder created later is still found.
        listing = ReadFolder(folder);
        return Match(listing, name);
    }

private:
    // The first match in sorted order wins: with both "Mouse.tga" and "mouse.tga" present,
    // "MOUSE.TGA" gives "Mouse.tga", since capitals sort first.
    static std::string Match(const std::vector<std::string>& listing, std::string_view name)
    {
        for (const std::string& entry : listing) {
            if (SameNameIgnoringCase(entry, name)) return entry;
        }
        return {};
    }

    static std::vector<std::string> ReadFolder(const std::string& folder)
    {
        std::vector<std::string> names;
        DIR* dir = opendir(folder.c_str());
        if (!dir) return names;
        while (dirent* entry = readdir(dir)) names.emplace_back(entry->d_name);
        closedir(dir);
        std::sort(names.begin(), names.end());
        return names;
    }

    std::mutex mutex;
    std::map<std::string, std::vector<std::string>> listings;
};

ListingCache listingCache;

std::string CurrentFolder()
{
    std::vector<char> buffer(256);
    // Only ERANGE means the buffer is too small, so it doubles from 256 to 512 and on; another
    // error would repeat forever and falls back to ".".
    while (!getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE) return ".";
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

bool Exists(const std::string& path)
{
    // lstat does not follow links, so a symbolic link counts as existing even when its target is
    // missing.
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

} // namespace

void CheckResourceName(std::string_view name)
{
    int shown = static_cast<int>(std::min<size_t>(name.size(), ShownNameLength));
    // C file functions stop at a zero byte, so such a name would lose its suffix and open another
    // file.
    if (name.find('\0') != std::string_view::npos) {
        throw Exception("Resource name holds a zero byte: '%.*s'", shown, name.data());
    }
    bool absolute = !name.empty() && IsSeparator(name[0]);
    bool driveLetter = name.size() >= 2 && IsAsciiLetter(name[0]) && name[1] == ':';
    bool parent = false;
    // Whole parts are compared, so "a\\..\\b" is refused while "a..b" passes.
    for (std::string_view part : SplitPath(name)) parent = parent || part == "..";
    if (absolute || driveLetter || parent) {
        throw Exception("Resource name leaves the data folder: '%.*s'", shown, name.data());
    }
}

std::string ResourcePath(ResourceKind kind, std::string_view name)
{
    if (!IsKnownKind(kind)) return {};
    if (!IsEntryKind(kind)) CheckResourceName(name);
    const KindFormat& format = KindFormats[static_cast<int>(kind)];
    std::string path = format.prefix;
    path.append(name);
    path.append(format.suffix);
    // The limit covers prefix and suffix as well: a Volume adds 10 and 4 characters, which leaves
    // 1985 for the name.
    if (path.size() > MaxResourcePathLength) {
        throw Exception("Resource name too long (%zu characters): '%.*s...'", name.size(),
                        ShownNameLength, path.c_str());
    }
    return path;
}

std::string ResolveGamePath(std::string_view path)
{
    std::string base = CurrentFolder();
    std::string resolved;
    bool matching = true;
    for (std::string_view part : SplitPath(path)) {
        // The first part is looked up in "."; the cache key gets the absolute base in front, so
        // listings stay apart if the current folder changes.
        std::string folder = resolved.empty() ? "." : resolved;
        if (!resolved.empty()) resolved += '/';
        std::string exact = resolved + std::string(part);
        if (!matching || Exists(exact)) {
            resolved = std::move(exact);
            continue;
        }
        std::string found = listingCache.Find(base + "/" + folder, part);
        if (found.empty()) {
            // Nothing matches: the rest stays as written, for the caller's error message.
            matching = false;
            resolved = std::move(exact);
            continue;
        }
        resolved += found;
    }
    return resolved;
}

std::string ResolveResource(ResourceKind kind, std::string_view name)
{
    if (!IsKnownKind(kind)) return {};
    if (IsEntryKind(kind)) {
        // The name is copied because the precision of 80 may exceed its length, and a string_view
        // need not end in a zero byte.
        throw Exception("Resource kind %d names an entry of a volume, not a file: '%.*s'",
                        static_cast<int>(kind), ShownNameLength, std::string(name).c_str());
    }
    const std::string path = ResourcePath(kind, name);
    // A language folder shadows the loose files it translates; volumes are never shadowed
    // whole (a language brings a sounds volume of its own beside the base one).
    if (kind != ResourceKind::Volume && !ShadowLanguage().empty() && path.starts_with(DataFolderPrefix)) {
        const std::string shadow = ResolveGamePath(std::string(DataFolderPrefix) + "lang\\" + ShadowLanguage() +
                                                   "\\" + path.substr(DataFolderPrefix.size()));
        // ResolveGamePath returns a path even when nothing matches, so the translated file must be
        // seen to exist before it replaces the base one.
        if (Exists(shadow)) return shadow;
    }
    return ResolveGamePath(path);
}
