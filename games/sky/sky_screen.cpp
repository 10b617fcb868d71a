// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/sky/sky_screen.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "audio/music_player.h"
#include "base/exception.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_cache.h"
#include "graphics/display.h"
#include "graphics/shapes.h"
#include "scene/active_area.h"
#include "shell/input.h"

using namespace sky;

namespace {

// Connects the SkyGame to the screen: TickGame turns the mouse state into an Input, and the game
// calls back through the sky::Events overrides to play sounds and step the reveal. BeginGame loads
// the scene, finds its two areas and collects the sky's pixels; LoadLevel and TickGame depend on
// these, so it has to come first. Drawing reads the game's state without changing it, and the one
// thing it advances is the blinking of the help icon. The reveal works on the level's two
// pictures, so it is reset before they are released.
constexpr MinigameRules SkyRules {
    .mapPiece = SkyScreen::MapPiece,
    .pausable = false,
    .birdsAfterGameOver = false,
    .tickAfterBegin = true,
};

constexpr int MusicVolume = 95;
// Digits sit in cells of equal width in their picture, but each is drawn with its own width from
// the tables below, indexed by the digit.
constexpr int CellWidth = 20;
constexpr int DigitGap = 4;
constexpr int SmallHeight = 14, LargeHeight = 24;
constexpr int SmallWidths[10] = { 9, 8, 9, 9, 10, 9, 9, 9, 9, 9 };
constexpr int LargeWidths[10] = { 15, 14, 15, 14, 16, 14, 15, 15, 14, 14 };
constexpr int HelpBlinkShown = 30, HelpBlinkPeriod = 45;

// Negative numbers become 0, so the text holds digits only and digit - '0' is a valid index into
// the width tables.
std::string Digits(int number) { return std::to_string(std::max(number, 0)); }

// A line two pixels wide, as the figure's lines are drawn.
void ThickLine(int x0, int y0, int x1, int y1, uint16_t color)
{
    DrawLine(x0, y0, x1, y1, color);
    // The copy shifted right thickens steep lines and the copy shifted down thickens flat ones, so
    // both are needed to cover all slopes.
    DrawLine(x0 + 1, y0, x1 + 1, y1, color);
    DrawLine(x0, y0 + 1, x1, y1 + 1, color);
}

} // namespace

SkyScreen::SkyScreen() : MinigameScreen(SkyRules, 0) {}

std::string SkyScreen::FigurePicture(const std::string& name) { return "sky\\" + name; }

// The gap is counted after the last digit too: 12 in small digits gives 8 + 4 + 9 + 4 = 25.
int SkyScreen::NumberWidth(int number, bool large)
{
    int width = 0;
    for (char digit : Digits(number)) width += (large ? LargeWidths : SmallWidths)[digit - '0'] + DigitGap;
    return width;
}

void SkyScreen::BeginGame()
{
    smallDigits = bitmapCache.Acquire("Sky\\digits18");
    largeDigits = bitmapCache.Acquire("Sky\\digits34");
    helpIcon = bitmapCache.Acquire("Sky\\help");
    starPictures.Acquire("Sky\\star\\star_%03d", StarPictures);
    helpBlink = 0;
    scene.SetHost(this);
    scene.Load("Sky");
    helpArea = scene.FindObjectAs<ActiveArea>("Help");
    mainArea = scene.FindObjectAs<ActiveArea>("Main");
    // Both areas are dereferenced on every tick without a further check, so the game must not
    // start without them.
    if (!helpArea || !mainArea) throw Exception("The scene \"Sky\" needs the areas \"Help\" and \"Main\"");
    skyPixels.clear();
    // The scan of the whole screen is done once here, and each level draws its twinkles from the
    // same list.
    for (int y = 0; y < Display::Height; ++y) {
        for (int x = 0; x < Display::Width; ++x) {
            if (mainArea->Contains(x, y)) skyPixels.emplace_back(static_cast<short>(x), static_cast<short>(y));
        }
    }
    if (skyPixels.empty()) throw Exception("The area \"Main\" of the scene \"Sky\" covers no pixel of the screen");
    wrongSound.Load("sky\\wrong");
    goodSound.Load("sky\\good");
    hoverSound.Load("sky\\mouseover");
    completeSound.Load("sky\\complete");
    clickForHelp.Load("voice\\g_skyClickForHelp");
    nextNumber.Load("voice\\g_skyNextNumber");
    char name[32];
    for (int i = 0; i < MaxStars; ++i) {
        // Index 0 holds the number 1, so the names run from 01 to 50; SayNumber subtracts the 1
        // again.
        std::snprintf(name, sizeof name, "voice\\g_sky%02d", i + 1);
        numbers[static_cast<size_t>(i)].Load(name);
    }
    PlayMusic("sky", true, MusicVolume);
}

