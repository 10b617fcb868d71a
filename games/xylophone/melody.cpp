// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/xylophone/melody.h"

#include <cctype>
#include <climits>
#include <fstream>
#include <iterator>

#include "base/ascii_name.h"
#include "base/exception.h"
#include "base/string_table.h"
#include "resources/resource_path.h"

namespace xylophone {

namespace {

// The index is the note number used in melodies, for the sounds and for the keys, so the order
// must not change.
const char* const noteNames[NoteCount] = { "DO", "RE", "MI", "FA", "SOL", "LA", "SI", "DO2" };

// The cast is needed because std::isspace is undefined for negative values, which a plain char may
// hold.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The pause a token gives: its leading digits, so "12x" is 12. 0 for a token that starts with
// no digit, for zero, and for a number too large to be a pause.
int PauseOf(const std::string& token)
{
    long long value = 0;
    for (char c : token) {
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        value = value * 10 + (c - '0');
        // Tested after each digit, so value cannot overflow however long the token is. The limit
        // leaves room for PauseBase, which ReadMelody adds to the result.
        if (value > INT_MAX - PauseBase) return 0;
    }
    return static_cast<int>(value);
}

} // namespace

// A number out of range gives an empty string, not null, so the result can always be used as text.
const char* NoteName(int note) { return note >= 0 && note < NoteCount ? noteNames[note] : ""; }

int NoteByName(std::string_view name)
{
    for (int note = 0; note < NoteCount; ++note) {
        if (SameNameIgnoringCase(name, noteNames[note])) return note;
    }
    return -1;
}

// Turns each token into one entry and makes sure at least one is a note. XylophoneGame::Practise
// depends on that: it skips pauses until it meets a note and would loop forever on pauses alone.
std::vector<int> ReadMelody(std::string_view text, std::string_view name)
{
    std::vector<int> entries;
    size_t at = 0;
    bool anyNote = false;
    // At 500 entries reading simply stops, so even a bad token after that point raises no error.
    while (entries.size() < MaxMelodyEntries) {
        while (at < text.size() && IsBlank(text[at])) ++at;
        if (at == text.size()) break;
        const size_t start = at;
        while (at < text.size() && !IsBlank(text[at])) ++at;
        const std::string token(text.substr(start, at - start));
        // Only the first character counts, so "!end" ends the melody too. The token is never empty
        // here, as it starts at a character that is not blank.
        if (token[0] == '!') break;
        if (token[0] == '#') {
            const int note = NoteByName(std::string_view(token).substr(1));
            if (note < 0) throw Exception("Nierozpoznana nuta w melodii - '%s'!", token.c_str());
            entries.push_back(note);
            anyNote = true;
            continue;
        }
        const int pause = PauseOf(token);
        // PauseOf gives 0 for whatever is no usable pause, so "0", "-3" and "x5" all end here.
        if (pause <= 0) throw Exception("Nierozpoznana komenda w melodii - '%s'!", token.c_str());
        // A pause of 10 is stored as 1010. The smallest is 1001, so a pause can never be mistaken
        // for a note.
        entries.push_back(PauseBase + pause);
    }
    // A string_view need not end in a zero, which %s requires, hence the copy.
    const std::string melody(name);
    if (entries.empty()) throw Exception("Pusta melodia - '%s'!", melody.c_str());
    // The entry limit counts here as well: 500 pauses followed by a note are refused, since the
    // note is never read.
    if (!anyNote) throw Exception("Melodia bez nut - '%s'!", melody.c_str());
    return entries;
}

std::vector<int> LoadMelody(const std::string& name)
{
    std::ifstream file(ResolveResource(ResourceKind::Melody, name), std::ios::binary);
    if (!file) throw Exception("%s: %s", LoadText(TextCannotLoadMusic), name.c_str());
    const std::string text { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
    return ReadMelody(text, name);
}

} // namespace xylophone
