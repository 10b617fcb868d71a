// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "games/instruments/instruments_game.h"

using namespace instruments;

namespace {

// Sounds that play until the test ends them; the log reads "v3" for instrument 3's naming
// voice, "s3" for its sound, "good", "wrong", "question" and "anim3" for its animation.
struct FakeSounds : InstrumentsEvents {
    void PlaySound(int sound) override
    {
        // Nothing removes the sound by itself, so the game sees it as playing until a test clears
        // the set.
        playing.insert(sound);
        log.push_back(Name(sound));
    }
    bool IsSoundPlaying(int sound) const override { return playing.count(sound) > 0; }
    void Animate(int instrument) override { log.push_back("anim" + std::to_string(instrument)); }

    static std::string Name(int sound)
    {
        if (sound == GoodVoice) return "good";
        if (sound == WrongVoice) return "wrong";
        if (sound == QuestionVoice) return "question";
        if (sound >= InstrumentCount) return "v" + std::to_string(sound - InstrumentCount);
        return "s" + std::to_string(sound);
    }

    // Lets every sound end and ticks until the queue is empty.
    void PlayOut(InstrumentsGame& game)
    {
        // The longest sequence, after a wrong answer, has five sounds, so ten ticks are enough;
        // the limit keeps a queue that never empties from hanging the test.
        for (int tick = 0; tick < 10 && game.Playing(); ++tick) {
            // Cleared before the tick, so that the game finds the current sound finished and moves
            // on to the next one.
            playing.clear();
            game.Tick(*this);
        }
    }

    std::set<int> playing;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

} // namespace

TEST(InstrumentsGameTest, NamesAClickedInstrumentThenPlaysItWithItsAnimation)
{
    InstrumentsGame game;
    FakeSounds sounds;
    game.ClickInstrument(2, sounds);
    EXPECT_EQ(sounds.log, (Log { "v2" })) << "the voice starts at once";
    game.Tick(sounds);
    EXPECT_EQ(sounds.log, (Log { "v2" })) << "nothing moves on while the voice plays";
    sounds.playing.clear();
    game.Tick(sounds);
    // One tick both starts the animation and plays the sound, in that order.
    EXPECT_EQ(sounds.log, (Log { "v2", "anim2", "s2" }));
    sounds.PlayOut(game);
    EXPECT_FALSE(game.Playing());
}

TEST(InstrumentsGameTest, QuizSequences)
{
    struct Case {
        const char* name;
        int asked;
        std::vector<int> clicks;
        // The whole log from the question on, including the sounds of every click.
        Log heard;
        bool stillPending;
    };
    const Case cases[] = {
        { "the question hides the asked instrument's animation", 5, {},
          { "question", "s5" }, true },
        { "a right answer names and animates the instrument", 5, { 5 },
          { "question", "s5", "good", "v5", "anim5", "s5" }, false },
        { "a wrong answer: five sounds, the question repeated", 5, { 1 },
          { "question", "s5", "wrong", "v1", "anim1", "s1", "question", "s5" }, true },
        { "wrong, then right", 0, { 7, 0 },
          { "question", "s0", "wrong", "v7", "anim7", "s7", "question", "s0", "good", "v0", "anim0", "s0" }, false },
    };
    for (const Case& c : cases) {
        // A new game for each case, because a pending question would make the next Ask fail.
        InstrumentsGame game;
        FakeSounds sounds;
        EXPECT_TRUE(game.Ask(c.asked, sounds)) << c.name;
        // The question must be over before the first click, or the click would be ignored.
        sounds.PlayOut(game);
        for (int click : c.clicks) {
            game.ClickInstrument(click, sounds);
            sounds.PlayOut(game);
        }
        EXPECT_EQ(sounds.log, c.heard) << c.name;
        // Only the right answer clears the question; with no click or a wrong one it stays
        // pending.
        EXPECT_EQ(game.quiz, c.stillPending) << c.name;
    }
}

TEST(InstrumentsGameTest, ClicksWhileASequencePlaysAreIgnored)
{
    InstrumentsGame game;
    FakeSounds sounds;
    game.ClickInstrument(0, sounds);
    game.ClickInstrument(1, sounds);
    EXPECT_FALSE(game.Ask(1, sounds)) << "the quiz button waits too";
    sounds.PlayOut(game);
    // The second click left no trace: it was dropped, not queued for later.
    EXPECT_EQ(sounds.log, (Log { "v0", "anim0", "s0" }));

    ASSERT_TRUE(game.Ask(3, sounds));
    sounds.PlayOut(game);
    // Nothing plays any more at this point, so the refusal comes from the open question and not
    // from a running sequence.
    EXPECT_FALSE(game.Ask(4, sounds)) << "a pending question is not replaced";
    EXPECT_EQ(game.asked, 3);
}

TEST(InstrumentsGameTest, ASoundThatNeverPlaysCountsAsFinished)
{
    struct Silent : FakeSounds {
        // Logs the sound but never adds it to the playing set, so it counts as over from the
        // start. A game that waited to see it play would hang on a sound that can't be played.
        void PlaySound(int sound) override { log.push_back(Name(sound)); }
    } silent;
    InstrumentsGame game;
    game.ClickInstrument(6, silent);
    game.Tick(silent);
    // The first tick moves from the voice to the animation and the sound; this second one finds
    // the sound over and empties the queue.
    game.Tick(silent);
    EXPECT_EQ(silent.log, (Log { "v6", "anim6", "s6" }));
    EXPECT_FALSE(game.Playing());
}

TEST(InstrumentsGameTest, ReadsTheAreaParameter)
{
    // The parameter is one digit from "1" to "8", turned into a number from zero. "12" is refused
    // rather than read as its first digit, and empty and null texts give -1.
    const std::pair<const char*, int> cases[] = {
        { "1", 0 }, { "8", 7 }, { "0", -1 }, { "9", -1 }, { "", -1 }, { "12", -1 }, { "x", -1 }, { nullptr, -1 },
    };
    for (auto [param, instrument] : cases) {
        // A null pointer can't be streamed as text, so it gets a name of its own.
        EXPECT_EQ(InstrumentOfParam(param), instrument) << (param ? param : "null");
    }
}

TEST(InstrumentsGameTest, PointerGoesBackOnlyAfterTheLastLeave)
{
    HoverCount hover;
    hover.Enter();
    hover.Enter(); // straight onto the next instrument: its enter comes first
    // Two enters and one leave still leave the pointer over one instrument; a plain flag would
    // have been cleared here and the pointer changed too early.
    EXPECT_FALSE(hover.Leave());
    EXPECT_TRUE(hover.Inside());
    EXPECT_TRUE(hover.Leave());
    EXPECT_FALSE(hover.Inside());
}
