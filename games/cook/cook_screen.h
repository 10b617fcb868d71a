#pragma once

#include <array>
#include <memory>
#include <optional>

#include "audio/sound.h"
#include "flow/level_flow.h"
#include "games/cook/cook_game.h"
#include "graphics/level_info.h"
#include "scene/active_screen.h"
#include "scene/bmp_sprite.h"
#include "shell/screen.h"

class Bitmap;
class SceneObject;

// The cook's game on screen: the scene "Cook" holds the cook, whose handler moves him and
// throws; the screen steps the CookGame once a tick, keeps a sprite for each pig, plays the
// sounds and draws counters, plates, pigs and the icons of the pigs still to feed. The
// difficulty picks the first level; every difficulty plays six levels.
class CookScreen : public Screen, private cook::CookEvents {
public:
    static constexpr int MapPiece = 3;
    // Levels played in a run before the award, and how many level files lie beyond the last
    // level a run plays.
    static constexpr int AwardLevel = 3;
    static constexpr int LevelsAfterLast = 5;

    explicit CookScreen(int difficulty);

    void Begin() override;
    void Finish() override;
    void Tick() override;
    void Draw() override;

    const cook::CookGame& Game() const { return game; }
    int Level() const { return level; }
    int FirstLevel() const { return firstLevel; }
    bool Paused() const { return paused; }
    // Tests answer the level dialogs through it.
    LevelFlow& Flow() { return flow; }
    // The first level of a difficulty: 1, 3 or 5.
    static int FirstLevelFor(int difficulty);

private:
    static bool CookProc(SceneObject* object, int event, const char* param);
    static bool PigProc(SceneObject* object, int event, const char* param);
    void CookTurn(BmpSprite& cook);
    void LoadLevel(int number);
    void FreePigs();
    void EndOfLevel();

    void OnPlateBreak() override;
    void OnPlateCaught() override;
    void OnPlatePut() override;
    void OnPigEnters(int slot) override;
    void OnPigEats(int slot) override;
    void OnPigWalks(int slot) override;
    void OnPigLeaves(int slot) override;
    void OnEating(bool anyone) override;
    void OnCookMove() override;
    void OnThrowStart() override;
    void OnCookEnding(bool ended) override;

    int level = 1;
    int firstLevel = 1;
    bool paused = false;
    cook::CookGame game;
    LevelFlow flow;
    // Counts ticks, so that the cook acts once a tick although his handler may be called twice.
    long long tickNumber = 0;
    long long cookTick = -1;
    BmpSprite* cookSprite = nullptr;
    // A level has been loaded and no mouse button has been seen up since.
    bool buttonsSinceLoad = true;

    ActiveScreen scene;
    Bitmap* background = nullptr;
    Bitmap* plateFull = nullptr;
    Bitmap* plateEmpty = nullptr;
    Bitmap* pigIcon = nullptr;
    std::array<std::unique_ptr<BmpSprite>, cook::PigSlots> pigSprites;
    std::unique_ptr<BmpSprite> boom;
    Sound plateBreak, platePut, pigEating, pigDone, cookMove, click;
    std::optional<LevelInfo> banner;
};

// The hub's factory for key "3".
std::unique_ptr<Screen> CreateCookScreen(int difficulty);
