// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "games/xylophone/xylophone_game.h"

using namespace xylophone;

namespace {

// Drives the xylophone game tick by tick without a screen and checks which notes sound, which note
// is shown and when the mode changes. Tick runs Step first and StepKeys second, so a bar struck by
// key in one tick moves practice on only in the Step of the next. Heard collects the notes in the
// order they sound, and the tests compare that list or its growth over a tick. Notes count from 0,
// the parameters of the bars from 1.
struct Heard : XylophoneEvents {
    void OnNote(int note) override { notes.push_back(note); }
    std::vector<int> notes;
};

const std::array<bool, NoteCount> NoKeys {};

// One whole tick without handlers: the game's two halves.
void Tick(XylophoneGame& game, Heard& heard, const std::array<bool, NoteCount>& keys = NoKeys)
{
    game.Step(heard);
    game.StepKeys(keys, heard);
}

std::array<bool, NoteCount> Key(int note)
{
    std::array<bool, NoteCount> keys {};
    keys[note] = true;
    return keys;
}

} // namespace

TEST(XylophoneGameTest, DemonstratesConsecutiveNotesThenShowsTheFirstForPractice)
{
    XylophoneGame game;
    Heard heard;
    game.StartMelody(ReadMelody("#do #re !", "two"));
    EXPECT_EQ(game.mode, Mode::Demonstration);

    Tick(game, heard);
    EXPECT_EQ(heard.notes, (std::vector<int> { 0 }));
    EXPECT_EQ(game.targetNote, 0);
    Tick(game, heard);
    EXPECT_EQ(heard.notes, (std::vector<int> { 0, 1 })) << "notes without a pause sound on consecutive ticks";
    EXPECT_EQ(game.targetNote, 1);
    EXPECT_EQ(game.mode, Mode::Practice);

    // The loop makes RestartTicks - 1 ticks in which do must not be shown; the single Tick after
    // it is the one that completes the wait.
    for (int tick = 1; tick < RestartTicks; ++tick) {
        Tick(game, heard);
        ASSERT_NE(game.targetNote, 0) << "do shown early, at tick " << tick;
    }
    Tick(game, heard);
    EXPECT_EQ(game.targetNote, 0) << "do is shown for practice 80 ticks after the demonstration";
    // The tick that shows the note also counts it down once, so the timer is already one short of
    // HandTicks here.
    EXPECT_EQ(game.handTimer, HandTicks - 1);
    EXPECT_EQ(heard.notes.size(), 2u) << "practice shows, it does not play";
}

TEST(XylophoneGameTest, DemonstrationWaitsOutItsPauses)
{
    XylophoneGame game;
    Heard heard;
    game.StartMelody(ReadMelody("#mi 3 #fa", "paused"));
    std::vector<int> tickOfNote;
    for (int tick = 0; tick < 10; ++tick) {
        const size_t before = heard.notes.size();
        Tick(game, heard);
        if (heard.notes.size() > before) tickOfNote.push_back(tick);
    }
    EXPECT_EQ(heard.notes, (std::vector<int> { 2, 3 }));
    EXPECT_EQ(tickOfNote, (std::vector<int> { 0, 4 })) << "a pause of 3 puts 4 ticks between the notes";
}

TEST(XylophoneGameTest, PracticeWaitsForEachStruckNote)
{
    XylophoneGame game;
    Heard heard;
    game.StartMelody(ReadMelody("#do 5 #mi #sol", "three"));
    int ticks = 0;
    while (game.mode != Mode::Practice) Tick(game, heard), ++ticks;
    ASSERT_LT(ticks, 20);
    while (game.targetNote != 0) Tick(game, heard);
    // The position is already that of the note after the awaited one: 1 while the first note is
    // shown, and back to 0 once the last is shown.
    EXPECT_EQ(game.position, 1);

    // Waited for: neither time nor a wrong bar moves it on.
    for (int tick = 0; tick < 200; ++tick) Tick(game, heard);
    EXPECT_EQ(game.targetNote, 0);
    EXPECT_GT(game.handTimer, 0) << "the hand keeps tapping the awaited bar";
    heard.notes.clear();
    Tick(game, heard, Key(3));
    EXPECT_EQ(heard.notes, (std::vector<int> { 3 })) << "a wrong bar only sounds";
    EXPECT_EQ(game.targetNote, 0);

    // The right bar: the next note, past the pause, at the next tick.
    Tick(game, heard, Key(0));
    EXPECT_EQ(game.targetNote, -1);
    Tick(game, heard);
    EXPECT_EQ(game.targetNote, 2) << "a pause does not delay practice";
    // Parameter "3" is note 2, the awaited mi, so a strike by parameter moves practice on just as
    // a key does.
    game.StrikeBar("3", heard);
    Tick(game, heard);
    EXPECT_EQ(game.targetNote, 4);

    // The last note is not waited for: 80 ticks later the melody starts again.
    EXPECT_EQ(game.position, 0);
    for (int tick = 1; tick < RestartTicks; ++tick) Tick(game, heard);
    EXPECT_EQ(game.targetNote, 4);
    Tick(game, heard);
    EXPECT_EQ(game.targetNote, 0);
}

TEST(XylophoneGameTest, StrikesBarsByParameterAndKeysInEveryMode)
{
    XylophoneGame game;
    Heard heard;
    // Leading digits count and the rest is ignored, so "5x" strikes note 4. "0" and "9" lie
    // outside the bars 1 to 8, and "" and "a" hold no number, so these four sound nothing, and
    // neither does a null parameter.
    for (const char* param : { "1", "8", "5x", "0", "9", "", "a" }) game.StrikeBar(param, heard);
    game.StrikeBar(nullptr, heard);
    Tick(game, heard, Key(6));
    EXPECT_EQ(heard.notes, (std::vector<int> { 0, 7, 4, 6 }));
    EXPECT_EQ(game.mode, Mode::FreePlay);
    EXPECT_EQ(game.targetNote, -1);
}

TEST(XylophoneGameTest, NoneReturnsToFreePlayAndANewMelodyStartsOver)
{
    XylophoneGame game;
    Heard heard;
    game.StartMelody(ReadMelody("#do #re #mi", "a"));
    Tick(game, heard);
    // The first melody has sounded only do. Had its position been kept, the next tick would not
    // start at si, note 6.
    game.StartMelody(ReadMelody("#si", "b"));
    EXPECT_EQ(game.position, 0);
    Tick(game, heard);
    EXPECT_EQ(heard.notes, (std::vector<int> { 0, 6 }));
    game.StopMelody();
    EXPECT_EQ(game.mode, Mode::FreePlay);
    EXPECT_EQ(game.targetNote, -1);
    // Longer than the restart wait, so a melody that was still loaded would be heard or shown
    // again.
    for (int tick = 0; tick < 200; ++tick) Tick(game, heard);
    EXPECT_EQ(heard.notes.size(), 2u);
}

TEST(XylophoneGameTest, PansFromLeftToRightInBetweenSteps)
{
    EXPECT_FLOAT_EQ(NotePan(0), -1.0f);
    EXPECT_FLOAT_EQ(NotePan(7), 1.0f);
    // The eight notes are spread evenly over -1 to 1, in steps of 2/7: note 1 gives -1 + 2/7 =
    // -5/7, and note 5 gives -1 + 10/7 = 3/7.
    EXPECT_FLOAT_EQ(NotePan(1), -5.0f / 7.0f);
    EXPECT_FLOAT_EQ(NotePan(5), 3.0f / 7.0f);
}
