// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves that survive a kill: the settings file and the painter's pictures are written over and
// over by a child process that is killed (SIGKILL) at a random moment; after every kill each
// file must hold either its old or its new content, every picture the child reported as saved
// must be whole, and the temporaries of killed writers must not pile up.
//
//   save_soak KILLS SEED [FOLDER]     the driver: KILLS kills of each writer, then the sync trace
//   save_soak write settings FILE FIRST [once]
//   save_soak write pictures FOLDER FIRST [once]
//                                      a writer: one save after another, numbered from FIRST,
//                                      "saved N [NAME]" on standard output after each save that
//                                      returned success; "once" saves one and ends
//   save_soak trace FOLDER             one save of each kind with the sync and rename calls
//                                      logged; fails unless the data reaches the disk before the
//                                      new name and the folder after it
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "base/pixel_layout.h"
#include "base/surface.h"
#include "games/painter/painter_book.h"
#include "shell/settings_store.h"

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------
// The calls that make a save durable, logged while `tracing` (the executable's own definitions
// come before the C library's, for the store and the painter linked into it).

namespace {
bool tracing = false;
std::vector<std::string> traced;

std::string PathOf(int fd)
{
    char link[64], target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t size = readlink(link, target, sizeof target - 1);
    return size > 0 ? std::string(target, static_cast<size_t>(size)) : "?";
}

template <typename Function>
Function Next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}
} // namespace

extern "C" int fsync(int fd)
{
    if (tracing) traced.push_back("fsync " + PathOf(fd));
    static auto real = Next<int (*)(int)>("fsync");
    return real(fd);
}

extern "C" int fdatasync(int fd)
{
    if (tracing) traced.push_back("fsync " + PathOf(fd));
    static auto real = Next<int (*)(int)>("fdatasync");
    return real(fd);
}

extern "C" int rename(const char* from, const char* to)
{
    if (tracing) traced.push_back(std::string("name ") + from + " " + to);
    static auto real = Next<int (*)(const char*, const char*)>("rename");
    return real(from, to);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags)
{
    if (tracing) traced.push_back(std::string("name ") + from + " " + to);
    static auto real = Next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    return real(fromFolder, from, toFolder, to, flags);
}

extern "C" int link(const char* from, const char* to)
{
    if (tracing) traced.push_back(std::string("name ") + from + " " + to);
    static auto real = Next<int (*)(const char*, const char*)>("link");
    return real(from, to);
}

namespace {

int Fail(const std::string& text)
{
    std::fprintf(stderr, "save_soak: %s\n", text.c_str());
    return 1;
}

std::optional<std::string> ReadAll(const fs::path& path)
{
    std::ifstream stream(path, std::ios::binary | std::ios::ate);
    if (!stream) return std::nullopt;
    std::string bytes(static_cast<size_t>(stream.tellg()), '\0');
    stream.seekg(0);
    stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!stream) return std::nullopt;
    return bytes;
}

// ---------------------------------------------------------------------------------------------
// What each save holds, so that any file found can be checked against what was written.

constexpr const char* CheckName = "soakCheck";
// The parents' limit on pictures the writer saves with, so that the folder gives some up.
constexpr int KeptPictures = 10;

uint32_t Mix(uint32_t value) { return value * 2654435761u ^ 0x5a5a5a5au; }

// A settings file of several pages: the game's lines, a second value that must agree with the
// first, and lines of the user's that every write must keep as they are.
std::string SettingsText(uint32_t value)
{
    std::string text = "musicEnabled=1\nhighQualityEnabled=1\nmapPieces=" + std::to_string(value) + "\n" +
                       CheckName + "=" + std::to_string(Mix(value)) + "\n";
    for (int line = 0; line < 400; ++line) {
        char note[96];
        std::snprintf(note, sizeof note, "# a note of the user's, line %03d, kept as it is by every write\n", line);
        text += note;
    }
    return text;
}

std::optional<uint32_t> StoredValue(const std::string& text)
{
    const size_t at = text.find("\nmapPieces=");
    if (at == std::string::npos) return std::nullopt;
    return static_cast<uint32_t>(std::strtoul(text.c_str() + at + 11, nullptr, 10));
}

constexpr int PictureWidth = painter::Canvas.right - painter::Canvas.left;
constexpr int PictureHeight = painter::Canvas.bottom - painter::Canvas.top;

