#include "games/mower/mower_screen.h"

#include <cstdio>
#include <utility>

#include "audio/music_player.h"
#include "flow/pause_keys.h"
#include "graphics/bitmap_cache.h"
#include "graphics/display.h"
#include "graphics/rect.h"
#include "platform/virtual_keys.h"
#include "shell/game_cursor.h"
#include "shell/game_timer.h"
#include "shell/input.h"

using namespace mower;

namespace {

constexpr int MusicVolume = 78;
constexpr int EndMusicVolume = 100;
constexpr double EngineVolume = 0.7;
constexpr int BoomX = 128, BoomY = 185;
constexpr int IconGap = 5;

// The cell size, counts and cutting area stay from level to level and from game to game; a
// level file changes what it names.
LawnGrid carriedGrid;

void PlayOnce(Sound& sound) { sound.Play(1.0, 0.0, 0); }

void AcquireSet(Bitmap** pictures, int count, const char* pattern)
{
    char name[64];
    for (int i = 0; i < count; ++i) {
        std::snprintf(name, sizeof name, pattern, i);
        pictures[i] = bitmapCache.Acquire(name);
    }
}

void ReleaseSet(Bitmap** pictures, int count)
{
    for (int i = 0; i < count; ++i) bitmapCache.Release(std::exchange(pictures[i], nullptr));
}

} // namespace

MowerScreen::MowerScreen(int difficulty) : difficulty(difficulty) {}

void MowerScreen::Begin()
{
    icon = bitmapCache.Acquire("mower\\mower-icon");
    AcquireSet(straight.data(), StraightPictures, "mower\\mower\\str%02d");
    AcquireSet(left.data(), TurnPictures, "mower\\mower\\lft%02d");
    AcquireSet(right.data(), TurnPictures, "mower\\mower\\rgt%02d");
    boom = std::make_unique<BmpSprite>();
    boom->Init("Boom", "boom", BoomX, BoomY, 1);
    game.startX = 320;
    game.startY = 240;
    game.attemptsLeft = 0;
    hit.Load("mower\\hit");
    engine.Load("mower\\engine");
    grass.Load("mower\\grass");
    banner.emplace();
    LoadLevel(1);
    PlayMusic("mower", true, MusicVolume);
}

void MowerScreen::Finish()
{
    engine.Stop();
    ReleaseLawn();
    bitmapCache.Release(std::exchange(icon, nullptr));
    ReleaseSet(straight.data(), StraightPictures);
    ReleaseSet(left.data(), TurnPictures);
    ReleaseSet(right.data(), TurnPictures);
    boom.reset();
}

void MowerScreen::ReleaseLawn()
{
    game.mask.reset();
    bitmapCache.Release(std::exchange(cutLawn, nullptr));
    bitmapCache.Release(std::exchange(uncutLawn, nullptr));
}

void MowerScreen::LoadLevel(int number)
{
    ShowLoading();
    level = number;
    engine.Play(EngineVolume, 0.0, 1);
    if (game.attemptsLeft > 0) {
        --game.attemptsLeft;
        game.StartAttempt();
        return;
    }
    ReleaseLawn();
    const MowerLevel data = LoadMowerLevel(number, carriedGrid);
    carriedGrid = data.grid;
    auto mask = std::make_shared<const std::vector<uint8_t>>(LoadCollisionMask(data.collision));
    cutLawn = bitmapCache.Acquire(("mower\\" + data.background).c_str());
    uncutLawn = bitmapCache.Acquire(("mower\\" + data.foreground).c_str());
    game.StartLevel(data, std::move(mask), DrivingFor(difficulty));
    banner->ShowLevel(number);
    gameTimer.Reset();
}

void MowerScreen::Restore()
{
    // The cache has read the uncut lawn afresh: open the cut cells in it again.
    for (int column = 0; column < game.grid.columns; ++column) {
        for (int row = 0; row < game.grid.rows; ++row) {
            if (game.grass[column][row] < Uncut) OnCellOpens(column, row, game.grass[column][row]);
        }
    }
}

void MowerScreen::Tick()
{
    const TickGate gate = CheckPauseAndEscape(paused, *banner);
    if (gate == TickGate::Quit) {
        engine.Stop();
        PlayMusic("birds", true, EndMusicVolume);
        running = 0;
        result = 0;
        return;
    }
    if (gate == TickGate::Paused) return;

    if (game.EndingOver()) {
        EndOfAttempt();
        if (!running) return;
    }
    const MowerInput input { KeyDown(vk::Left) || mouseState.leftDown, KeyDown(vk::Right) || mouseState.rightDown };
    game.Tick(input, *this);
    boom->Update();
    banner->Tick();
}

void MowerScreen::EndOfAttempt()
{
    engine.Stop();
    if (game.won) {
        game.attemptsLeft = 0;
        FollowLevelFlow(flow.Won(MowerLevelExists(level + 1)), *this, level, [this](int number) { LoadLevel(number); });
        return;
    }
    if (game.attemptsLeft > 0) {
        LoadLevel(level);
        return;
    }
    const LevelFlow::Next next = flow.Lost();
    if (next == LevelFlow::Next::EndGame) PlayMusic("birds", true, EndMusicVolume);
    FollowLevelFlow(next, *this, level, [this](int number) { LoadLevel(number); });
}

void MowerScreen::OnGrass() { PlayOnce(grass); }

void MowerScreen::OnHit()
{
    PlayOnce(hit);
    boom->SetMode("boom");
}

void MowerScreen::OnCellOpens(int column, int row, int inset)
{
    if (!cutLawn || !uncutLawn || !uncutLawn->GetSurface()) return;
    const LawnGrid& grid = game.grid;
    const Rect cell { grid.cellWidth * column + inset, grid.cellHeight * row + inset, grid.cellWidth * (column + 1) - inset,
                      grid.cellHeight * (row + 1) - inset };
    if (cell.Empty()) return;
    {
        DrawTargetScope into(uncutLawn->GetSurface());
        cutLawn->Draw(cell.left, cell.top, draw::Plain, &cell);
    }
    display.SetClipRect(0, 0, MaskWidth, MaskHeight);
}

void MowerScreen::Draw()
{
    uncutLawn->Draw(0, 0, draw::Plain);
    const PictureChoice choice = ChoosePicture(game.heading, game.turn, game.animation);
    Bitmap* picture = choice.kind == MowerPicture::Straight ? straight[choice.number]
                      : choice.kind == MowerPicture::Left   ? left[choice.number]
                                                            : right[choice.number];
    int flags = draw::Keyed;
    if (choice.mirrorLeftRight) flags |= draw::MirrorLeftRight;
    if (choice.mirrorUpDown) flags |= draw::MirrorTopBottom;
    picture->Draw(static_cast<int>(game.x) - PictureX, static_cast<int>(game.y) - PictureY, flags);
    if (game.ending != 0) boom->Draw();
    for (int i = 0; i < game.attemptsLeft; ++i) {
        icon->Draw(MaskWidth - (icon->Width() + IconGap) * (i + 1), IconGap, draw::Keyed);
    }
    banner->Draw();
}

std::unique_ptr<Screen> CreateMowerScreen(int difficulty) { return std::make_unique<MowerScreen>(difficulty); }
