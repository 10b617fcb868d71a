// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/exception.h"
#include "flow/dialog_screen.h"
#include "flow/hub_screen.h"
#include "games/minigames.h"
#include "games/monkey/monkey.h"
#include "shell/frame_loop.h"
#include "shell/settings.h"

namespace {

// Each scene of the hub mashed on its own: the hub goes to the scene at once, as a click from
// its neighbour would take it there, and the monkey comes back to it whenever the mashing has
// wandered off for a while. Films, the demo picture and games that the mashing starts from the
// scene are mashed too, and left with Escape and clicks after a while, so that the time goes to
// the scene. The world around it: the map pieces the scene can bring (its hidden ones and its
// games') are the only ones missing, so that finding one plays the outro, or, with other seeds,
// a random half of the pieces is there.
class HubSceneMonkeyTest : public Monkey, public ::testing::WithParamInterface<std::string> {
protected:
    // The pieces this scene can bring: "@" and a number, and the pieces of the games it starts.
    static std::vector<int> PiecesOf(const std::string& scene)
    {
        std::vector<int> pieces;
        for (const auto& area : DataSceneAreas(scene)) {
            const std::string& param = area->Param();
            if (param.size() > 1 && param[0] == '@') pieces.push_back(std::atoi(param.c_str() + 1));
            if (param.size() > 1 && param[0] == '!') {
                const MinigameEntry* game = FindMinigame(param[1]);
                if (game && game->mapPiece >= 0) pieces.push_back(game->mapPiece);
            }
        }
        return pieces;
    }

    void SetUpWorld(const std::string& scene, std::mt19937& random)
    {
        const std::vector<int> pieces = PiecesOf(scene);
        const bool oneShort = !pieces.empty() && random() % 2 == 0;
        for (int& piece : settings.mapPieces) piece = oneShort ? 1 : static_cast<int>(random() % 2);
        if (oneShort) {
            for (int piece : pieces) {
                if (piece >= 0 && piece < Settings::MapPieceCount) settings.mapPieces[piece] = 0;
            }
        } else {
            settings.mapPieces[random() % Settings::MapPieceCount] = 0;
        }
        ResetProfessionMovies();
    }
};

std::vector<std::string> HubScenes() { return DataScenesHandledBy({ "AdvProc", "CannerProc" }); }

TEST_P(HubSceneMonkeyTest, MashingTheSceneNeverBreaksTheGame)
{
    const std::string target = GetParam();
    const unsigned seed = MonkeySeed(SeedOfName(target));
    const int ticks = EnvironmentNumber("MONKEY_TICKS", 800);
    // Mashed elsewhere for this long, the monkey goes back to its scene; a film or a game that
    // the mashing started is left after this long (shorter in a short run).
    const int returnAfter = std::min(300, ticks / 8), leaveAfter = std::min(600, ticks / 4);
    SCOPED_TRACE("hub scene " + target + " seed " + std::to_string(seed));
    std::mt19937 random(seed);
    SetUpWorld(target, random);
    long long ticksRun = 0, ticksInScene = 0;
    int ticksElsewhere = 0, ticksAway = 0;
    bool sent = false;
    TestWindow().maxFrames = ticks * 4 + 20000;
    std::string onTop;
    TestWindow().script = [&](int) {
        Screen* screen = InnermostScreen();
        onTop = screen ? typeid(*screen).name() : "";
        auto* hub = dynamic_cast<HubScreen*>(screen);
        auto* dialog = dynamic_cast<DialogScreen*>(screen);
        if (dialog) onTop += " " + dialog->Scene().Name();
        if (hub && hub->Scene()) onTop += " " + hub->Scene()->Name();
        const bool inScene = hub && hub->Scene() && hub->Scene()->Name() == target;
        const int before = static_cast<int>(ticksRun);
        if (hub && !sent) {
            hub->SetCommand(target);
            sent = true;
        } else if (dialog) {
            if (random() % 3 == 0) AnswerAtRandom(*dialog, random);
        } else if (ticksRun >= ticks) {
            if (hub) hub->running = 0;
            else {
                PressEscape();
                ClickAnywhere(random);
            }
        } else if (hub && !inScene && ticksElsewhere > returnAfter && hub->Command().empty()) {
            hub->SetCommand(target);
            ticksElsewhere = 0;
        } else if (!hub && ticksAway > leaveAfter) {
            PressEscape();
            ClickAnywhere(random);
        } else {
            Mash(random);
        }
        ticksRun += PassTime(random);
        const int ahead = static_cast<int>(ticksRun) - before;
        if (inScene) ticksInScene += ahead;
        ticksElsewhere = inScene ? 0 : ticksElsewhere + ahead;
        ticksAway = hub || dialog ? 0 : ticksAway + ahead;
    };
    // "#" and Ctrl+C end the game: the hub starts again in the scene.
    for (int run = 0; ticksRun < ticks; ++run) {
        sent = false;
        if (!PlayOneHubRun(ticksRun, run, "the hub", onTop)) break;
    }
    TestWindow().script = nullptr;
    Report("hub scene " + target, seed, ticksRun);
    EXPECT_GT(ticksInScene, 0) << "the hub never showed the scene";
}

INSTANTIATE_TEST_SUITE_P(EveryHubScene, HubSceneMonkeyTest, ::testing::ValuesIn(HubScenes()),
                         [](const auto& info) { return CaseNameOf(info.param); });

} // namespace
