// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/exception.h"
#include "flow/dialog_screen.h"
#include "graphics/bitmap_cache.h"
#include "scene/active_area.h"
#include "scene/scene_class.h"
#include "shell/frame_loop.h"
#include "shell/game_cursor.h"
#include "shell/follow_up_press.h"
#include "shell/input.h"
#include "support/built_game.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// The dialogs of the demo data over a screen that counts the clicks it gets, answered the way
// small children answer: with a double click, or by pressing and holding.
class DialogDoubleClickTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        folder.Enter();
        fs::create_directory_symlink(BuiltGameDir() / "data_demo", folder / "data_demo");
        RegisterGameSceneClasses();
        SetGameCursor("mouse", 0, 0);
    }

    void TearDown() override
    {
        TestWindow().script = nullptr;
        ReleaseGameCursor();
        bitmapCache.Clear();
        EngineTest::TearDown();
    }

    // Every scene of the data with a numbered answer.
    static std::vector<std::string> DialogScenes()
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(BuiltGameDir() / "data_demo" / "ascreen")) {
            std::ifstream file(entry.path());
            const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            if (text.find("DialogScreenHandler") != std::string::npos) names.push_back(entry.path().stem().string());
        }
        return names;
    }

    // A button event in the frames after the dialog showed: frame, and down or up.
    struct Press {
        int frame;
        bool down;
    };

    struct Outcome {
        int result = -1;
        int pressesBeneath = 0;
        bool answered = false;
    };

    // Runs dialog `scene` over a counting screen, pressing its answer number `answer` (counted
    // in the scene's order) with `presses`. `answered` false: the dialog has no such answer.
    Outcome Answer(const std::string& scene, size_t answer, const std::vector<Press>& presses)
    {
        constexpr int TicksWatchedBeneath = 2 * FollowUpPressTicks;
        Outcome outcome;
        ScriptedScreen::Counts counts;
        auto beneath = std::make_unique<ScriptedScreen>(counts);
        int ticksAfter = -1;
        beneath->onTick = [&](ScriptedScreen& screen) {
            if (ticksAfter < 0) {
                outcome.result = RunDialog(scene.c_str());
                ticksAfter = 0;
                return;
            }
            if (mouseState.leftPressed) ++outcome.pressesBeneath;
            if (++ticksAfter >= TicksWatchedBeneath) screen.running = 0;
        };
        int dialogFrame = -1, x = 0, y = 0;
        TestWindow().frames = 0;
        TestWindow().maxFrames = 2000;
        TestWindow().script = [&](int) {
            Clock().AdvanceTicks(1);
            auto* dialog = dynamic_cast<DialogScreen*>(InnermostScreen());
            if (dialogFrame < 0 && dialog) {
                std::vector<const ActiveArea*> answers;
                for (int i = 0; i < dialog->Scene().ObjectCount(); ++i) {
                    const auto* area = dynamic_cast<const ActiveArea*>(dialog->Scene().Object(i));
                    if (area && area->ProcName() == "DialogScreenHandler" && std::atoi(area->Param().c_str()) > 0) answers.push_back(area);
                }
                outcome.answered = answer < answers.size();
                const ActiveArea* chosen = answers.at(outcome.answered ? answer : 0);
                x = chosen->CentreX(), y = chosen->CentreY();
                dialogFrame = 0;
            }
            if (dialogFrame < 0) return;
            for (const Press& press : presses) {
                if (press.frame == dialogFrame) TestWindow().QueueButton(WindowEvent::Button::Left, press.down, x, y);
            }
            ++dialogFrame;
        };
        try {
            FrameLoop(std::move(beneath), true);
        } catch (const Exception& error) {
            ADD_FAILURE() << scene << ": " << error.Text();
        } catch (const ExceptionQuit&) {
            ADD_FAILURE() << scene << ": the dialog did not close";
        }
        TestWindow().script = nullptr;
        return outcome;
    }

    TempDir folder;
};

// Nothing a child does to answer a dialog reaches the screen beneath it: not the second click
// of a double click (quick or slow), not a button pressed and held.
TEST_F(DialogDoubleClickTest, EveryAnswerOfEveryDialogActsOnce)
{
    struct Case {
        const char* name;
        std::vector<Press> presses;
    };
    const Case cases[] = {
        { "a quick double click", { { 1, true }, { 2, false }, { 3, true }, { 4, false } } },
        { "a slow double click", { { 1, true }, { 4, false }, { 9, true }, { 12, false } } },
        { "pressed and held", { { 1, true }, { 40, false } } },
    };
    const std::vector<std::string> scenes = DialogScenes();
    ASSERT_GE(scenes.size(), 5u) << "the demo data has its dialogs";
    for (const std::string& scene : scenes) {
        for (size_t answer = 0;; ++answer) {
            bool more = true;
            for (const Case& c : cases) {
                SCOPED_TRACE(scene + ", answer " + std::to_string(answer) + ", " + c.name);
                const Outcome outcome = Answer(scene, answer, c.presses);
                more = outcome.answered;
                if (!more) break;
                EXPECT_GT(outcome.result, 0) << "the dialog closes with its answer";
                EXPECT_EQ(outcome.pressesBeneath, 0) << "a click fell through to the screen beneath";
            }
            if (!more) break;
        }
    }
}

} // namespace
