#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "flow/dialog_screen.h"
#include "flow/level_flow.h"
#include "graphics/bitmap_cache.h"
#include "resources/resource_path.h"
#include "scene/scene_class.h"
#include "shell/game_cursor.h"
#include "shell/input.h"
#include "shell/settings.h"
#include "support/engine_fixture.h"
#include "support/settings_home.h"
#include "support/temp_dir.h"

// A bot's game: the built demo data (linked into a fresh folder, so that nothing is written
// beside it) on the headless platform. The bot plays through the window's script: every frame
// it looks at the game, queues mouse moves and clicks, and moves the clock by whole ticks.
// The level dialogs run for real; the bot clicks their "1" area.
class AutoplayTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        folder.Enter();
        std::filesystem::create_directory_symlink(std::filesystem::path(ZAN_GAME_DIR) / "data_demo", folder / "data_demo");
        RegisterGameSceneClasses();
        for (int& piece : settings.mapPieces) piece = 0;
        SetGameCursor("mouse", 0, 0);
    }

    void TearDown() override
    {
        ReleaseGameCursor();
        EXPECT_EQ(bitmapCache.Size(), 0u) << "a picture reference was not given back";
        bitmapCache.Clear();
        EngineTest::TearDown();
    }

    // Where the dialog's area numbered 1 is: the middle of its corners.
    static void DialogButton(const std::string& dialog, int& x, int& y)
    {
        std::ifstream file(ResolveResource(ResourceKind::ActiveScreen, dialog));
        std::string line, proc, param;
        std::vector<std::pair<int, int>> points;
        while (std::getline(file, line)) {
            if (line.starts_with(":ActiveArea")) proc.clear(), param.clear(), points.clear();
            if (line.starts_with("strProc: ")) proc = line.substr(9);
            if (line.starts_with("strParam: ")) param = line.substr(10);
            int px = 0, py = 0;
            if (std::sscanf(line.c_str(), "Point: %d,%d", &px, &py) == 2) points.emplace_back(px, py);
            if (!line.starts_with(":End") || proc != "DialogScreenHandler" || param != "1" || points.empty()) continue;
            x = y = 0;
            for (auto [px2, py2] : points) x += px2, y += py2;
            x /= static_cast<int>(points.size());
            y /= static_cast<int>(points.size());
            return;
        }
        ADD_FAILURE() << "dialog " << dialog << " has no area 1";
    }

    // Runs the real dialogs, noting which one is up so that the bot can answer it.
    void WatchDialogs(LevelFlow& flow)
    {
        flow.runDialog = [this](const char* scene) {
            dialogs.push_back(scene);
            dialogUp = scene;
            const int chosen = RunDialog(scene);
            dialogUp.clear();
            return chosen;
        };
    }

    // One frame of the bot: a click goes down in one frame and up in the next.
    void Click(int x, int y)
    {
        TestWindow().QueueMouseMove(x, y);
        TestWindow().QueueButton(WindowEvent::Button::Left, true, x, y);
        buttonDown = true;
    }

    // Lets a button go that went down in the frame before; true when it did.
    bool ReleaseButton()
    {
        if (!buttonDown) return false;
        TestWindow().QueueButton(WindowEvent::Button::Left, false, mouseState.x, mouseState.y);
        buttonDown = false;
        return true;
    }

    // Answers the dialog that is up with its "1"; true when one is.
    bool AnswerDialog()
    {
        if (dialogUp.empty()) return false;
        int x = 0, y = 0;
        DialogButton(dialogUp, x, y);
        Click(x, y);
        return true;
    }

    std::string Dialogs() const
    {
        std::string text;
        for (const std::string& name : dialogs) text += (text.empty() ? "" : " ") + name;
        return text;
    }

    SettingsHome home;
    TempDir folder;
    std::vector<std::string> dialogs;
    std::string dialogUp;
    bool buttonDown = false;
};
