#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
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
    // musicEnabled, highQualityEnabled, mapPieces.
    OpenResult Open();
    bool IsOpen() const { return open; }

    // The value of the first line named `name`; nothing when the line is missing or its value
    // is not a 32-bit unsigned decimal number.
    std::optional<uint32_t> Read(const char* name) const;

    // Sets the values in one atomic replacement of the file: every other line stays exactly
    // as it was; a value without a line gets a new line at the end. False when nothing could
    // be written.
    bool Write(std::initializer_list<Value> values);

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
    bool Replace(const std::string& text) const;

    std::filesystem::path file;
    bool open = false;
};
