// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/scene_file.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/types.h>

#include "scene/record_line.h"

namespace {

// Cuts an open scene file into lines, tells the kind of each and hands them to a callback. Every
// value is a view into the buffer that the next read overwrites, so a callback must copy any text
// it keeps.
struct Key {
    std::string_view text;
    SceneLine::Kind kind;
};

// In the order they are tried: "canner: " must not take "cannerLoop: " lines.
constexpr Key Keys[] = {
    { "bmpBackground: ", SceneLine::Background },
    { "cannerLoop: ", SceneLine::CannerLoop },
    { "canner: ", SceneLine::Canner },
    { "sound: ", SceneLine::Sound },
    { "voice: ", SceneLine::Voice },
};
constexpr std::string_view EndOfRecord = ":End";
constexpr std::string_view StartOfRecord = ":";

struct FreeLine {
    void operator()(char* line) const { std::free(line); }
};

} // namespace

SceneLine ClassifySceneLine(std::string_view line)
{
    std::string_view value;
    for (const Key& key : Keys) {
        if (TakeKey(line, key.text, value)) return SceneLine { key.kind, value, 0 };
    }
    // Tested before the bare colon, which would otherwise take ":End" as the start of a record of
    // class "End".
    if (line.starts_with(EndOfRecord)) return SceneLine { SceneLine::RecordEnd, {}, 0 };
    if (TakeKey(line, StartOfRecord, value)) return SceneLine { SceneLine::RecordStart, value, 0 };
    return SceneLine { SceneLine::Other, line, 0 };
}

void ReadSceneLines(std::FILE* file, const std::function<void(const SceneLine&)>& take)
{
    char* buffer = nullptr;
    size_t capacity = 0;
    std::unique_ptr<char, FreeLine> owned;
    for (int number = 1;; ++number) {
        const ssize_t length = getline(&buffer, &capacity, file);
        // getline may have moved the buffer and freed the old block, so the old pointer is let go
        // without freeing it. Owning the new one before the length test frees it at the end of the
        // file and when the callback throws.
        owned.release();
        owned.reset(buffer);
        if (length < 0) return;
        std::string_view line(buffer, static_cast<size_t>(length));
        line = line.substr(0, line.find('\0'));
        if (line.ends_with('\n')) line.remove_suffix(1);
        // Files saved on Windows end their lines in "\r\n" and read the same.
        if (line.ends_with('\r')) line.remove_suffix(1);
        // The body runs once even for an empty line, so blank lines are handed over too. A line of
        // 5000 characters gives pieces of 4999 and 1, each classified afresh.
        do {
            SceneLine classified = ClassifySceneLine(line.substr(0, MaxSceneLineLength));
            classified.number = number;
            take(classified);
            line.remove_prefix(std::min(line.size(), MaxSceneLineLength));
        } while (!line.empty());
    }
}
