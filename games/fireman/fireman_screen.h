#pragma once

#include <array>
#include <memory>
#include <optional>

#include "audio/sound.h"
#include "flow/level_flow.h"
#include "flow/sparks.h"
#include "games/fireman/fireman_game.h"
#include "graphics/level_info.h"
#include "scene/active_screen.h"
#include "scene/bmp_sprite.h"
#include "shell/screen.h"

class Bitmap;

// The fireman's game on screen: the house's scene with an area on each window, three fire
// sprites drawn behind the house front, the water splash over a fire being put out, the
// charges left in the top-left corner and the extinguisher as the pointer. The difficulty
// picks the first level.
class FiremanScreen : public Screen, private fireman::FiremanEvents {
public:
    static constexpr int MapPiece = 5;
    static constexpr int SplashFrames = 7;

    explicit FiremanScreen(int difficulty);

    void Begin() override;
    void Finish() override;
    void Tick() override;
    void Draw() override;

    const fireman::FiremanGame& Game() const { return game; }
    int Level() const { return level; }
    int FirstLevel() const { return firstLevel; }
    bool Paused() const { return paused; }
    LevelFlow& Flow() { return flow; }

    static bool FiremanWindowProc(SceneObject* object, int event, const char* param);

private:
    void LoadLevel(int number);
    void EndLevel(fireman::FiremanOutcome outcome);
    void Follow(LevelFlow::Next next);

    void OnShow(int fire, int window) override;
    void OnHit(int fire) override;
    void OnDieDown(int fire) override;
    void OnMiss() override;
    float FramePosition(int fire) override;
    bool AnimationFinished(int fire) override;

    int level = 1;
    int firstLevel = 1;
    bool paused = false;
    fireman::FiremanGame game;
    LevelFlow flow;
    ActiveScreen scene;
    std::array<std::unique_ptr<BmpSprite>, fireman::MaxFires> sprites;
    // Where each sprite's chunk stood last tick, to notice its mode wrapping round.
    std::array<int, fireman::MaxFires> lastChunk {};
    Bitmap* mask = nullptr;
    Bitmap* chargeIcon = nullptr;
    std::array<Bitmap*, SplashFrames> splashes {};
    Sound showSound, hideSound, hitSound, missSound;
    Sparks sparks;
    std::optional<LevelInfo> banner;
};

std::unique_ptr<Screen> CreateFiremanScreen(int difficulty);
