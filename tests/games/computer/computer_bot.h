// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "games/bot_hands.h"
#include "games/computer/computer_screen.h"

// The bot clicks the middle of the right number where it will be after this tick's drift,
// waiting a tick while a wrong number floats over that spot (the later number would take the
// click). It never picks a wrong one, so every level asks exactly its number of exercises.
namespace computer_bot {

using namespace computer;

class Bot {
public:
    int Frame(ComputerScreen& screen, BotHands& hands)
    {
        constexpr int TicksWhileWaiting = 4;
        const Quiz& quiz = screen.Game();
        if (screen.Level() != lastLevel) lastLevel = screen.Level(), ++levelsSeen;
        hands.stuckNote = "level " + std::to_string(lastLevel) + ", " + std::to_string(exercises) + " exercises";
        const bool angry = quiz.angryFrame >= 0;
        if (angry && !wasAngry) ++wrongReactions;
        wasAngry = angry;
        const bool choosing = quiz.state == QuizState::Choosing;
        if (choosing && !wasChoosing) ++exercises;
        wasChoosing = choosing;
        if (!choosing) return TicksWhileWaiting;
        Quiz next = quiz;
        next.MoveAnswers();
        const Answer& right = next.answers[0];
        const int x = static_cast<int>(right.x) + right.width / 2;
        const int y = static_cast<int>(right.y) + right.height / 2;
        if (next.AnswerAt(x, y) == 0) hands.Click(x, y);
        return 1;
    }

    int levelsSeen = 0, exercises = 0, wrongReactions = 0;

private:
    int lastLevel = 0;
    bool wasChoosing = false, wasAngry = false;
};

} // namespace computer_bot
