// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/domino/domino_screen.h"

#include <string>
#include <utility>

#include "audio/music_player.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_cache.h"
#include "graphics/picture_set.h"
#include "shell/input.h"

using namespace domino;

namespace {

// Turns mouse state into the domino game's input each tick and gives its answers back as sounds,
// the banner and pictures. The game calls the event methods from inside its own Tick. Loading a
// level fills the game and the picture list together, so index i means the same piece in both. The
// shadow and road end pictures last for the whole game, the others for one level.
constexpr int MusicVolume = 85;

} // namespace

// A puzzle: no pause. The first tick runs in Begin, so a level whose file lays the whole road
// is done before the first frame.
std::string DominoScreen::PiecePicture(int type) { return PictureSet::Name(PiecePictures, type); }

std::string DominoScreen::BackgroundPicture(const std::string& background) { return "Domino\\" + background; }

DominoScreen::DominoScreen()
    : MinigameScreen(MinigameRules { .mapPiece = MapPiece, .pausable = false, .tickAfterBegin = true }, 0)
{
}

void DominoScreen::BeginGame()
{
    shadow = bitmapCache.Acquire("domino\\shadow");
    roadEnd = bitmapCache.Acquire("domino\\RoadEnd");
    // "click2" picks up and drops into the tray, "click1" lays a piece on the site.
    pickUpSound.Load("click2");
    dropSound.Load("click1");
    completeSound.Load("complete");
    PlayMusic("engineer", true, MusicVolume);
}

void DominoScreen::FinishGame()
{
    ClearLevel();
    bitmapCache.Release(std::exchange(shadow, nullptr));
    bitmapCache.Release(std::exchange(roadEnd, nullptr));
}

bool DominoScreen::HasLevel(int number) const { return DominoLevelExists(number); }

void DominoScreen::ClearLevel()
{
    // Swapping in null as each picture is handed back keeps a later call, such as the one in
    // FinishGame, from releasing it twice.
    for (Bitmap*& picture : piecePictures) bitmapCache.Release(std::exchange(picture, nullptr));
    bitmapCache.Release(std::exchange(background, nullptr));
    game = DominoGame {};
}

void DominoScreen::LoadLevel(int number)
{
    ClearLevel();
    DominoLevel data = LoadDominoLevel(number);
    // This must run before data is moved into the game below. The 32 slots suffice because the
    // level reader throws at a 33rd piece.
    for (size_t i = 0; i < data.pieces.size(); ++i) piecePictures[i] = bitmapCache.Acquire(PiecePicture(data.pieces[i].type).c_str());
    background = bitmapCache.Acquire(BackgroundPicture(data.background).c_str());
    game.Start(std::move(data));
}

void DominoScreen::TickGame()
{
    // Whether a piece hangs at the mouse is read before the game's tick can change it. A drop
    // reported here counts as a left press below.
    const bool dropped = dropOnRelease.Update(mouseState, game.dragged >= 0);
    const DominoInput input { mouseState.x, mouseState.y, mouseState.leftPressed || dropped, mouseState.rightPressed };
    if (game.Tick(input, *this) == DominoOutcome::LevelEnds) LevelWon();
}

void DominoScreen::OnPickUp(int /*piece*/) { pickUpSound.PlayOnce(); }

void DominoScreen::OnDropInTray(int /*piece*/) { pickUpSound.PlayOnce(); }

void DominoScreen::OnDropOnSite(int /*piece*/) { dropSound.PlayOnce(); }

void DominoScreen::OnComplete()
{
    Banner().ShowDone();
    completeSound.PlayOnce();
}

void DominoScreen::OnLeave() { Banner().Hide(); }

void DominoScreen::DrawGame()
{
    background->Draw(0, 0, draw::Plain);
    const std::vector<Piece>& pieces = game.level.pieces;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].state == Dragged) continue;
        piecePictures[i]->Draw(pieces[i].column * CellSize, pieces[i].row * CellSize, draw::Keyed);
    }
    if (game.road.endColumn >= 0) {
        // Half a cell shifts the point from corner to centre: column 5, row 0 gives 5 * 40 + 20 =
        // 220 across and 20 down.
        roadEnd->DrawCentred(game.road.endColumn * CellSize + CellSize / 2, game.road.endRow * CellSize + CellSize / 2, draw::Keyed);
    }
    // Starts at the tray's edge, x = 4 * 40 = 160, over the pieces already drawn; the dragged
    // piece comes last to stay on top.
    shadow->Draw(TrayColumns * CellSize, 0, draw::Keyed);
    if (game.dragged >= 0) piecePictures[game.dragged]->DrawCentred(mouseState.x, mouseState.y, draw::Keyed);
}

std::unique_ptr<Screen> CreateDominoScreen(int /*difficulty*/) { return std::make_unique<DominoScreen>(); }
