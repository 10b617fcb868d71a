#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/sound.h"
#include "games/autoplay.h"
#include "games/instruments/instruments_screen.h"
#include "scene/active_area.h"
#include "shell/exception.h"
#include "shell/frame_loop.h"

using namespace instruments;

namespace {

class InstrumentsAutoplayTest : public AutoplayTest {
protected:
    // Runs the game; `playFrame` sees it every frame, before the frame's only tick.
    void Play(const std::function<void(InstrumentsScreen&)>& playFrame, int maxFrames = 20000)
    {
        auto owned = std::make_unique<InstrumentsScreen>();
        InstrumentsScreen& screen = *owned;
        TestWindow().maxFrames = maxFrames;
        TestWindow().script = [&](int) {
            Clock().AdvanceTicks(1);
            // The bot still looks in the frame that lets a click go; it clicks at most every
            // other frame.
            ReleaseButton();
            playFrame(screen);
        };
        try {
            FrameLoop(std::move(owned), true);
        } catch (const Exception& error) {
            ADD_FAILURE() << error.Text();
        } catch (const ExceptionQuit&) {
            ADD_FAILURE() << "the bot got stuck; " << stuckNote;
        }
        TestWindow().script = nullptr;
    }

    // The middle of the area with this handler and parameter.
    static void Centre(const InstrumentsScreen& screen, const char* proc, const std::string& param, int& x, int& y)
    {
        const ActiveScreen& scene = screen.Scene();
        for (int i = 0; i < scene.ObjectCount(); ++i) {
            const auto* area = dynamic_cast<const ActiveArea*>(scene.Object(i));
            if (area && area->ProcName() == proc && area->Param() == param) {
                x = area->CentreX();
                y = area->CentreY();
                return;
            }
        }
        ADD_FAILURE() << "no area " << proc << " " << param;
    }

    void ClickInstrument(const InstrumentsScreen& screen, int instrument)
    {
        int x = 0, y = 0;
        Centre(screen, "InsCannerProc", std::to_string(instrument + 1), x, y);
        Click(x, y);
    }

    void ClickQuiz(const InstrumentsScreen& screen)
    {
        int x = 0, y = 0;
        Centre(screen, "GameAreaProc", "quiz", x, y);
        Click(x, y);
    }

    static bool Animated(const InstrumentsScreen& screen, int instrument)
    {
        static const char* const canners[InstrumentCount] = {
            "instruments-bebny", "instruments-gitara", "instruments-harmonia", "instruments-kontrabas",
            "instruments-organy", "instruments-saksofon", "instruments-skrzypce", "instruments-traba",
        };
        const ActiveScreen& scene = screen.Scene();
        for (size_t i = 0; i < scene.CannerLines().size(); ++i) {
            if (scene.CannerLines()[i].name == canners[instrument]) return scene.CannerAt(static_cast<int>(i)).IsPlaying();
        }
        ADD_FAILURE() << "the scene has no canner " << canners[instrument];
        return false;
    }

