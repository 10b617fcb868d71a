// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "base/exception.h"
#include "games/xylophone/melody.h"
#include "games/xylophone/xylophone_entry.h"
#include "scene/scene_class.h"
#include "support/temp_dir.h"

using namespace xylophone;

namespace {

// Writes a small scene and one melody file into a temporary folder and compares the text of the
// exception that CheckScene throws, or "" when it throws none, with the text expected. Area builds
// the text of one active area, Bars strings together the areas of the first count notes, and
// CheckOf runs the check on the result. The melody goes to song.mel whatever the scene names, so a
// card for 'gone' finds no file.
std::string Area(const std::string& name, const std::string& proc, const std::string& param)
{
    return ":ActiveArea\nstrName: " + name + "\nstrProc: " + proc + "\nstrParam: " + param +
           "\nPoint: 0,0\nPoint: 10,0\nPoint: 10,10\n:End\n";
}

std::string Bars(int count)
{
    std::string text;
    // Notes count from 0 and bar parameters from 1: Bars(8) gives the parameters 1 to 8, while
    // Bars(7) stops before note 7, the 'DO2' that the check then misses.
    for (int note = 0; note < count; ++note) text += Area(NoteName(note), "CymbalAreaProc", std::to_string(note + 1));
    return text;
}

// What the data checker says of a scene and one melody file, "" when all is well.
std::string CheckOf(const std::string& scene, const std::string& melody)
{
    TempDir dir;
    dir.Enter();
    dir.Write("data_demo/ascreen/xylophone.as", scene);
    dir.Write("data_demo/music/song.mel", melody);
    try {
        CheckScene();
    } catch (const Exception& error) {
        return error.Text();
    }
    return "";
}

} // namespace

TEST(XylophoneEntryTest, DataCheckReadsTheBarsAndEverySongOfTheScene)
{
    RegisterGameSceneClasses();
    struct Case {
        const char* name;
        std::string scene;
        const char* melody;
        const char* error;
    };
    // The card 'none' passes although no melody of that name is written, because it stands for
    // free play.
    const Case cases[] = {
        { "bars, a song and free play", Bars(8) + Area("a", "MusicProc", "song") + Area("b", "MusicProc", "none"), "#do !", "" },
        { "a bar missing", Bars(7) + Area("a", "MusicProc", "song"), "#do", "Xylophone: the scene has no bar area 'DO2'" },
        { "a bad song", Bars(8) + Area("a", "MusicProc", "song"), "#do #DO3", "Nierozpoznana nuta w melodii - '#DO3'!" },
        { "a song of pauses", Bars(8) + Area("a", "MusicProc", "song"), "10 20", "Melodia bez nut - 'song'!" },
        { "a card for a song that is not there", Bars(8) + Area("a", "MusicProc", "gone"), "#do", "Cannot Load Music: gone" },
    };
    for (const Case& c : cases) EXPECT_EQ(CheckOf(c.scene, c.melody), c.error) << c.name;
}
