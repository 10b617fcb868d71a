// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/computer/computer_screen.h"

#include <utility>

#include "audio/music_player.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_cache.h"
#include "graphics/display.h"
#include "shell/input.h"

using namespace computer;

namespace {

// Puts the arithmetic quiz on screen. Each tick hands the mouse to the quiz, which moves through
// its states and calls back for the sounds, and DrawGame only reads what the quiz holds. The quiz
// also asks this screen for text sizes, so BeginGame must load the font before the first tick lays
// out an exercise.
constexpr int MusicVolume = 100;
// The lamps of the exercises to come start here and sit side by side.
constexpr int PointsX = 30, PointsY = 25;

const MinigameRules ComputerRules {
    .mapPiece = ComputerScreen::MapPiece,
    .awardLevel = 2,
    .pausable = false,
    // The first exercise is made before the first frame.
    .tickAfterBegin = true,
};

} // namespace

// The quiz only stores the reference here and measures nothing yet, which matters because the font
// member is constructed after it.
ComputerScreen::ComputerScreen() : MinigameScreen(ComputerRules, 0), quiz(*this) {}

void ComputerScreen::BeginGame()
{
    background = bitmapCache.Acquire("Computer\\bkg");
    point = bitmapCache.Acquire("Computer\\point");
    happyFrames.Acquire("Computer\\Anim\\happy%03d", HappyFrames);
    angryFrames.Acquire("Computer\\Anim\\mad%03d", AngryFrames);
    font.Load("Computer\\fontStd");
    wrongSound.Load("wrong");
    goodSound.Load("good");
    clickSound.Load("Computer\\click");
    PlayMusic("computer", true, MusicVolume);
}

void ComputerScreen::FinishGame()
{
    bitmapCache.Release(std::exchange(background, nullptr));
    bitmapCache.Release(std::exchange(point, nullptr));
    happyFrames.Release();
    angryFrames.Release();
    font.Release();
}

bool ComputerScreen::HasLevel(int number) const { return number >= 1 && number <= LastLevel; }

void ComputerScreen::LoadLevel(int number) { quiz.StartLevel(number); }

void ComputerScreen::TickGame()
{
    const QuizInput input { mouseState.x, mouseState.y, mouseState.leftPressed };
    // There is no losing: a wrong answer puts its exercise back, and the level is done when the
    // next one is due and none remains.
    if (quiz.Tick(input, *this) == QuizOutcome::LevelDone) LevelWon();
}

void ComputerScreen::OnClick() { clickSound.PlayOnce(); }

void ComputerScreen::OnGood() { goodSound.PlayOnce(); }

void ComputerScreen::OnWrong() { wrongSound.PlayOnce(); }

void ComputerScreen::DrawGame()
{
    background->Draw(0, 0, draw::Plain);
    font.DrawText(ExerciseX, ExerciseY, quiz.exerciseText);
    // Between two exercises the answers are still the old ones, or blank before the first, so they
    // are left out.
    if (quiz.state != QuizState::NextExercise) {
        for (int i = AnswerCount - 1; i >= 0; --i) {
            if (i == quiz.chosen && quiz.hideChosen) continue;
            const Answer& answer = quiz.answers[i];
            font.DrawText(static_cast<int>(answer.x), static_cast<int>(answer.y), answer.text);
        }
    }
    // The exercise on screen is already taken off, so a level of ten starts with nine lamps.
    for (int i = 0; i < quiz.remaining; ++i) point->Draw(PointsX + i * point->Width(), PointsY, draw::Keyed);
    Bitmap* reaction = nullptr;
    // A frame of -1 means that reaction is not playing, and judging an answer starts only one of
    // the two.
    if (quiz.happyFrame >= 0) reaction = happyFrames[quiz.happyFrame];
    else if (quiz.angryFrame >= 0) reaction = angryFrames[quiz.angryFrame];
    if (reaction) reaction->Draw(Display::Width - reaction->Width(), Display::Height - reaction->Height(), draw::Keyed);
}

std::unique_ptr<Screen> CreateComputerScreen(int /*difficulty*/) { return std::make_unique<ComputerScreen>(); }
