#include "games/twins/twins_screen.h"

#include <cstdio>
#include <string>
#include <utility>

#include "audio/music_player.h"
#include "graphics/bitmap_cache.h"
#include "graphics/rect.h"
#include "platform/virtual_keys.h"
#include "shell/game_cursor.h"
#include "shell/game_timer.h"
#include "shell/input.h"

using namespace twins;

namespace {

constexpr int MusicVolume = 75;
constexpr int EndMusicVolume = 100;

} // namespace

void TwinsScreen::Begin()
{
    background = bitmapCache.Acquire("twins\\bkg");
    cardSound.Load("twins\\card");
    goodSound.Load("good");
    wrongSound.Load("wrong");
    font.Load("std_font");
    banner.emplace();
    LoadLevel(1);
    PlayMusic("twins", true, MusicVolume);
}

void TwinsScreen::Finish()
{
    ReleaseCards();
    bitmapCache.Release(std::exchange(background, nullptr));
}

void TwinsScreen::ReleaseCards()
{
    bitmapCache.Release(std::exchange(faces, nullptr));
    bitmapCache.Release(std::exchange(lid, nullptr));
}

void TwinsScreen::LoadLevel(int number)
{
    ShowLoading();
    ReleaseCards();
    level = number;
    layout = LoadTwinsLevel(number, layout);
    faces = bitmapCache.Acquire(("twins\\" + layout.cards).c_str());
    lid = bitmapCache.Acquire(("twins\\" + layout.lid).c_str());
    game.Start(layout);
    banner->ShowLevel(number);
    gameTimer.Reset();
}

void TwinsScreen::Tick()
{
    if (KeyPressed(vk::Escape)) {
        PlayMusic("birds", true, EndMusicVolume);
        running = 0;
        result = 0;
        return;
    }
    const TwinsInput input { mouseState.x, mouseState.y, mouseState.leftPressed };
    switch (game.Tick(input, *this)) {
    case TwinsOutcome::LevelEnds: LevelEnds(); return;
    case TwinsOutcome::ShowingWrongPair: return;
    case TwinsOutcome::Playing: banner->Tick(); return;
    }
}

void TwinsScreen::LevelEnds()
{
    FollowLevelFlow(flow.Won(TwinsLevelExists(level + 1)), *this, level, [this](int number) { LoadLevel(number); });
}

void TwinsScreen::OnTurn(int /*column*/, int /*row*/) { cardSound.Play(1.0, 0.0, 0); }

void TwinsScreen::OnPair() { goodSound.Play(1.0, 0.0, 0); }

void TwinsScreen::OnWrongPair() { wrongSound.Play(1.0, 0.0, 0); }

void TwinsScreen::OnComplete(int seconds) { banner->ShowTime(seconds); }

void TwinsScreen::OnLeave() { banner->Hide(); }

void TwinsScreen::Draw()
{
    background->Draw(0, 0, draw::Plain);
    const TwinsLevel& shown = game.Level();
    for (int column = 0; column < shown.mapWidth; ++column) {
        for (int row = 0; row < shown.mapHeight; ++row) {
            const TwinsCell& cell = game.At(column, row);
            if (cell.picture == NoCard) continue;
            int x = 0, y = 0;
            game.CellCorner(column, row, x, y);
            if (cell.covered) {
                lid->Draw(x, y, draw::Plain);
                continue;
            }
            const FacePosition& face = shown.faces[cell.picture];
            const Rect source { face.x, face.y, face.x + shown.cardWidth, face.y + shown.cardHeight };
            faces->Draw(x, y, draw::Plain, &source);
        }
    }
    char seconds[16];
    std::snprintf(seconds, sizeof seconds, "%d", game.Seconds());
    font.DrawText(0, 0, seconds);
    banner->Draw();
    DrawGameCursor(CurrentGameCursor());
}

std::unique_ptr<Screen> CreateTwinsScreen(int /*difficulty*/) { return std::make_unique<TwinsScreen>(); }
