#pragma once

#include <array>
#include <memory>
#include <optional>

#include "audio/sound.h"
#include "flow/level_flow.h"
#include "games/mower/mower_game.h"
#include "graphics/level_info.h"
#include "scene/bmp_sprite.h"
#include "shell/screen.h"

class Bitmap;

// The gardener's game on screen: the uncut lawn of the level, into which the cells the mower
// cuts are copied from the cut lawn as they open; the mower in the picture of its heading; an
// icon for each spare attempt. The screen reads the arrow keys and mouse buttons, steps the
// MowerGame once a tick, and plays the engine, the grass and the crash. The difficulty sets
// the mower's steering and speed.
class MowerScreen : public Screen, private mower::MowerEvents {
public:
    static constexpr int MapPiece = 7;
    static constexpr int AwardLevel = 3;

    explicit MowerScreen(int difficulty);

    void Begin() override;
    void Finish() override;
    void Restore() override;
    void Tick() override;
    void Draw() override;

    const mower::MowerGame& Game() const { return game; }
    int Level() const { return level; }
    int Difficulty() const { return difficulty; }
    bool Paused() const { return paused; }
    // Tests answer the level dialogs through it.
    LevelFlow& Flow() { return flow; }

private:
    // A full load, or a new attempt while spare attempts are left.
    void LoadLevel(int number);
    void ReleaseLawn();
    void EndOfAttempt();

    void OnGrass() override;
    void OnHit() override;
    void OnCellOpens(int column, int row, int inset) override;

    int difficulty;
    int level = 1;
    bool paused = false;
    mower::MowerGame game;
    LevelFlow flow { LevelFlow::Rules { MapPiece, AwardLevel, true } };

    Bitmap* cutLawn = nullptr;
    Bitmap* uncutLawn = nullptr;
    Bitmap* icon = nullptr;
    std::array<Bitmap*, mower::StraightPictures> straight {};
    std::array<Bitmap*, mower::TurnPictures> left {};
    std::array<Bitmap*, mower::TurnPictures> right {};
    std::unique_ptr<BmpSprite> boom;
    Sound hit, engine, grass;
    std::optional<LevelInfo> banner;
};

// The hub's factory for key "6".
std::unique_ptr<Screen> CreateMowerScreen(int difficulty);
