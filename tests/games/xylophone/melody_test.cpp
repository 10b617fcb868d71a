// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/xylophone/melody.h"
#include "base/exception.h"
#include "support/temp_dir.h"

using namespace xylophone;

namespace {

// Checks how melody text becomes a list of numbers: notes are 0 to 7 and a pause of n is stored as
// PauseBase + n, written P + n below. ReadMelody gets its text directly, while LoadMelody finds a
// file by name, so its test needs a temporary directory.
constexpr int P = PauseBase;

// Returns "" when the melody is accepted. The name "song" appears in errors about the melody as a
// whole; errors about one token quote that token instead.
std::string ErrorOf(const std::string& text)
{
    try {
        ReadMelody(text, "song");
    } catch (const Exception& error) {
        return error.Text();
    }
    return "";
}

} // namespace

TEST(MelodyTest, ReadsNotesPausesAndTheEnd)
{
    struct Case {
        const char* name;
        const char* text;
        std::vector<int> entries;
    };
    // Entries keep their order and are not merged: "3 4" gives P + 3 and P + 4, not P + 7. Tokens
    // behind the end mark are not even checked, or "nonsense" would be refused.
    const Case cases[] = {
        { "every note, upper case", "#DO #RE #MI #FA #SOL #LA #SI #DO2", { 0, 1, 2, 3, 4, 5, 6, 7 } },
        { "any letter case", "#do #Re #sOl #Do2 #DO2", { 0, 1, 4, 7, 7 } },
        { "pauses between notes", "#do 10 #mi 1", { 0, P + 10, 2, P + 1 } },
        { "only the leading digits count", "#do 12x #re", { 0, P + 12, 1 } },
        { "the end mark stops the reading", "#do #re ! #mi nonsense", { 0, 1 } },
        { "a token starting with ! ends too", "#la !end #si", { 5 } },
        { "any white space separates", "\t#do\r\n\n  #re\n5\n", { 0, 1, P + 5 } },
        { "the end of the file ends the melody", "#fa", { 3 } },
        { "a melody ending in pauses", "#do 3 4", { 0, P + 3, P + 4 } },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadMelody(c.text, "song"), c.entries) << c.name;
    }
}

TEST(MelodyTest, RefusesBadTokensWithTheirTexts)
{
    struct Case {
        const char* text;
        const char* error;
    };
    // A pause must be at least 1 and begin with a digit, and a number too big is refused instead
    // of wrapping. "10 20 !" has entries but no note, so it gets a different error from an empty
    // melody.
    const Case cases[] = {
        { "#do #DO3", "Nierozpoznana nuta w melodii - '#DO3'!" },
        { "#do #", "Nierozpoznana nuta w melodii - '#'!" },
        { "#ut", "Nierozpoznana nuta w melodii - '#ut'!" },
        { "#do 0", "Nierozpoznana komenda w melodii - '0'!" },
        { "#do -5", "Nierozpoznana komenda w melodii - '-5'!" },
        { "#do do", "Nierozpoznana komenda w melodii - 'do'!" },
        { "#do x12", "Nierozpoznana komenda w melodii - 'x12'!" },
        { "#do 99999999999999999999", "Nierozpoznana komenda w melodii - '99999999999999999999'!" },
        // A melody that plays nothing would keep the practice looking for a note forever.
        { "", "Pusta melodia - 'song'!" },
        { "  \n ! #do", "Pusta melodia - 'song'!" },
        { "10 20 !", "Melodia bez nut - 'song'!" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf(c.text), c.error) << c.text;
    }
}

TEST(MelodyTest, StopsReadingAtFiveHundredEntries)
{
    std::string text;
    // Entries from the 501st on are invalid, so reading past the limit would throw instead of just
    // giving a longer list.
    for (int i = 0; i < 600; ++i) text += i < 500 ? "#mi " : "#bad ";
    const std::vector<int> entries = ReadMelody(text, "long");
    EXPECT_EQ(entries.size(), static_cast<size_t>(MaxMelodyEntries));
    EXPECT_EQ(entries.back(), 2);
}

TEST(MelodyTest, NamesAndLooksUpNotes)
{
    EXPECT_STREQ(NoteName(4), "SOL");
    EXPECT_STREQ(NoteName(7), "DO2");
    // A number past the last note gives an empty string, not a null pointer, which EXPECT_STREQ
    // would tell apart.
    EXPECT_STREQ(NoteName(8), "");
    EXPECT_EQ(NoteByName("sol"), 4);
    EXPECT_EQ(NoteByName("DO3"), -1);
    EXPECT_EQ(NoteByName(""), -1);
}

TEST(MelodyTest, LoadsTheMelodyFileOrSaysWhichIsMissing)
{
    TempDir dir;
    dir.Enter();
    dir.Write("data_demo/music/scale.mel", "#do #re #mi\n!\n");
    EXPECT_EQ(LoadMelody("scale"), (std::vector<int> { 0, 1, 2 }));
    EXPECT_EQ(LoadMelody("SCALE"), (std::vector<int> { 0, 1, 2 })) << "names are looked up without regard to case";
    try {
        LoadMelody("nothing");
        ADD_FAILURE() << "a missing melody loaded";
    } catch (const Exception& error) {
        // The error gives the name as it was asked for, not the file's path.
        EXPECT_STREQ(error.Text(), "Cannot Load Music: nothing");
    }
}
