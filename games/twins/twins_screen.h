#pragma once

#include <memory>
#include <optional>

#include "audio/sound.h"
#include "flow/level_flow.h"
#include "games/twins/twins_game.h"
#include "graphics/font.h"
#include "graphics/level_info.h"
#include "shell/screen.h"

class Bitmap;

// The magician's memory game on screen: each level's file gives the grid, the card size and
// where each face lies in the level's faces picture. The screen reads the mouse, steps the
// TwinsGame once a tick, plays its sounds and draws the cards and the seconds.
class TwinsScreen : public Screen, private twins::TwinsEvents {
public:
    static constexpr int MapPiece = 11;

    void Begin() override;
    void Finish() override;
    void Tick() override;
    void Draw() override;

    const twins::TwinsGame& Game() const { return game; }
    int Level() const { return level; }
    // Tests answer the level dialogs through it.
    LevelFlow& Flow() { return flow; }

private:
    void LoadLevel(int number);
    void ReleaseCards();
    void LevelEnds();

    void OnTurn(int column, int row) override;
    void OnPair() override;
    void OnWrongPair() override;
    void OnComplete(int seconds) override;
    void OnLeave() override;

    int level = 1;
    // The layout of the level before, which a level file may leave as it was.
    twins::TwinsLevel layout;
    twins::TwinsGame game;
    LevelFlow flow { LevelFlow::Rules { MapPiece, 3, true } };

    Bitmap* background = nullptr;
    Bitmap* faces = nullptr;
    Bitmap* lid = nullptr;
    Font font;
    Sound cardSound, goodSound, wrongSound;
    std::optional<LevelInfo> banner;
};

// The hub's factory for key "8"; this game asks no difficulty.
std::unique_ptr<Screen> CreateTwinsScreen(int difficulty);
