// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A scene played through the real frame loop on the headless platform: the window's script
// moves the mouse and presses buttons and keys, one tick per frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphics/display.h"
#include "platform/virtual_keys.h"
#include "shell/frame_loop.h"
#include "shell/game_timer.h"
#include "tests/scene/scene_fixture.h"

namespace {

using Button = WindowEvent::Button;

// Runs the scene "scene" with the recording handler, one tick per frame, for `ticks` ticks;
// `perTick` keeps what the handler heard in each tick.
struct SceneScreen : Screen {
    // The list belongs to the caller and must outlive the screen, which the frame loop owns.
    SceneScreen(int ticks, std::vector<std::string>& perTick) : ticksLeft(ticks), perTick(perTick) {}

    void Begin() override
    {
        // The handler is registered before the scene loads, so that the strProc lines naming it
        // can find it.
        scene.RegisterProc("RecordProc", HandlerLog::RecordProc);
        scene.Load("scene");
        // Drops whatever the handler heard while loading, so the first tick reports only its own
        // events.
        HandlerLog::Lines().clear();
    }
    void Finish() override { scene.Release(); }
    void Tick() override
    {
        scene.Update();
        // Adds an entry for quiet ticks too, as an empty string, so entry n always belongs to tick
        // n. Several events in a tick are joined with ", ".
        perTick.push_back(HandlerLog::Joined());
        HandlerLog::Lines().clear();
        // Clearing the flag makes the frame loop leave this screen.
        if (--ticksLeft == 0) running = 0;
    }
    void Draw() override
    {
        scene.DrawBackground();
        scene.DrawObjects();
        // Drawn last so that its lines lie over the background and the objects.
        scene.DrawEditOverlay();
    }