void SkyScreen::FinishGame()
{
    StopVoices();
    // The reveal was given picture and background by OnComplete, so it lets go of them before they
    // are released.
    reveal = BlockReveal {};
    bitmapCache.Release(std::exchange(background, nullptr));
    bitmapCache.Release(std::exchange(picture, nullptr));
    bitmapCache.Release(std::exchange(smallDigits, nullptr));
    bitmapCache.Release(std::exchange(largeDigits, nullptr));
    bitmapCache.Release(std::exchange(helpIcon, nullptr));
    starPictures.Release();
}

void SkyScreen::OnEscape() { StopVoices(); }

void SkyScreen::StopVoices()
{
    clickForHelp.Stop();
    nextNumber.Stop();
    for (Sound& number : numbers) number.Stop();
}

bool SkyScreen::HasLevel(int number) const { return Levels().Exists(number); }

void SkyScreen::LoadLevel(int number)
{
    // Reading and checking come before anything is released, so a level that throws here leaves
    // the current one in place. The sky:: is needed because the member LoadLevel hides the free
    // function.
    sky::Level read = sky::LoadLevel(number);
    CheckStarsCanBeClicked(read, Levels().Path(number), [this](int x, int y) { return mainArea->Contains(x, y); });
    // The reveal drew the last figure into the sky; with the last reference gone the sky comes
    // back clean from its file.
    reveal = BlockReveal {};
    bitmapCache.Release(std::exchange(background, nullptr));
    bitmapCache.Release(std::exchange(picture, nullptr));
    background = bitmapCache.Acquire("Sky\\bkg");
    picture = bitmapCache.Acquire(FigurePicture(read.picture).c_str());
    // read is moved from here, so its picture name has to be used before this line.
    game.Start(std::move(read));
    game.MakeTwinkles(skyPixels);
}

void SkyScreen::TickGame()
{
    // The values follow the order of Input's fields; the two areas are both bool, so swapping them
    // would still compile. The same main area was used to check that the stars can be clicked.
    const Input input { mouseState.x, mouseState.y, mouseState.leftPressed, mouseState.rightPressed,
                        mainArea->Contains(mouseState.x, mouseState.y), helpArea->Contains(mouseState.x, mouseState.y) };
    // The level can only be won: a wrong star costs nothing but a sound.
    if (game.Tick(input, *this) == Outcome::LevelOver) {
        LevelWon();
        return;
    }
    scene.Update();
}

void SkyScreen::OnHoverStart() { hoverSound.PlayOnce(); }

void SkyScreen::OnGood() { goodSound.PlayOnce(); }

void SkyScreen::OnWrong() { wrongSound.PlayOnce(); }

void SkyScreen::OnComplete()
{
    helpBlink = 0;
    reveal.Init(picture, background, 0, 0, 0);
    completeSound.PlayOnce();
}

void SkyScreen::OnHelpHover()
{
    // Leaving the help area and coming back while the voice still speaks does not start it again.
    if (!clickForHelp.IsPlaying()) clickForHelp.PlayOnce();
}

void SkyScreen::OnHelpClick()
{
    // The hover prompt is cut off, so that the two voices do not talk over each other.
    clickForHelp.Stop();
    nextNumber.PlayOnce();
}

bool SkyScreen::NextNumberVoicePlaying() { return nextNumber.IsPlaying(); }

void SkyScreen::SayNumber(int number)
{
    if (number >= 1 && number <= MaxStars) numbers[static_cast<size_t>(number - 1)].PlayOnce();
}

bool SkyScreen::StepReveal() { return reveal.Step(); }