// The canvas as the game saves it, its number in its first two pixels.
std::vector<uint8_t> PictureBytes(uint32_t number)
{
    Surface canvas(PictureWidth, PictureHeight);
    uint32_t state = Mix(number);
    for (int y = 0; y < PictureHeight; ++y) {
        for (int x = 0; x < PictureWidth; ++x) {
            state = state * 1664525u + 1013904223u;
            canvas.At(x, y) = static_cast<uint16_t>(state >> 16);
        }
    }
    canvas.At(0, 0) = static_cast<uint16_t>(number);
    canvas.At(1, 0) = static_cast<uint16_t>(number >> 16);
    return painter::EncodeBmp(canvas, Rect { 0, 0, PictureWidth, PictureHeight }, PixelLayout {});
}

// The number a picture file claims to be, from its top row (the last one in the file).
std::optional<uint32_t> PictureNumber(const std::string& bytes)
{
    const size_t rowSize = (static_cast<size_t>(PictureWidth) * 3 + 3) / 4 * 4;
    const size_t top = 54 + rowSize * (PictureHeight - 1);
    if (bytes.size() < top + 6) return std::nullopt;
    auto pixel = [&](size_t x) {
        const auto* p = reinterpret_cast<const uint8_t*>(bytes.data()) + top + 3 * x;
        return static_cast<uint32_t>(((p[2] >> 3) << 11) | ((p[1] >> 2) << 5) | (p[0] >> 3));
    };
    return pixel(0) | pixel(1) << 16;
}

// ---------------------------------------------------------------------------------------------
// The writer.

void Say(const std::string& line)
{
    // One write of a short line: the driver gets it whole or not at all.
    const std::string text = line + "\n";
    if (::write(STDOUT_FILENO, text.data(), text.size()) < 0) std::_Exit(3);
}

bool SaveSettings(const fs::path& file, uint32_t value)
{
    // As the game does: a store opened for each write.
    SettingsStore store(file);
    if (store.Open() == SettingsStore::OpenResult::Failed) return false;
    return store.Write({ { setting::MapPieces, value }, { CheckName, Mix(value) } });
}

int Write(const std::string& kind, const fs::path& where, uint32_t first, bool once)
{
    Say("ready");
    for (uint32_t number = first;; ++number) {
        if (kind == "settings") {
            if (!SaveSettings(where, number)) return Fail("a settings write failed");
            Say("saved " + std::to_string(number));
        } else {
            const painter::SaveResult result = painter::SavePicture(where, PictureBytes(number), std::chrono::system_clock::now(), KeptPictures);
            if (!result.saved) return Fail("a picture was not saved: " + result.error);
            Say("saved " + std::to_string(number) + " " + result.file.filename().string());
        }
        if (once) return 0;
    }
}

// ---------------------------------------------------------------------------------------------
// The driver.

struct Run {
    std::vector<std::string> lines; // what the writer said, "ready" left out
    bool ready = false;
};

fs::path self;

// Starts a writer, kills it `delay` after it said it is ready (or lets it end when `delay` is
// empty), and collects what it reported.
Run RunWriter(const std::string& kind, const fs::path& where, uint32_t first, std::optional<std::chrono::microseconds> delay)
{
    Run run;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return run;
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        const std::string firstText = std::to_string(first);
        if (delay)
            execl(self.c_str(), self.c_str(), "write", kind.c_str(), where.c_str(), firstText.c_str(), (char*)nullptr);
        else
            execl(self.c_str(), self.c_str(), "write", kind.c_str(), where.c_str(), firstText.c_str(), "once", (char*)nullptr);
        std::_Exit(127);
    }
    close(pipeEnds[1]);
    std::string buffer;
    auto readSome = [&] {
        char chunk[4096];
        const ssize_t got = read(pipeEnds[0], chunk, sizeof chunk);
        if (got > 0) buffer.append(chunk, static_cast<size_t>(got));
        return got;
    };
    // Up to "ready": the kill is timed from there, when the writer is about to save.
    while (buffer.find("ready\n") == std::string::npos && readSome() > 0) {
    }
    run.ready = buffer.find("ready\n") != std::string::npos;
    if (delay) {
        std::this_thread::sleep_for(*delay);
        kill(child, SIGKILL);
    }
    while (readSome() > 0) {
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    size_t start = 0;
    for (size_t end; (end = buffer.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = buffer.substr(start, end - start);
        if (line != "ready") run.lines.push_back(line);
    }
    if (!delay && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) run.lines.push_back("failed");
    return run;
}

// The files of a folder other than `keep`, by name.
std::vector<std::string> Others(const fs::path& folder, const std::string& keep = {})
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != keep) names.push_back(name);
    }
    return names;
}

