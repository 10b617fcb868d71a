#pragma once

#include <array>
#include <memory>
#include <optional>

#include "audio/sound.h"
#include "flow/level_flow.h"
#include "games/domino/domino_game.h"
#include "graphics/level_info.h"
#include "shell/screen.h"

class Bitmap;

// The engineer's road-laying game on screen: each level's file gives the tray's pieces, the
// pieces already on the site, the blocked cells and the background that paints them. The
// screen reads the mouse, steps the DominoGame once a tick, plays its sounds and draws the
// pieces, the cone at the road's end and the piece hanging at the mouse.
class DominoScreen : public Screen, private domino::DominoEvents {
public:
    static constexpr int MapPiece = 4;

    void Begin() override;
    void Finish() override;
    void Tick() override;
    void Draw() override;

    const domino::DominoGame& Game() const { return game; }
    int Level() const { return level; }
    // Tests answer the level dialogs through it.
    LevelFlow& Flow() { return flow; }

private:
    void LoadLevel(int number);
    void ClearLevel();
    void LevelEnds();

    void OnPickUp(int piece) override;
    void OnDropInTray(int piece) override;
    void OnDropOnSite(int piece) override;
    void OnComplete() override;
    void OnLeave() override;

    int level = 1;
    domino::DominoGame game;
    LevelFlow flow { LevelFlow::Rules { MapPiece, 3, true } };

    Bitmap* background = nullptr;
    Bitmap* shadow = nullptr;
    Bitmap* roadEnd = nullptr;
    // Per piece of the level, its picture.
    std::array<Bitmap*, domino::MaxPieces> piecePictures {};
    Sound pickUpSound, dropSound, completeSound;
    std::optional<LevelInfo> banner;
};

// The hub's factory for key "4"; this game asks no difficulty.
std::unique_ptr<Screen> CreateDominoScreen(int difficulty);
