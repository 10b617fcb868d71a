// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/exception.h"
#include "flow/dialog_screen.h"
#include "games/monkey/monkey.h"
#include "shell/frame_loop.h"

namespace {

// Each dialog mashed on its own, as the hub and the games run it. The mashing answers it sooner
// or later, now and then a numbered area is aimed at, and the dialog is asked again until the
// time is up; at the end only aimed clicks and Escape come. Every answer is one of the numbers
// its scene offers.
class DialogMonkeyTest : public Monkey, public ::testing::WithParamInterface<std::string> {};

std::vector<std::string> Dialogs() { return DataScenesHandledBy({ "DialogScreenHandler" }); }

TEST_P(DialogMonkeyTest, MashingTheDialogNeverBreaksTheGame)
{
    const std::string name = GetParam();
    const unsigned seed = MonkeySeed(SeedOfName(name));
    const int ticks = EnvironmentNumber("MONKEY_TICKS", 400);
    SCOPED_TRACE("dialog " + name + " seed " + std::to_string(seed));
    std::set<int> numbers;
    for (const auto& area : DataSceneAreas(name)) {
        if (SameNameIgnoringCase(area->ProcName(), "DialogScreenHandler") && std::atoi(area->Param().c_str()) > 0) {
            numbers.insert(std::atoi(area->Param().c_str()));
        }
    }
    std::mt19937 random(seed);
    long long ticksRun = 0;
    int answers = 0;
    TestWindow().maxFrames = ticks * 4 + 2000;
    TestWindow().script = [&](int) {
        auto* dialog = dynamic_cast<DialogScreen*>(InnermostScreen());
        if (ticksRun >= ticks) {
            if (random() % 2 == 0) PressEscape();
            if (dialog) AnswerAtRandom(*dialog, random);
        } else if (dialog && random() % 30 == 0) {
            AnswerAtRandom(*dialog, random);
        } else {
            Mash(random);
        }
        ticksRun += PassTime(random);
    };
    do {
        try {
            const int answer = RunDialog(name.c_str());
            ++answers;
            EXPECT_TRUE(numbers.contains(answer)) << "the dialog answered " << answer;
        } catch (const Exception& error) {
            ADD_FAILURE() << "the game stopped with: " << error.Text();
            break;
        } catch (const ExceptionQuit&) {
            ADD_FAILURE() << "the dialog was never answered after " << ticksRun << " ticks";
            break;
        }
    } while (ticksRun < ticks);
    TestWindow().script = nullptr;
    Report("dialog " + name + " (" + std::to_string(answers) + " answers)", seed, ticksRun);
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogMonkeyTest, ::testing::ValuesIn(Dialogs()),
                         [](const auto& info) { return CaseNameOf(info.param); });

} // namespace
