// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/sound.h"
#include "base/exception.h"
#include "games/autoplay.h"
#include "games/instruments/instruments_screen.h"
#include "scene/active_area.h"
#include "shell/frame_loop.h"

using namespace instruments;

namespace {

// The sound device pulls one tick's worth of sound a tick, as it would in real time.
constexpr size_t FramesPerTick = 44100 / 30;

// The bot plays with a sound device, so that every sound of a sequence takes its real time
// and the bot hears each one.
class InstrumentsAutoplayTest : public AutoplayTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, then the audio flag, and only then the start of the sound,
        // which has to find the device present. If the assertion fails, the test body is skipped
        // but TearDown still runs.
        AutoplayTest::SetUp();
        platform.hasAudio = true;
        ASSERT_TRUE(StartSound());
    }
    void TearDown() override
    {
        // The reverse of SetUp: the sound stops while the fixture's platform is still there.
        StopSound();
        AutoplayTest::TearDown();
    }

    // Runs the game on its own, without the hub; `playFrame` sees it before each frame's tick.
    void PlayAlone(const std::function<void(InstrumentsScreen&)>& playFrame, int maxFrames = 20000)
    {
        auto owned = std::make_unique<InstrumentsScreen>();
        // Taken before the pointer is moved into FrameLoop; the script can use it only as long as
        // the loop keeps the screen alive.
        InstrumentsScreen& screen = *owned;
        TestWindow().maxFrames = maxFrames;
        TestWindow().script = [&](int) {
            Clock().AdvanceTicks(1);
            // Ends the click of an earlier frame before playFrame may press the button again.
            ReleaseButton();
            playFrame(screen);
            platform.audio->Pull(FramesPerTick);
        };
        // Exceptions become test failures here, so control still reaches the line that clears the
        // script.
        try {
            FrameLoop(std::move(owned), true);
        } catch (const Exception& error) {
            ADD_FAILURE() << error.Text();
        } catch (const ExceptionQuit&) {
            ADD_FAILURE() << "the game did not end";
        }
        // The script refers to locals of this function and must not outlive it.
        TestWindow().script = nullptr;
    }

    void ClickInstrument(const InstrumentsScreen& screen, int instrument)
    {
        int x = 0, y = 0;
        // Area parameters count from one, so instrument 0 is area "1". If the area is missing, the
        // assertion returns before anything is clicked at 0,0.
        ASSERT_TRUE(AreaCentre(screen.Scene(), "InsCannerProc", std::to_string(instrument + 1), x, y));
        Click(x, y);
    }

    void ClickQuiz(const InstrumentsScreen& screen)
    {
        int x = 0, y = 0;
        ASSERT_TRUE(AreaCentre(screen.Scene(), "GameAreaProc", "quiz", x, y));
        Click(x, y);
    }

    static bool Animated(const InstrumentsScreen& screen, int instrument)
    {
        // The order must match the instrument numbers, as the array is indexed by them.
        static const char* const canners[InstrumentCount] = {
            "instruments-bebny", "instruments-gitara", "instruments-harmonia", "instruments-kontrabas",
            "instruments-organy", "instruments-saksofon", "instruments-skrzypce", "instruments-traba",
        };
        const ActiveScreen& scene = screen.Scene();
        // The scene keeps its canners in an order of its own, so the line is searched by name and
        // its index then gives the running canner.
        for (size_t i = 0; i < scene.CannerLines().size(); ++i) {
            if (scene.CannerLines()[i].name == canners[instrument]) return scene.CannerAt(static_cast<int>(i)).IsPlaying();
        }
        // A non-fatal failure, because a function that returns a value can't use the ASSERT
        // macros.
        ADD_FAILURE() << "the scene has no canner " << canners[instrument];
        return false;
    }
};

// What the bot hears, one entry per sound of a sequence: "v3" names instrument 3, "s3" is its
// sound and "s3*" its sound with its animation running.
std::string Heard(int sound)
{
    // The special voices are tested first, since any other number from InstrumentCount up is read
    // as a naming voice: with eight instruments, 11 gives "v3" and 3 gives "s3".
    if (sound == GoodVoice) return "good";
    if (sound == WrongVoice) return "wrong";
    if (sound == QuestionVoice) return "question";
    if (sound >= InstrumentCount) return "v" + std::to_string(sound - InstrumentCount);
    return "s" + std::to_string(sound);
}

