// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/twins/twins_screen.h"

#include <cstdio>
#include <string>
#include <utility>

#include "audio/music_player.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_cache.h"
#include "graphics/rect.h"
#include "shell/input.h"

using namespace twins;

namespace {

constexpr int MusicVolume = 75;

} // namespace

// Level files name pictures without their folder: "faces80" becomes "twins\faces80".
std::string TwinsScreen::CardPicture(const std::string& name) { return "twins\\" + name; }

// A puzzle: no pause.
TwinsScreen::TwinsScreen() : MinigameScreen(MinigameRules { .mapPiece = MapPiece, .pausable = false }, 0) {}

// Loads only what all levels share. The faces and the lid stay null until LoadLevel, because each
// level names its own.
void TwinsScreen::BeginGame()
{
    background = bitmapCache.Acquire("twins\\bkg");
    cardSound.Load("twins\\card");
    goodSound.Load("good");
    wrongSound.Load("wrong");
    font.Load("std_font");
    PlayMusic("twins", true, MusicVolume);
}

void TwinsScreen::FinishGame()
{
    ReleaseCards();
    // The exchange clears the member as it hands the pointer over, so a second call cannot release
    // the same bitmap again.
    bitmapCache.Release(std::exchange(background, nullptr));
}

bool TwinsScreen::HasLevel(int number) const { return TwinsLevelExists(number); }

void TwinsScreen::ReleaseCards()
{
    bitmapCache.Release(std::exchange(faces, nullptr));
    bitmapCache.Release(std::exchange(lid, nullptr));
}

// The old pictures go first, so if reading the level throws, both pointers are null and layout
// still holds the level before.
void TwinsScreen::LoadLevel(int number)
{
    ReleaseCards();
    // layout is both the input and the result, which is how values a file leaves out pass from one
    // level to the next.
    layout = LoadTwinsLevel(number, layout);
    faces = bitmapCache.Acquire(CardPicture(layout.cards).c_str());
    lid = bitmapCache.Acquire(CardPicture(layout.lid).c_str());
    game.Start(layout);
}

void TwinsScreen::TickGame()
{
    const TwinsInput input { mouseState.x, mouseState.y, mouseState.leftPressed };
    // The screen passes itself as the listener: sounds and the time banner come through the On...
    // methods, and the outcome returned here only steers the level and holds the banner.
    switch (game.Tick(input, *this)) {
    case TwinsOutcome::LevelEnds: LevelWon(); return;
    // While a wrong pair shows, the game stands still, the banner too.
    case TwinsOutcome::ShowingWrongPair: HoldBanner(); return;
    case TwinsOutcome::Playing: return;
    }
}

void TwinsScreen::OnTurn(int /*column*/, int /*row*/) { cardSound.PlayOnce(); }

void TwinsScreen::OnPair() { goodSound.PlayOnce(); }

void TwinsScreen::OnWrongPair() { wrongSound.PlayOnce(); }

void TwinsScreen::OnComplete(int seconds) { Banner().ShowTime(seconds); }

// Takes down the time that OnComplete put up.
void TwinsScreen::OnLeave() { Banner().Hide(); }

// Draws from back to front: the background, then the cards, then the seconds in the top-left
// corner over both.
void TwinsScreen::DrawGame()
{
    background->Draw(0, 0, draw::Plain);
    const TwinsLevel& shown = game.Level();
    for (int column = 0; column < shown.mapWidth; ++column) {
        for (int row = 0; row < shown.mapHeight; ++row) {
            const TwinsCell& cell = game.At(column, row);
            // This test must come before the face lookup: NoCard is 255, far past the 64 entries
            // of faces.
            if (cell.picture == NoCard) continue;
            int x = 0, y = 0;
            game.CellCorner(column, row, x, y);
            if (cell.covered) {
                lid->Draw(x, y, draw::Plain);
                continue;
            }
            // The picture number picks the face's corner, and the card size gives the rest. With
            // (pos 80 0) and cards of 80 by 80, the source runs from (80, 0) to (160, 80).
            const FacePosition& face = shown.faces[cell.picture];
            const Rect source { face.x, face.y, face.x + shown.cardWidth, face.y + shown.cardHeight };
            faces->Draw(x, y, draw::Plain, &source);
        }
    }
    // Room for any 32-bit int: at most 11 characters and the closing zero.
    char seconds[16];
    std::snprintf(seconds, sizeof seconds, "%d", game.Seconds());
    font.DrawText(0, 0, seconds);
}

std::unique_ptr<Screen> CreateTwinsScreen(int /*difficulty*/) { return std::make_unique<TwinsScreen>(); }
