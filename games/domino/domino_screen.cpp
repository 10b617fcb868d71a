#include "games/domino/domino_screen.h"

#include <cstdio>
#include <string>
#include <utility>

#include "audio/music_player.h"
#include "graphics/bitmap_cache.h"
#include "shell/game_cursor.h"
#include "shell/game_timer.h"
#include "platform/virtual_keys.h"
#include "shell/input.h"

using namespace domino;

namespace {

constexpr int MusicVolume = 85;
constexpr int EndMusicVolume = 100;

} // namespace

void DominoScreen::Begin()
{
    shadow = bitmapCache.Acquire("domino\\shadow");
    roadEnd = bitmapCache.Acquire("domino\\RoadEnd");
    // "click2" picks up and drops into the tray, "click1" lays a piece on the site.
    pickUpSound.Load("click2");
    dropSound.Load("click1");
    completeSound.Load("complete");
    banner.emplace();
    LoadLevel(1);
    PlayMusic("engineer", true, MusicVolume);
    // A level whose road the file lays complete is done before the first frame.
    Tick();
}

void DominoScreen::Finish()
{
    ClearLevel();
    bitmapCache.Release(std::exchange(shadow, nullptr));
    bitmapCache.Release(std::exchange(roadEnd, nullptr));
}

void DominoScreen::ClearLevel()
{
    for (Bitmap*& picture : piecePictures) bitmapCache.Release(std::exchange(picture, nullptr));
    bitmapCache.Release(std::exchange(background, nullptr));
    game = DominoGame {};
}

void DominoScreen::LoadLevel(int number)
{
    ShowLoading();
    ClearLevel();
    level = number;
    DominoLevel data = LoadDominoLevel(number);
    char name[64];
    for (size_t i = 0; i < data.pieces.size(); ++i) {
        std::snprintf(name, sizeof name, "Domino\\piece%02d", data.pieces[i].type);
        piecePictures[i] = bitmapCache.Acquire(name);
    }
    background = bitmapCache.Acquire(("Domino\\" + data.background).c_str());
    game.Start(std::move(data));
    banner->ShowLevel(number);
    gameTimer.Reset();
}

void DominoScreen::Tick()
{
    if (KeyPressed(vk::Escape)) {
        PlayMusic("birds", true, EndMusicVolume);
        running = 0;
        result = 0;
        return;
    }
    const DominoInput input { mouseState.x, mouseState.y, mouseState.leftPressed, mouseState.rightPressed };
    if (game.Tick(input, *this) == DominoOutcome::LevelEnds) {
        LevelEnds();
        return;
    }
    banner->Tick();
}

void DominoScreen::LevelEnds()
{
    FollowLevelFlow(flow.Won(DominoLevelExists(level + 1)), *this, level, [this](int number) { LoadLevel(number); });
}

void DominoScreen::OnPickUp(int /*piece*/) { pickUpSound.Play(1.0, 0.0, 0); }

void DominoScreen::OnDropInTray(int /*piece*/) { pickUpSound.Play(1.0, 0.0, 0); }

void DominoScreen::OnDropOnSite(int /*piece*/) { dropSound.Play(1.0, 0.0, 0); }

void DominoScreen::OnComplete()
{
    banner->ShowDone();
    completeSound.Play(1.0, 0.0, 0);
}

void DominoScreen::OnLeave() { banner->Hide(); }

void DominoScreen::Draw()
{
    background->Draw(0, 0, draw::Plain);
    const std::vector<Piece>& pieces = game.level.pieces;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].state == Dragged) continue;
        piecePictures[i]->Draw(pieces[i].column * CellSize, pieces[i].row * CellSize, draw::Keyed);
    }
    if (game.road.endColumn >= 0) {
        roadEnd->DrawCentred(game.road.endColumn * CellSize + CellSize / 2, game.road.endRow * CellSize + CellSize / 2, draw::Keyed);
    }
    shadow->Draw(TrayColumns * CellSize, 0, draw::Keyed);
    if (game.dragged >= 0) piecePictures[game.dragged]->DrawCentred(mouseState.x, mouseState.y, draw::Keyed);
    banner->Draw();
    DrawGameCursor(CurrentGameCursor());
}

std::unique_ptr<Screen> CreateDominoScreen(int /*difficulty*/) { return std::make_unique<DominoScreen>(); }
