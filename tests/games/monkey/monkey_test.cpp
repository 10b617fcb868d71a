#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/exception.h"
#include "flow/dialog_screen.h"
#include "games/autoplay.h"
#include "games/minigames.h"
#include "platform/virtual_keys.h"
#include "shell/frame_loop.h"

namespace {

// Every minigame at each of its difficulties, mashed the way a small child mashes: the mouse
// jumps and drags, both buttons go down and up, Pause, F1 and the Ctrl toggles come at random,
// the level dialogs are answered at random, and Escape only near the end. Under the sanitizers
// nothing may crash, leak or report; the game must end when Escape comes. A failure prints its
// seed: MONKEY_SEED=<seed> replays it, MONKEY_TICKS=<n> makes a longer run.
struct MonkeyCase {
    char key;
    int difficulty;
};

std::vector<MonkeyCase> EveryGameAndDifficulty()
{
    std::vector<MonkeyCase> cases;
    for (const MinigameEntry* game : RegisteredMinigames()) {
        if (!game->asksDifficulty) {
            cases.push_back({ game->key, 0 });
            continue;
        }
        for (int difficulty = 1; difficulty <= 3; ++difficulty) cases.push_back({ game->key, difficulty });
    }
    return cases;
}

const MinigameEntry* EntryFor(char key)
{
    for (const MinigameEntry* game : RegisteredMinigames()) {
        if (game->key == key) return game;
    }
    return nullptr;
}

int EnvironmentNumber(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

class MonkeyTest : public AutoplayTest, public ::testing::WithParamInterface<MonkeyCase> {
protected:
    // One frame of mashing.
    void Mash(std::mt19937& random)
    {
        HeadlessWindow& window = TestWindow();
        const int what = static_cast<int>(random() % 100);
        const int x = static_cast<int>(random() % 640), y = static_cast<int>(random() % 480);
        if (what < 35) {
            window.QueueMouseMove(x, y);
        } else if (what < 55) {
            left = !left;
            window.QueueButton(WindowEvent::Button::Left, left, x, y);
        } else if (what < 65) {
            right = !right;
            window.QueueButton(WindowEvent::Button::Right, right, x, y);
        } else if (what < 68) {
            const int keys[] = { vk::Pause, vk::F1, vk::Space, vk::Left, vk::Right, vk::Up, vk::Down, vk::Return };
            const int key = keys[random() % std::size(keys)];
            window.QueueKey(key, true);
            window.QueueKey(key, false);
        } else if (what < 69) {
            const char letter = "AFE"[random() % 3];
            window.QueueKey(vk::LeftControl, true);
            window.QueueKey(vk::Letter(letter), true);
            window.QueueKey(vk::Letter(letter), false);
            window.QueueKey(vk::LeftControl, false);
        } else if (what < 75) {
            const int digit = '0' + static_cast<int>(random() % 10);
            window.QueueKey(digit, true);
            window.QueueKey(digit, false);
        }
    }

    // A dialog gets one of its numbered areas clicked, or a click anywhere.
    void AnswerAtRandom(DialogScreen& dialog, std::mt19937& random)
    {
        const ActiveScreen& scene = dialog.Scene();
        const int count = scene.ObjectCount();
        int x = static_cast<int>(random() % 640), y = static_cast<int>(random() % 480);
        if (count > 0 && random() % 4 != 0) {
            if (const auto* area = dynamic_cast<const ActiveArea*>(scene.Object(static_cast<int>(random() % count)))) {
                x = area->CentreX();
                y = area->CentreY();
            }
        }
        TestWindow().QueueMouseMove(x, y);
        TestWindow().QueueButton(WindowEvent::Button::Left, true, x, y);
        TestWindow().QueueButton(WindowEvent::Button::Left, false, x, y);
    }

    bool left = false, right = false;
};

TEST_P(MonkeyTest, MashingNeverBreaksTheGame)
{
    const MonkeyCase c = GetParam();
    const MinigameEntry* game = EntryFor(c.key);
    ASSERT_NE(game, nullptr);
    const unsigned seed = static_cast<unsigned>(EnvironmentNumber("MONKEY_SEED", 1000 + c.key * 7 + c.difficulty));
    const int ticks = EnvironmentNumber("MONKEY_TICKS", 2500);
    SCOPED_TRACE(std::string("game ") + game->name + " difficulty " + std::to_string(c.difficulty) + " seed " +
                 std::to_string(seed));
    std::mt19937 random(seed);
    long long ticksRun = 0;
    bool escaping = false;
    TestWindow().maxFrames = ticks * 4 + 2000;
    TestWindow().script = [&](int) {
        Screen* screen = InnermostScreen();
        if (auto* dialog = dynamic_cast<DialogScreen*>(screen)) {
            if (random() % 3 == 0) AnswerAtRandom(*dialog, random);
        } else if (ticksRun >= ticks) {
            // Near the end only Escape, until the game has gone.
            escaping = true;
            TestWindow().QueueKey(vk::Escape, true);
            TestWindow().QueueKey(vk::Escape, false);
        } else {
            Mash(random);
        }
        const int ahead = 1 + static_cast<int>(random() % 3);
        Clock().AdvanceTicks(ahead);
        ticksRun += ahead;
    };
    try {
        FrameLoop(game->create(c.difficulty), game->drawEveryFrame);
    } catch (const Exception& error) {
        ADD_FAILURE() << "the game stopped with: " << error.Text();
    } catch (const ExceptionQuit&) {
        ADD_FAILURE() << (escaping ? "Escape did not end the game" : "the game hung");
    }
    TestWindow().script = nullptr;
}

std::string CaseName(const ::testing::TestParamInfo<MonkeyCase>& info)
{
    const MinigameEntry* game = EntryFor(info.param.key);
    return std::string(game ? game->name : "unknown") + "_" + std::to_string(info.param.difficulty);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, MonkeyTest, ::testing::ValuesIn(EveryGameAndDifficulty()), CaseName);

class HubMonkeyTest : public MonkeyTest {};

// The whole world mashed from the house on: scenes change, films start and are clicked away,
// dialogs are answered at random and games start and are mashed in turn. At the end Escape
// leaves any game, dialogs are answered, and the hub is closed once it is the screen on top.
TEST_F(HubMonkeyTest, MashingTheWorldNeverBreaksTheGame)
{
    const unsigned seed = static_cast<unsigned>(EnvironmentNumber("MONKEY_SEED", 4242));
    const int ticks = EnvironmentNumber("MONKEY_TICKS", 4000);
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    long long ticksRun = 0;
    TestWindow().maxFrames = ticks * 6 + 6000;
    std::string onTop;
    TestWindow().script = [&](int) {
        Screen* screen = InnermostScreen();
        onTop = screen ? typeid(*screen).name() : "";
        if (auto* dialog = dynamic_cast<DialogScreen*>(screen)) onTop += " " + dialog->Scene().Name();
        auto* hub = dynamic_cast<HubScreen*>(screen);
        if (auto* dialog = dynamic_cast<DialogScreen*>(screen)) {
            if (random() % 3 == 0) AnswerAtRandom(*dialog, random);
        } else if (ticksRun < ticks) {
            Mash(random);
        } else if (hub) {
            hub->running = 0;
        } else {
            TestWindow().QueueKey(vk::Escape, true);
            TestWindow().QueueKey(vk::Escape, false);
            TestWindow().QueueButton(WindowEvent::Button::Left, true, 320, 240);
            TestWindow().QueueButton(WindowEvent::Button::Left, false, 320, 240);
        }
        const int ahead = 1 + static_cast<int>(random() % 3);
        Clock().AdvanceTicks(ahead);
        ticksRun += ahead;
    };
    // The bed under the moon ends the game; a child who finds it starts again.
    constexpr int MaxRuns = 200;
    for (int run = 0; run < MaxRuns && ticksRun < ticks; ++run) {
        try {
            FrameLoop(std::make_unique<HubScreen>(), true);
        } catch (const Exception& error) {
            ADD_FAILURE() << "the game stopped with: " << error.Text();
            break;
        } catch (const ExceptionQuit&) {
            ADD_FAILURE() << "the world did not come to an end after " << ticksRun << " ticks, in run " << run
                          << ", on " << onTop;
            break;
        }
    }
    TestWindow().script = nullptr;
    EXPECT_GE(ticksRun, ticks) << "the hub kept ending before the mashing did";
}

} // namespace