    ActiveScreen scene;
    int ticksLeft;
    std::vector<std::string>& perTick;
};

// Plays a scripted list of inputs through the real frame loop, one entry per tick, and returns
// what the handlers heard in each. Every Play builds a new SceneScreen, but the window, its held
// keys and the static overlay switch carry over from one call to the next within a test.
class SceneEventsTest : public SceneTest {
protected:
    // Frame n (from 1) runs one tick after the events of inputs[n - 1], and draws. One more
    // tick ends the screen, so the last frame presented shows the scene after the last input.
    std::vector<std::string> Play(const std::vector<std::function<void(HeadlessWindow&)>>& inputs)
    {
        std::vector<std::string> perTick;
        const int frames = static_cast<int>(inputs.size()) + 1;
        // The script gets this frame number, and the list of inputs is matched from frame 1.
        TestWindow().frames = 0;
        // A fresh count, so that the first frame of every run has its tick.
        gameTimer.Init(GameTimer::TicksPerSecond);
        // Holds its own copy of the inputs, because the window keeps the script after Play has
        // returned.
        TestWindow().script = [this, inputs, frames](int frame) {
            if (frame > frames) return;
            // An empty function stands for a tick without input.
            if (frame <= static_cast<int>(inputs.size()) && inputs[frame - 1]) inputs[frame - 1](TestWindow());
            // The events are queued before time moves on, so the tick that falls due in this frame
            // already sees them.
            Clock().AdvanceTicks(1);
        };
        FrameLoop(std::make_unique<SceneScreen>(frames, perTick), false);
        // Removes the entry of the extra closing tick, so result i belongs to input i: twelve
        // inputs run thirteen ticks and return twelve entries.
        if (!perTick.empty()) perTick.pop_back();
        return perTick;
    }
};

TEST_F(SceneEventsTest, EnterClickRightClickAndLeaveArriveInTheirTicks)
{
    WriteSquare("cat", 4, TgaPixel { 90, 90, 90 });
    WriteAnim("cat", "(bmp \"cat\")");
    WriteScene("scene", ":ActiveArea\nstrName: door\nstrProc: RecordProc\nstrParam: h_hall\n"
                        "Point: 10,10\nPoint: 30,10\nPoint: 30,30\nPoint: 10,30\n:End\n"
                        ":BmpSprite\nstrName: cat\nstrProc: RecordProc\nstrAnimName: cat\nPos: 200,200\n:End\n");
    struct Step {
        const char* name;
        std::function<void(HeadlessWindow&)> input;
        std::string heard;
    };
    // Edges count as inside: 30,20 is still on the door and 31,20 is off it, and the cat at
    // 200,200 is hit at 204,204. Holding a button does not repeat the click, and letting it go is
    // not reported. A move and a press queued for the same tick arrive as Enter, then Click. The
    // cat has no strParam, so its line ends after the event.
    const Step steps[] = {
        { "outside", [](HeadlessWindow& w) { w.QueueMouseMove(50, 50); }, "" },
        { "onto the door", [](HeadlessWindow& w) { w.QueueMouseMove(15, 15); }, "door Enter h_hall" },
        { "left press", [](HeadlessWindow& w) { w.QueueButton(Button::Left, true, 15, 15); }, "door Click h_hall" },
        { "held and moved", [](HeadlessWindow& w) { w.QueueMouseMove(30, 20); }, "" },
        { "released", [](HeadlessWindow& w) { w.QueueButton(Button::Left, false, 30, 20); }, "" },
        { "right press", [](HeadlessWindow& w) { w.QueueButton(Button::Right, true, 30, 20); }, "door RightClick h_hall" },
        { "off the door", [](HeadlessWindow& w) {
             w.QueueButton(Button::Right, false, 30, 20);
             w.QueueMouseMove(31, 20);
         }, "door Leave h_hall" },
        { "pressed on arrival", [](HeadlessWindow& w) {
             w.QueueMouseMove(12, 28);
             w.QueueButton(Button::Left, true, 12, 28);
         }, "door Enter h_hall, door Click h_hall" },
        { "onto the cat, still held", [](HeadlessWindow& w) { w.QueueMouseMove(204, 204); }, "door Leave h_hall" },
        { "released over the cat", [](HeadlessWindow& w) { w.QueueButton(Button::Left, false, 204, 204); }, "" },
        { "pressed on the cat", [](HeadlessWindow& w) { w.QueueButton(Button::Left, true, 204, 204); }, "cat Click" },
        { "held on the cat", nullptr, "" },
    };
    std::vector<std::function<void(HeadlessWindow&)>> inputs;
    for (const Step& step : steps) inputs.push_back(step.input);
    std::vector<std::string> heard = Play(inputs);
    // Stops the test on a wrong count, because the loop below uses the same index for both lists.
    ASSERT_EQ(heard.size(), std::size(steps));
    for (size_t i = 0; i < heard.size(); ++i) EXPECT_EQ(heard[i], steps[i].heard) << steps[i].name;
}

TEST_F(SceneEventsTest, CtrlESwitchesTheEditOverlay)
{
    WritePicture(folder, "room", TgaImage(Display::Width, Display::Height, TgaPixel { 0, 0, 120 }));
    WriteSquare("cat", 40, TgaPixel { 90, 90, 90 });
    WriteAnim("cat", "(bmp \"cat\")");
    WriteScene("scene", "bmpBackground: room\n"
                        ":ActiveArea\nstrName: bound\nstrProc: RecordProc\nPoint: 100,100\nPoint: 300,100\nPoint: 300,200\nPoint: 100,200\n:End\n"
                        ":ActiveArea\nstrName: unbound\nstrProc: NoSuchProc\nPoint: 400,100\nPoint: 500,100\nPoint: 450,300\n:End\n"
                        ":ActiveArea\nstrName: silent\nPoint: 20,300\nPoint: 80,300\nPoint: 80,400\n:End\n"
                        ":BmpSprite\nstrName: cat\nstrAnimName: cat\nPos: 500,350\n:End\n");
    const uint16_t background = display.PackColor(0, 0, 120);
    // Gives the colour expected at one screen position with the overlay on and with it off.
    struct Probe {
        const char* name;
        int x, y;
        uint16_t overlay;
        uint16_t scene;
    };
    // Each position lies where only the overlay changes the colour. 455,280 is on the slanted side
    // from 500,100 to 450,300: 20 rows above its lower end, a tenth of the way, so 5 columns to
    // the right. 99,99 is just outside the corner at 100,100, where only the mark reaches. 539 is
    // the last column of a 40 pixel sprite at 500.
    const Probe probes[] = {
        { "a bound area's edge", 100, 190, display.PackColor(255, 220, 0), background },
        { "its corner mark", 99, 99, display.PackColor(255, 220, 0), background },
        { "an area whose handler is missing", 455, 280, display.PackColor(255, 64, 64), background },
        { "an area without a handler", 80, 390, display.PackColor(176, 176, 176), background },
        { "a sprite's frame", 539, 380, display.PackColor(0, 224, 255), display.PackColor(90, 90, 90) },
        { "the status bar", 639, 479, display.PackColor(0, 0, 0), background },
    };
    // Reads the last frame presented, so it has to follow the Play whose result it checks.
    auto check = [&](bool shown, const char* when) {
        for (const Probe& p : probes) {
            EXPECT_EQ(TestWindow().Pixel(p.x, p.y), shown ? p.overlay : p.scene) << p.name << " " << when;
        }
    };

    Play({ nullptr });
    check(false, "by default");

    Play({ [](HeadlessWindow& w) {
        // Control goes down first, so it is already held when E arrives.
        w.QueueKey(vk::LeftControl, true);
        w.QueueKey(vk::Letter('E'), true);
    } });
    // The switch is static, so it stays on for the new screens of the Play calls below.
    EXPECT_TRUE(ActiveScreen::editOverlay);
    check(true, "after Ctrl+E");

    // Releasing E makes the next press a new one. Control is not released and still counts as
    // held.
    Play({ [](HeadlessWindow& w) { w.QueueKey(vk::Letter('E'), false); }, nullptr });
    check(true, "while E is up and Ctrl held");

    // E alone is enough here, since Control is down from the earlier Play. The second press turns
    // the overlay off.
    Play({ [](HeadlessWindow& w) { w.QueueKey(vk::Letter('E'), true); } });
    check(false, "after Ctrl+E again");
}

} // namespace