void SkyScreen::DrawNumber(int number, int x, int y, bool large) const
{
    const Bitmap* digits = large ? largeDigits : smallDigits;
    const int height = large ? LargeHeight : SmallHeight;
    for (char digit : Digits(number)) {
        const int d = digit - '0';
        // The source cell is a full 20 pixels wide, while x moves on by the digit's own width and
        // the gap. In a small 17, the 7 comes from columns 140 to 159 and is drawn 8 + 4 = 12
        // pixels after the 1.
        const Rect cell { CellWidth * d, 0, CellWidth * d + CellWidth, height };
        digits->Draw(x, y, draw::Keyed, &cell);
        x += (large ? LargeWidths : SmallWidths)[d] + DigitGap;
    }
}

void SkyScreen::DrawTwinkles() const
{
    PointPlotter plotter;
    for (const Twinkle& twinkle : game.twinkles) {
        // Brightness is per mille, so a channel of 200 at brightness 250 becomes 50. Multiplying
        // before dividing keeps the fraction from being lost.
        const auto channel = [&](int value) { return std::min(value * twinkle.brightness / 1000, 255); };
        plotter.Plot(twinkle.x, twinkle.y, display.PackColor(channel(twinkle.red), channel(twinkle.green), channel(twinkle.blue)));
    }
}

void SkyScreen::DrawLines() const
{
    const std::vector<Star>& stars = game.level.stars;
    const uint16_t joined = display.PackColor(200, 200, 200);
    // Line i joins stars i - 1 and i, so a connected count of 3 draws three lines through the
    // first four stars.
    for (int i = 1; i <= game.connected && i < static_cast<int>(stars.size()); ++i) {
        const Star &from = stars[static_cast<size_t>(i - 1)], &to = stars[static_cast<size_t>(i)];
        ThickLine(from.x, from.y, to.x, to.y, joined);
    }
    // connected is also the index of the last joined star, or of star 1 while nothing is joined.
    // ReadLevel guarantees at least two stars, so there is always one to take.
    const Star& last = stars[static_cast<size_t>(std::min(game.connected, static_cast<int>(stars.size()) - 1))];
    if (game.state == State::Revealing) {
        const Star& close = stars[static_cast<size_t>(game.level.close)];
        ThickLine(last.x, last.y, close.x, close.y, joined);
    }
    if (game.rubberBand) ThickLine(last.x, last.y, mouseState.x, mouseState.y, display.PackColor(88, 88, 141));
}

void SkyScreen::DrawGame()
{
    background->Draw(0, 0, draw::Plain);
    if (game.helpTimer != 0) {
        // Numbers up to 9 start at 37 and longer ones at 28, which keeps both centred at about x =
        // 44: 8 is 15 wide, and 12 is 14 + 4 + 15 = 33 wide.
        DrawNumber(game.next + 1, game.next < 9 ? 37 : 28, 35, true);
    } else if (helpBlink < HelpBlinkShown) {
        helpIcon->Draw(35, 30, draw::Plain);
    }
    // Counts drawn frames, not ticks. While the pointer is over the help area the icon shows for
    // 30 frames and is hidden for 15; otherwise the count stays at 0 and the icon stays visible.
    helpBlink = game.helpTimer == 0 && game.overHelp ? (helpBlink + 1) % HelpBlinkPeriod : 0;
    DrawTwinkles();
    // Once the reveal is done the joined lines go, and only the stars remain over the figure;
    // their numbers already vanish when the reveal begins.
    if (game.state != State::Complete) DrawLines();
    for (size_t i = 0; i < game.level.stars.size(); ++i) {
        const Star& star = game.level.stars[i];
        starPictures[star.picture]->DrawCentred(star.x, star.y, draw::Keyed);
        if (game.state == State::Playing) DrawNumber(static_cast<int>(i) + 1, star.labelX, star.labelY, false);
    }
    // The scene comes after the sky, so whatever it draws covers the stars and lines.
    scene.DrawBackground();
    scene.DrawObjects();
    scene.DrawEditOverlay();
}

std::unique_ptr<Screen> CreateSkyScreen(int /*difficulty*/) { return std::make_unique<SkyScreen>(); }