struct Figures {
    int kills = 0;
    int saves = 0;          // saves the writers reported
    int caughtMidway = 0;   // kills that left a temporary behind
    int mostTemporaries = 0;
    int torn = 0;           // files found neither old nor new, or not whole
    int lost = 0;           // reported saves not found as saved
};

void Print(const char* kind, const Figures& figures)
{
    std::printf("save_soak: %s: %d kills, %d saves reported, %d kills left a temporary (at most %d at once), "
                "%d torn files, %d lost saves\n",
                kind, figures.kills, figures.saves, figures.caughtMidway, figures.mostTemporaries, figures.torn, figures.lost);
    std::fflush(stdout);
}

// Counts the leftovers in `names` (each must be a dot-named temporary) into the figures; false
// when one is not a temporary or they pile up.
bool CheckTemporaries(const std::vector<std::string>& names, Figures& figures, std::string& why)
{
    for (const std::string& name : names) {
        if (name.empty() || name[0] != '.' || name.size() < 5 || name.compare(name.size() - 4, 4, ".tmp") != 0) {
            why = "a stray file " + name;
            return false;
        }
    }
    const int count = static_cast<int>(names.size());
    if (count > 0) ++figures.caughtMidway;
    figures.mostTemporaries = std::max(figures.mostTemporaries, count);
    // A writer leaves at most the one temporary it was writing; the next one clears it away.
    if (count > 1) {
        why = std::to_string(count) + " temporaries piled up";
        return false;
    }
    return true;
}

int SoakSettings(const fs::path& folder, int kills, std::mt19937& random)
{
    const fs::path file = folder / "settings.ini";
    {
        std::ofstream(file, std::ios::binary) << SettingsText(0);
    }
    uint32_t stored = 0, next = 1;
    Figures figures;
    std::uniform_int_distribution<int> delays(0, 30000);
    for (int kill = 0; kill < kills; ++kill) {
        const std::chrono::microseconds delay(delays(random));
        const Run run = RunWriter("settings", file, next, delay);
        ++figures.kills;
        if (!run.ready) return Fail("the settings writer did not start");
        // The file now holds the last reported value, or the one written when the kill came.
        std::vector<uint32_t> allowed;
        if (run.lines.empty()) {
            allowed = { stored, next };
        } else {
            const uint32_t last = static_cast<uint32_t>(std::strtoul(run.lines.back().c_str() + 6, nullptr, 10));
            allowed = { last, last + 1 };
            figures.saves += static_cast<int>(run.lines.size());
        }
        next = allowed[1] + 1;
        const std::optional<std::string> text = ReadAll(file);
        const std::optional<uint32_t> value = text ? StoredValue(*text) : std::nullopt;
        std::string why;
        if (!value || *text != SettingsText(*value) || std::find(allowed.begin(), allowed.end(), *value) == allowed.end()) {
            ++figures.torn;
            why = "the settings file is torn or stale (" + std::to_string(text ? text->size() : 0) + " bytes, mapPieces " +
                  (value ? std::to_string(*value) : "none") + ", expected " + std::to_string(allowed[0]) + " or " +
                  std::to_string(allowed[1]) + ")";
        } else {
            stored = *value;
            CheckTemporaries(Others(folder, "settings.ini"), figures, why);
        }
        if (!why.empty()) {
            Print("settings", figures);
            return Fail("kill " + std::to_string(kill) + " after " + std::to_string(delay.count()) + " us: " + why);
        }
    }
    // A writer that ends normally clears away what the killed ones left.
    const Run last = RunWriter("settings", file, next, std::nullopt);
    std::vector<std::string> left = Others(folder, "settings.ini");
    if (last.lines.size() != 1 || last.lines[0] != "saved " + std::to_string(next) || ReadAll(file) != SettingsText(next))
        return Fail("the last settings write did not land");
    if (!left.empty()) return Fail("a settings write leaves " + left.front() + " behind");
    Print("settings", figures);
    return 0;
}