// From the playroom: the bot clicks every instrument in turn, then asks a question, answers
// it wrongly, then rightly, and leaves with Escape.
TEST_F(InstrumentsAutoplayTest, TheBotNamesEveryInstrumentThenAnswersTheQuiz)
{
    enum Phase { Naming, Resting, Asking, Answering, Leaving };
    Phase phase = Naming;
    int next = 0, asked = -1;
    std::vector<std::string> heard;
    int lastSound = -1;
    PlayFromHub<InstrumentsScreen>('9', 0, [&](InstrumentsScreen& screen) {
        platform.audio->Pull(FramesPerTick);
        const InstrumentsGame& game = screen.Game();
        const int sound = game.Current();
        // Adds an entry only when the sound changes. Silence resets lastSound to a negative value,
        // so the same sound heard again after a pause counts anew.
        if (sound >= 0 && sound != lastSound) {
            heard.push_back(Heard(sound) + (sound < InstrumentCount && Animated(screen, sound) ? "*" : ""));
            EXPECT_TRUE(screen.SoundAt(sound).IsPlaying()) << Heard(sound);
        }
        lastSound = sound;
        stuckNote = "phase " + std::to_string(phase) + ", sound " + std::to_string(sound);
        // Clicks during a sequence are ignored, so the bot acts only in the gaps; each step below
        // therefore sees the finished result of the one before.
        if (game.Playing()) return 1;
        switch (phase) {
        case Naming:
            if (next < InstrumentCount) ClickInstrument(screen, next++);
            else phase = Resting;
            break;
        case Resting:
            // The animations run out before the quiz, so that one still running is not taken
            // for the asked instrument's.
            if (screen.Scene().IsCannerPlaying()) break;
            ClickQuiz(screen);
            phase = Asking;
            break;
        case Asking:
            // Read once the question has been played, and kept, because both answers and the
            // expected list depend on it.
            asked = game.asked;
            EXPECT_TRUE(game.quiz);
            // The next instrument is always a wrong answer; after instrument 7 it wraps to 0.
            ClickInstrument(screen, (asked + 1) % InstrumentCount);
            phase = Answering;
            break;
        case Answering:
            EXPECT_TRUE(game.quiz) << "a wrong answer keeps the question";
            ClickInstrument(screen, asked);
            phase = Leaving;
            break;
        case Leaving:
            EXPECT_FALSE(game.quiz);
            TestWindow().QueueKey(vk::Escape, true);
            break;
        }
        return 1;
    });
    // Must hold before the list is built: if the bot had stopped early, `asked` could still be -1.
    ASSERT_EQ(phase, Leaving);
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.front(), "instruments-gameinfo");
    const std::string a = std::to_string(asked), w = std::to_string((asked + 1) % InstrumentCount);
    std::vector<std::string> expected;
    for (int i = 0; i < InstrumentCount; ++i) {
        expected.push_back("v" + std::to_string(i));
        expected.push_back("s" + std::to_string(i) + "*");
    }
    // The asked instrument's sound has no star in the question, as its animation would give the
    // answer away. The star appears for the wrongly clicked instrument and after the right answer.
    const std::vector<std::string> quiz { "question", "s" + a, "wrong", "v" + w, "s" + w + "*", "question", "s" + a,
                                          "good", "v" + a, "s" + a + "*" };
    expected.insert(expected.end(), quiz.begin(), quiz.end());
    EXPECT_EQ(heard, expected);
}

TEST_F(InstrumentsAutoplayTest, EscapeOverAnInstrumentGivesTheArrowBack)
{
    int frame = 0;
    std::string pointerInside;
    PlayAlone([&](InstrumentsScreen& screen) {
        ++frame;
        if (frame == 2) {
            int x = 0, y = 0;
            ASSERT_TRUE(AreaCentre(screen.Scene(), "InsCannerProc", "5", x, y));
            // Checked two frames later, which gives the game time to handle the move and change
            // the pointer.
            TestWindow().QueueMouseMove(x, y);
        } else if (frame == 4) {
            pointerInside = CurrentGameCursor() ? CurrentGameCursor()->Name() : "";
            TestWindow().QueueKey(vk::Escape, true);
        }
    });
    EXPECT_EQ(pointerInside, "mouse_go");
    ASSERT_NE(CurrentGameCursor(), nullptr);
    // The mouse never left the instrument, so the arrow must come back through the end of the game
    // itself.
    EXPECT_EQ(CurrentGameCursor()->Name(), "mouse");
}

TEST_F(InstrumentsAutoplayTest, ClicksWhileASequencePlaysAreIgnored)
{
    int frame = 0;
    std::vector<int> order;
    PlayAlone([&](InstrumentsScreen& screen) {
        ++frame;
        const InstrumentsGame& game = screen.Game();
        if (frame == 2) ClickInstrument(screen, 0);
        // Three and five ticks after the first click, about a tenth and a sixth of a second, the
        // naming voice is still playing.
        if (frame == 5) ClickInstrument(screen, 3);
        if (frame == 7) ClickQuiz(screen);
        const int sound = game.Current();
        if (sound >= 0 && (order.empty() || order.back() != sound)) order.push_back(sound);
        // Nothing plays in the first frame either, so the frame check keeps Escape from coming
        // before the sequence and the two extra clicks.
        if (frame > 10 && !game.Playing()) TestWindow().QueueKey(vk::Escape, true);
    });
    EXPECT_EQ(order, (std::vector<int> { NamingVoice(0), InstrumentSound(0) }));
    // At 30 ticks a second, 60 frames are two seconds.
    EXPECT_GT(frame, 60) << "the voice and the drums take seconds, not ticks";
}

} // namespace
