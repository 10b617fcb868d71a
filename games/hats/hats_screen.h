#pragma once

#include <memory>
#include <optional>

#include "audio/sound.h"
#include "flow/level_flow.h"
#include "games/hats/shell_game.h"
#include "graphics/font.h"
#include "graphics/level_info.h"
#include "shell/screen.h"

class Bitmap;

// The magician's shell game on screen: reads the mouse, steps the ShellGame once a tick, plays
// its sounds and draws the stage, the button, the hats, the turn and the spare lives. There are
// no levels: the game goes on until Escape or a declined game-over dialog.
class HatsScreen : public Screen, private hats::HatsEvents {
public:
    // The shuffles come from the clock unless a test fixes them.
    explicit HatsScreen(std::optional<uint32_t> seed = std::nullopt);

    void Begin() override;
    void Finish() override;
    void Tick() override;
    void Draw() override;

    const hats::ShellGame& Game() const { return game; }
    bool Paused() const { return paused; }
    // Tests answer the game-over dialog through it.
    LevelFlow& Flow() { return flow; }

private:
    void GameOver();

    void OnShuffleStart() override;
    void OnShuffleEnd() override;
    void OnRightGuess() override;
    void OnWrongGuess() override;

    bool paused = false;
    hats::ShellGame game;
    LevelFlow flow { LevelFlow::Rules { LevelFlow::NoMapPiece, 3, false } };

    Bitmap* background = nullptr;
    Bitmap* hat = nullptr;
    Bitmap* button = nullptr;
    Bitmap* life = nullptr;
    Font font;
    Sound goodSound, wrongSound, shakeSound;
    std::optional<LevelInfo> banner;
};

// The hub's factory for key "7"; this game asks no difficulty.
std::unique_ptr<Screen> CreateHatsScreen(int difficulty);
