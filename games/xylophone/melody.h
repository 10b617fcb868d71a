// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

// A melody file (data_demo\music\<name>.mel) is a list of tokens separated by white space:
//
//     #do #re #mi 10 #do    <- notes by name ("#do" to "#do2", any letter case) and pauses in ticks
//     !                     <- the end; nothing after it is read
//
// In memory a melody is a list of entries: 0 to 7 are notes, above PauseBase a pause of
// (entry - PauseBase) ticks.
namespace xylophone {

constexpr int NoteCount = 8;
constexpr int MaxMelodyEntries = 500;
constexpr int PauseBase = 1000;

// "DO", "RE", "MI", "FA", "SOL", "LA", "SI", "DO2": the notes' names in melody files and the
// names of their bar areas in the scene.
const char* NoteName(int note);
// The note of that name, letter case aside; -1 for any other name.
int NoteByName(std::string_view name);

inline bool IsPause(int entry) { return entry > PauseBase; }
inline int PauseTicks(int entry) { return entry - PauseBase; }

// Reads the text of a melody. Throws "Nierozpoznana nuta w melodii - '%s'!" for a note name
// not in the table and "Nierozpoznana komenda w melodii - '%s'!" for any other token that is
// neither a note, a pause nor the end. A melody that plays nothing would leave the practice
// waiting for a note forever: one without entries throws "Pusta melodia - '%s'!" and one of
// pauses only "Melodia bez nut - '%s'!", both with the melody's name. Entries past
// MaxMelodyEntries are not read.
std::vector<int> ReadMelody(std::string_view text, std::string_view name);

// The melody of that name from its file. Throws "Cannot Load Music: <name>" when the file
// cannot be read, and the errors of ReadMelody.
std::vector<int> LoadMelody(const std::string& name);

} // namespace xylophone
