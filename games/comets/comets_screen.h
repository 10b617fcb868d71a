#pragma once

#include <memory>
#include <optional>

#include "audio/sound.h"
#include "flow/level_flow.h"
#include "flow/sparks.h"
#include "games/comets/comets_game.h"
#include "graphics/level_info.h"
#include "scene/active_screen.h"
#include "shell/screen.h"

class Bitmap;
class BmpSprite;

// The comet catching game on screen: the scene "Comets" with the car, the comet and the net,
// whose handlers place them every tick and shoot the net on a click; the lives and the comets
// to come along the top, sparks where a comet is caught. The difficulty picks the first level.
class CometsScreen : public Screen, private comets::CometsEvents {
public:
    static constexpr int MapPiece = 1;

    explicit CometsScreen(int difficulty);

    void Begin() override;
    void Finish() override;
    void Tick() override;
    void Draw() override;

    const comets::CometsGame& Game() const { return game; }
    int Level() const { return game.level; }
    int FirstLevel() const { return firstLevel; }
    int LevelCount() const { return levelCount; }
    bool Paused() const { return paused; }
    LevelFlow& Flow() { return flow; }

    // The scene's handlers, through the screen whose tick is running.
    static bool CarProc(SceneObject* object, int event, const char* param);
    static bool CometProc(SceneObject* object, int event, const char* param);
    static bool NetProc(SceneObject* object, int event, const char* param);

private:
    void StartLevel(int number);
    void Follow(LevelFlow::Next next);

    void OnShot() override;
    void OnCatch(float x, float y) override;

    int firstLevel = 1;
    int levelCount = comets::DefaultLevelCount;
    bool paused = false;
    comets::CometsGame game;
    LevelFlow flow;
    ActiveScreen scene;
    BmpSprite* car = nullptr;
    Bitmap* livesPicture = nullptr;
    Bitmap* pointPicture = nullptr;
    Sound netSound, catchSound, engineSound;
    Sparks sparks;
    std::optional<LevelInfo> banner;
};

std::unique_ptr<Screen> CreateCometsScreen(int difficulty);