int SoakPictures(const fs::path& folder, int kills, std::mt19937& random)
{
    // A save gives up one picture at most, so each save killed after its picture took its name
    // but before it made room leaves the folder one picture fuller for good.
    int cutShort = 0;
    fs::create_directories(folder);
    struct Reported {
        uint32_t number;
        std::string name;
    };
    std::vector<Reported> reported;
    // Files already found whole, by name: the inode, size and write time they had then, and
    // their number. A name given up and taken again may get the freed inode back with the same
    // size, so the write time tells the new picture from the old one.
    struct Whole {
        ino_t inode;
        off_t size;
        timespec written;
        uint32_t number;
    };
    std::map<std::string, Whole> whole;
    uint32_t next = 1;
    Figures figures;
    std::uniform_int_distribution<int> delays(0, 100000);
    for (int kill = 0; kill < kills; ++kill) {
        const std::chrono::microseconds delay(delays(random));
        const Run run = RunWriter("pictures", folder, next, delay);
        ++figures.kills;
        if (!run.ready) return Fail("the picture writer did not start");
        for (const std::string& line : run.lines) {
            char name[256] = {};
            unsigned number = 0;
            if (std::sscanf(line.c_str(), "saved %u %255s", &number, name) != 2) return Fail("the writer said " + line);
            // More saves in one second than the folder keeps: the name of one given up comes back.
            std::erase_if(reported, [&](const Reported& earlier) { return earlier.name == name; });
            reported.push_back({ number, name });
            next = number + 1;
        }
        figures.saves += static_cast<int>(run.lines.size());
        const uint32_t landed = next++; // the one that may have landed when the kill came

        std::string why;
        std::vector<std::string> temporaries;
        std::map<std::string, uint32_t> pictures; // name -> number
        for (const std::string& name : Others(folder)) {
            if (!painter::IsSavedPicture(name)) {
                temporaries.push_back(name);
                continue;
            }
            struct stat info {};
            if (stat((folder / name).c_str(), &info) != 0) continue;
            // A picture is never written again once it has its name; one found whole stays so.
            const auto known = whole.find(name);
            if (known != whole.end() && known->second.inode == info.st_ino && known->second.size == info.st_size &&
                known->second.written.tv_sec == info.st_mtim.tv_sec && known->second.written.tv_nsec == info.st_mtim.tv_nsec) {
                pictures[name] = known->second.number;
                continue;
            }
            const std::optional<std::string> bytes = ReadAll(folder / name);
            const std::optional<uint32_t> number = bytes ? PictureNumber(*bytes) : std::nullopt;
            if (!number) {
                why = name + " is not whole";
                break;
            }
            const std::vector<uint8_t> expected = PictureBytes(*number);
            if (bytes->size() != expected.size() || std::memcmp(bytes->data(), expected.data(), expected.size()) != 0) {
                why = name + " is torn (" + std::to_string(bytes->size()) + " bytes)";
                break;
            }
            whole[name] = { info.st_ino, info.st_size, info.st_mtim, *number };
            pictures[name] = *number;
        }
        if (!why.empty()) ++figures.torn;
        if (std::any_of(pictures.begin(), pictures.end(), [&](const auto& p) { return p.second == landed; })) ++cutShort;
        if (why.empty()) CheckTemporaries(temporaries, figures, why);
        // Every reported picture is there as saved, unless enough newer ones made it give way.
        for (const Reported& saved : reported) {
            if (!why.empty()) break;
            const auto found = pictures.find(saved.name);
            if (found != pictures.end() && found->second == saved.number) continue;
            if (found != pictures.end() && found->second < saved.number) {
                why = saved.name + " holds the older picture " + std::to_string(found->second);
                continue;
            }
            // Gone, or its name taken again by a later save (perhaps one killed before it could
            // say so): either way enough newer pictures must have made it give way.
            const long newer = std::count_if(pictures.begin(), pictures.end(), [&](const auto& p) { return p.second > saved.number; });
            if (newer < KeptPictures) {
                ++figures.lost;
                why = "the saved picture " + saved.name + " is gone with only " + std::to_string(newer) + " newer ones";
            }
        }
        // The last reported save made room; only saves cut short since may have added more.
        if (why.empty() && !reported.empty()) {
            const uint32_t last = reported.back().number;
            const long upToLast = std::count_if(pictures.begin(), pictures.end(), [&](const auto& p) { return p.second <= last; });
            if (upToLast > KeptPictures + cutShort) why = std::to_string(upToLast) + " pictures kept after the last save";
        }
        for (auto it = whole.begin(); it != whole.end();) it = pictures.count(it->first) ? std::next(it) : whole.erase(it);
        // Only the last few reports can still be checked against the folder.
        if (reported.size() > 64) reported.erase(reported.begin(), reported.end() - 64);
        if (!why.empty()) {
            Print("pictures", figures);
            return Fail("kill " + std::to_string(kill) + " after " + std::to_string(delay.count()) + " us: " + why);
        }
    }
    const Run last = RunWriter("pictures", folder, next, std::nullopt);
    if (last.lines.size() != 1) return Fail("the last picture was not saved");
    int kept = 0;
    for (const std::string& name : Others(folder)) {
        if (!painter::IsSavedPicture(name)) return Fail("a save leaves " + name + " behind");
        ++kept;
    }
    if (kept > KeptPictures + cutShort) return Fail("the folder keeps " + std::to_string(kept) + " pictures");
    Print("pictures", figures);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The trace: the data synced before its new name, the folder synced after it.

int CheckOrder(const char* what, const std::vector<std::string>& log, const fs::path& folder, const fs::path& file)
{
    const std::string folderText = fs::canonical(folder).string();
    const std::string fileText = (fs::canonical(folder) / file.filename()).string();
    size_t naming = log.size();
    std::string temporary;
    for (size_t i = 0; i < log.size(); ++i) {
        const std::string suffix = " " + fileText;
        if (log[i].rfind("name ", 0) == 0 && log[i].size() > suffix.size() &&
            log[i].compare(log[i].size() - suffix.size(), suffix.size(), suffix) == 0) {
            naming = i;
            temporary = log[i].substr(5, log[i].size() - 5 - suffix.size());
        }
    }
    if (naming == log.size()) return Fail(std::string(what) + ": never given its name");
    const std::string temporaryText = fs::canonical(fs::path(temporary).parent_path()).string() + "/" + fs::path(temporary).filename().string();
    bool dataSynced = false, folderSynced = false;
    for (size_t i = 0; i < log.size(); ++i) {
        if (i < naming && log[i] == "fsync " + temporaryText) dataSynced = true;
        if (i > naming && log[i] == "fsync " + folderText) folderSynced = true;
    }
    if (!dataSynced) return Fail(std::string(what) + ": the data is not synced before it takes its name");
    if (!folderSynced) return Fail(std::string(what) + ": the folder is not synced after the new name");
    std::printf("save_soak: %s: synced, named, folder synced\n", what);
    return 0;
}

int Trace(const fs::path& folder)
{
    fs::create_directories(folder / "settings");
    const fs::path file = folder / "settings" / "settings.ini";
    std::ofstream(file, std::ios::binary) << SettingsText(0);
    tracing = true;
    const bool settingsSaved = SaveSettings(file, 1);
    const std::vector<std::string> settingsLog = traced;
    traced.clear();
    const painter::SaveResult picture = painter::SavePicture(folder / "pictures", PictureBytes(1), std::chrono::system_clock::now());
    tracing = false;
    if (!settingsSaved || !picture.saved) return Fail("a traced save failed");
    return CheckOrder("settings", settingsLog, file.parent_path(), file) |
           CheckOrder("picture", traced, folder / "pictures", picture.file);
}

} // namespace