    std::string stuckNote;
};

// What the bot hears, one entry per sound of a sequence: "v3" names instrument 3, "s3" is its
// sound and "s3*" its sound with its animation running.
std::string Heard(const InstrumentsScreen& screen, int sound)
{
    if (sound == GoodVoice) return "good";
    if (sound == WrongVoice) return "wrong";
    if (sound == QuestionVoice) return "question";
    if (sound >= InstrumentCount) return "v" + std::to_string(sound - InstrumentCount);
    (void)screen;
    return "s" + std::to_string(sound);
}

// Without a sound device every sound is over at once, so each sound of a sequence is the
// current one for exactly one tick, and the bot hears them all.
TEST_F(InstrumentsAutoplayTest, TheBotNamesEveryInstrumentThenAnswersTheQuiz)
{
    enum Phase { Naming, Resting, Asking, Answering, Done };
    Phase phase = Naming;
    int next = 0, asked = -1;
    bool clicked = false;
    std::vector<std::string> heard;
    int lastSound = -1;
    Play([&](InstrumentsScreen& screen) {
        const InstrumentsGame& game = screen.Game();
        const int sound = game.Current();
        if (sound >= 0 && sound != lastSound) {
            std::string entry = Heard(screen, sound);
            if (sound < InstrumentCount && Animated(screen, sound)) entry += "*";
            heard.push_back(entry);
        }
        lastSound = sound;
        if (game.Playing() || clicked) {
            clicked = false;
            return;
        }
        stuckNote = "phase " + std::to_string(phase);
        switch (phase) {
        case Naming:
            if (next == InstrumentCount) {
                phase = Resting;
                return;
            }
            ClickInstrument(screen, next++);
            clicked = true;
            return;
        case Resting:
            // The animations run out before the quiz, so that one that still plays is not
            // taken for the asked instrument's.
            if (screen.Scene().IsCannerPlaying()) return;
            ClickQuiz(screen);
            clicked = true;
            phase = Asking;
            return;
        case Asking:
            asked = game.asked;
            EXPECT_TRUE(game.quiz);
            ClickInstrument(screen, (asked + 1) % InstrumentCount);
            clicked = true;
            phase = Answering;
            return;
        case Answering:
            EXPECT_TRUE(game.quiz) << "a wrong answer keeps the question";
            ClickInstrument(screen, asked);
            clicked = true;
            phase = Done;
            return;
        case Done:
            EXPECT_FALSE(game.quiz);
            TestWindow().QueueKey(vk::Escape, true);
            return;
        }
    });
    ASSERT_EQ(phase, Done);
    ASSERT_GE(asked, 0);
    const std::string a = std::to_string(asked), w = std::to_string((asked + 1) % InstrumentCount);
    std::vector<std::string> expected;
    for (int i = 0; i < InstrumentCount; ++i) {
        expected.push_back("v" + std::to_string(i));
        expected.push_back("s" + std::to_string(i) + "*");
    }
    const std::vector<std::string> quiz { "question", "s" + a, "wrong", "v" + w, "s" + w + "*", "question", "s" + a,
                                          "good", "v" + a, "s" + a + "*" };
    expected.insert(expected.end(), quiz.begin(), quiz.end());
    EXPECT_EQ(heard, expected);
}

TEST_F(InstrumentsAutoplayTest, EscapeOverAnInstrumentGivesTheHubItsArrowBack)
{
    int frame = 0;
    std::string pointerInside;
    Play([&](InstrumentsScreen& screen) {
        ++frame;
        if (frame == 2) {
            int x = 0, y = 0;
            Centre(screen, "InsCannerProc", "5", x, y);
            TestWindow().QueueMouseMove(x, y);
        } else if (frame == 4) {
            pointerInside = CurrentGameCursor() ? CurrentGameCursor()->Name() : "";
            TestWindow().QueueKey(vk::Escape, true);
        }
    });
    EXPECT_EQ(pointerInside, "mouse_go");
    ASSERT_NE(CurrentGameCursor(), nullptr);
    EXPECT_EQ(CurrentGameCursor()->Name(), "mouse");
}

// With a sound device: a sequence waits for each real sound to end, and clicks meanwhile are
// ignored, on the instruments and on the quiz button.
class InstrumentsSoundTest : public InstrumentsAutoplayTest {
protected:
    void SetUp() override
    {
        InstrumentsAutoplayTest::SetUp();
        platform.hasAudio = true;
        ASSERT_TRUE(StartSound());
    }
    void TearDown() override
    {
        StopSound();
        InstrumentsAutoplayTest::TearDown();
    }
};

TEST_F(InstrumentsSoundTest, EachSoundPlaysToItsEndBeforeTheNext)
{
    constexpr size_t SoundFrames = 44100 / 30;
    int frame = 0;
    std::vector<int> currentByFrame;
    bool sawDrumsVoicePlaying = false, sawDrumsPlaying = false, sawAnimation = false;
    Play([&](InstrumentsScreen& screen) {
        ++frame;
        const InstrumentsGame& game = screen.Game();
        if (frame == 2) ClickInstrument(screen, 0);
        if (frame == 5) ClickInstrument(screen, 3);
        if (frame == 7) ClickQuiz(screen);
        if (frame > 2) {
            currentByFrame.push_back(game.Current());
            if (game.Current() == NamingVoice(0) && screen.SoundAt(NamingVoice(0)).IsPlaying()) sawDrumsVoicePlaying = true;
            if (game.Current() == InstrumentSound(0) && screen.SoundAt(InstrumentSound(0)).IsPlaying()) {
                sawDrumsPlaying = true;
                sawAnimation = sawAnimation || Animated(screen, 0);
            }
            // The device pulls one tick's worth of sound a frame, as it would in real time.
            platform.audio->Pull(SoundFrames);
        }
        if (frame > 10 && !game.Playing()) TestWindow().QueueKey(vk::Escape, true);
    });
    EXPECT_TRUE(sawDrumsVoicePlaying);
    EXPECT_TRUE(sawDrumsPlaying);
    EXPECT_TRUE(sawAnimation);
    std::vector<int> order;
    for (int sound : currentByFrame) {
        if (sound >= 0 && (order.empty() || order.back() != sound)) order.push_back(sound);
    }
    EXPECT_EQ(order, (std::vector<int> { NamingVoice(0), InstrumentSound(0) })) << "the clicks while it played were ignored";
    EXPECT_GT(currentByFrame.size(), 60u) << "the voice and the drums take seconds, not ticks";
}

} // namespace
