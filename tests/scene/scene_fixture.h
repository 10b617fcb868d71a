// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "graphics/bitmap_cache.h"
#include "scene/active_screen.h"
#include "scene/scene_class.h"
#include "support/engine_fixture.h"
#include "support/picture_files.h"
#include "support/temp_dir.h"

// A started engine in a fresh game folder, with the game's scene classes registered. Scene
// files, animation files and pictures are written into its data_demo.
class SceneTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        folder.Enter();
        RegisterGameSceneClasses();
        ActiveScreen::editOverlay = false;
        TgaKeyColor = DefaultTgaKeyColor;
    }

    void TearDown() override
    {
        ActiveScreen::editOverlay = false;
        // Every screen and sprite of the test is gone by now: none may keep a picture.
        EXPECT_EQ(bitmapCache.Size(), 0u) << "a bitmap reference was not given back";
        bitmapCache.Clear();
        EngineTest::TearDown();
    }

    void WriteScene(const std::string& name, const std::string& text) const
    {
        folder.Write("data_demo/ascreen/" + name + ".as", text);
    }

    void WriteAnim(const std::string& name, const std::string& text) const
    {
        folder.Write("data_demo/bitmaps/" + name + ".anm", text);
    }

    // A size x size picture of one colour, keyed at its top-left pixel.
    void WriteSquare(const std::string& name, int size, TgaPixel color) const
    {
        WritePicture(folder, name, KeyedSquare(size, color));
    }

    TempDir folder;
};

// Handlers that write what they were told into one log: "<object name> <event> <param>".
struct HandlerLog {
    static std::vector<std::string>& Lines()
    {
        static std::vector<std::string> lines;
        return lines;
    }
    static bool RecordProc(SceneObject* object, int event, const char* param)
    {
        static const char* const names[] = { "Tick", "Click", "RightClick", "Enter", "Leave" };
        std::string text = object->Name() + " " + (event >= 0 && event <= 4 ? names[event] : "?");
        if (param && *param) text += std::string(" ") + param;
        Lines().push_back(text);
        return true;
    }
    static std::string Joined()
    {
        std::string joined;
        for (const std::string& line : Lines()) joined += (joined.empty() ? "" : ", ") + line;
        return joined;
    }
};