int main(int argc, char** argv)
{
    self = fs::canonical("/proc/self/exe");
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 4 && args[0] == "write")
        return Write(args[1], args[2], static_cast<uint32_t>(std::stoul(args[3])), args.size() > 4 && args[4] == "once");
    if (args.size() == 2 && args[0] == "trace") return Trace(args[1]);
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "usage: save_soak KILLS SEED [FOLDER]\n");
        return 2;
    }
    const int kills = std::stoi(args[0]);
    const unsigned seed = static_cast<unsigned>(std::stoul(args[1]));
    fs::path folder;
    if (args.size() == 3) {
        folder = args[2];
        fs::create_directories(folder);
    } else {
        std::string pattern = (fs::temp_directory_path() / "zandoriel-saves-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return Fail("no temporary folder");
        folder = pattern;
    }
    std::printf("save_soak: %d kills of each writer, seed %u, in %s\n", kills, seed, folder.c_str());
    std::fflush(stdout);
    std::mt19937 random(seed);
    fs::remove_all(folder / "settings");
    fs::remove_all(folder / "pictures");
    fs::remove_all(folder / "trace");
    fs::create_directories(folder / "settings");
    int failed = SoakSettings(folder / "settings", kills, random);
    failed |= SoakPictures(folder / "pictures", kills, random);
    failed |= Trace(folder / "trace");
    if (failed) {
        std::printf("save_soak: FAILED with seed %u; the files are left in %s\n", seed, folder.c_str());
        return 1;
    }
    if (args.size() == 2) fs::remove_all(folder);
    std::printf("save_soak: every file whole after %d kills of each writer\n", kills);
    return 0;
}
