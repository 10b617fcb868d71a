#pragma once

#include <array>
#include <memory>
#include <optional>

#include "audio/sound.h"
#include "flow/level_flow.h"
#include "flow/sparks.h"
#include "games/alchemist/ball_game.h"
#include "graphics/level_info.h"
#include "scene/bmp_sprite.h"
#include "shell/screen.h"

class Bitmap;

// The alchemist's ball game on screen: reads the mouse, steps the BallGame once a tick, plays
// its sounds, throws sparks from broken bricks and shows the puff of a lost ball. The levels
// are the map files numbered from 1; the difficulty picks the bar and the ball's speed.
class AlchemistScreen : public Screen, private alchemist::BallEvents {
public:
    static constexpr int MapPiece = 0;

    explicit AlchemistScreen(int difficulty);

    void Begin() override;
    void Finish() override;
    void Tick() override;
    void Draw() override;

    const alchemist::BallGame& Game() const { return game; }
    int Level() const { return level; }
    bool Paused() const { return paused; }
    // Tests answer the level dialogs through it.
    LevelFlow& Flow() { return flow; }

private:
    void LoadLevel(int number);
    void LevelCleared();
    void GameOver();
    void Follow(LevelFlow::Next next);
    int HalfBar() const { return game.collisionWidth / 2; }

    void OnBar() override;
    void OnWall() override;
    void OnBrick(int column, int row) override;
    void OnFloor() override;

    int difficulty;
    int level = 1;
    bool paused = false;
    alchemist::BallGame game;
    LevelFlow flow;

    Bitmap* background = nullptr;
    Bitmap* ball = nullptr;
    std::array<Bitmap*, alchemist::StartSpareBalls + 1> bars {};
    std::array<Bitmap*, alchemist::BrickColours * alchemist::BreakFrames> bricks {};
    std::unique_ptr<BmpSprite> boom;
    Sound barSound, brickSound, wallSound;
    Sparks sparks;
    std::optional<LevelInfo> banner;
};

// The hub's factory for key "0".
std::unique_ptr<Screen> CreateAlchemistScreen(int difficulty);
