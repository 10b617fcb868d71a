// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The per-user settings the game shares with the launcher: a small text file of "name=value"
// lines, each value a 32-bit unsigned number. Both programs link this one module, so they agree
// on the file, the names and the defaults. Nothing here reports an error: a store that cannot
// be read or written leaves the callers with their defaults.
namespace setting {
constexpr const char* MusicEnabled = "musicEnabled";
constexpr const char* HighQualityEnabled = "highQualityEnabled";
constexpr const char* MapPieces = "mapPieces";
// The language the player chose in the launcher, as the data's languages name it; without
// the line (or with it empty) the game speaks the desktop's language.
constexpr const char* Language = "language";

constexpr uint32_t DefaultMusicEnabled = 1;
constexpr uint32_t DefaultHighQualityEnabled = 1;
constexpr uint32_t DefaultMapPieces = 0;

// The parents' settings.
constexpr const char* ChildLock = "childLock";
constexpr const char* PlayMinutes = "playMinutes";
constexpr const char* KeptPictures = "keptPictures";

constexpr uint32_t DefaultChildLock = 0;
// No limit on play time.
constexpr uint32_t DefaultPlayMinutes = 0;
constexpr uint32_t MinPlayMinutes = 10;
constexpr uint32_t MaxPlayMinutes = 120;
// Every picture is kept.
constexpr uint32_t DefaultKeptPictures = 0;

// A play-time limit as it is used: none stays none, anything else is brought into 10 to 120.
uint32_t UsablePlayMinutes(uint32_t minutes);
} // namespace setting

class SettingsStore {
public:
    struct Value {
        const char* name;
        uint32_t value;
    };

    enum class OpenResult {
        Failed,   // no store: keep the defaults, write nothing
        Created,  // the file did not exist; it was made now and holds the defaults
        Existing, // the file was there already
    };

    // "$XDG_CONFIG_HOME/zandoriel/settings.ini", by default under "~/.config". Empty when
    // there is no home folder to put it in.
    static std::filesystem::path UserFile();

    explicit SettingsStore(std::filesystem::path file) : file(std::move(file)) {}

    // Opens the file, or creates it (and its folders) holding every default, in the order
    // musicEnabled, highQualityEnabled, mapPieces; the system-wide values stand in for the
    // built-in defaults of the two start options where they are given.
    OpenResult Open();
    bool IsOpen() const { return open; }

    // The value of the first line named `name`; nothing when the line is missing or its value
    // is not a 32-bit unsigned decimal number.
    std::optional<uint32_t> Read(const char* name) const;

    // Sets the values in one atomic replacement of the file: every other line stays exactly
    // as it was; a value without a line gets a new line at the end. False when nothing could
    // be written.
    bool Write(std::span<const Value> values);
    bool Write(std::initializer_list<Value> values) { return Write(std::span(values.begin(), values.size())); }

    // A value that is text (the language), read as the line holds it, blanks around it
    // trimmed; nothing when there is no line. Written like Write; a value holding a line
    // break is refused.
    std::optional<std::string> ReadText(const char* name) const;
    bool WriteText(const char* name, std::string_view value);

private:
    struct NamedText {
        std::string name;
        std::string text;
    };

    bool WriteLines(const std::vector<NamedText>& values);
    bool Create();
    std::string DefaultText() const;
    bool Replace(const std::string& text) const;

    std::filesystem::path file;
    bool open = false;
};

// The system-wide defaults of a school or family computer: "zandoriel/settings.ini" in the
// first folder of $XDG_CONFIG_DIRS that has one (normally "/etc/xdg"). The same "name=value"
// lines as the user's file; a value followed by the word "locked" ("childLock=1 locked")
// holds for every user and cannot be changed in the start options. Only read, never written.
class SystemSettings {
public:
    struct Entry {
        std::optional<uint32_t> value;
        bool locked = false;
    };

    // The system-wide file that is there; empty when there is none.
    static std::filesystem::path SystemFile();

    // Reads `file`; a missing or unreadable one gives no entries.
    explicit SystemSettings(const std::filesystem::path& file);
    Entry Find(const char* name) const;

private:
    std::string text;
};

// One option as it holds for this user: a value locked system-wide; else the user's own; else
// the system-wide default; else `fallback`.
struct OptionValue {
    uint32_t value = 0;
    bool locked = false;
};
OptionValue ResolveOption(const SettingsStore& user, const SystemSettings& system, const char* name,
                          uint32_t fallback);
