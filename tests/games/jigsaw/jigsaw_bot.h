// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "games/bot_hands.h"
#include "games/jigsaw/jigsaw_screen.h"

// The bot carries the waiting piece from the tray to its own cell; with the tray empty it lifts
// a piece lying in another's cell and drops it on its own, swapping it with the piece there,
// until the picture is complete; then it clicks to go on. Once, at the start, it clicks the little picture to change
// it: the pieces are cut anew from the next picture.
namespace jigsaw_bot {

using namespace jigsaw;

class Bot {
public:
    int Frame(JigsawScreen& screen, BotHands& hands)
    {
        const Puzzle& puzzle = screen.Game();
        const Layout& layout = puzzle.layout;
        if (screen.Level() != lastLevel) {
            lastLevel = screen.Level(), ++levelsSeen;
            if (firstLevelSeen == 0) firstLevelSeen = lastLevel;
        }
        hands.stuckNote = "level " + std::to_string(lastLevel);
        if (puzzle.complete && !wasComplete) ++completed;
        wasComplete = puzzle.complete;
        if (!previewClicked) {
            previewClicked = true;
            pictureBefore = screen.Picture();
            hands.Click(PreviewArea.left + PreviewArea.Width() / 2, PreviewArea.top + PreviewArea.Height() / 2);
            return 1;
        }
        if (pictureAfter < 0) pictureAfter = screen.Picture();
        if (puzzle.complete) {
            hands.Click(layout.board.left + 5, layout.board.top + 5);
        } else if (puzzle.draggedPiece >= 0) {
            const int cell = puzzle.draggedPiece;
            hands.Click(layout.CellX(cell) + layout.cellWidth / 2, layout.CellY(cell) + layout.cellHeight / 2);
        } else if (puzzle.trayPiece >= 0) {
            hands.Click(layout.tray.left + layout.cellWidth / 2, layout.tray.top + layout.cellHeight / 2);
        } else if (const int cell = MisplacedCell(puzzle); cell >= 0) {
            hands.Click(layout.CellX(cell) + layout.cellWidth / 2, layout.CellY(cell) + layout.cellHeight / 2);
        }
        return 1;
    }

    // A board cell holding some other cell's piece, or -1.
    static int MisplacedCell(const Puzzle& puzzle)
    {
        for (size_t i = 0; i < puzzle.pieces.size(); ++i) {
            const int cell = puzzle.pieces[i].cell;
            if (cell != OffBoard && cell != static_cast<int>(i)) return cell;
        }
        return -1;
    }

    int levelsSeen = 0, firstLevelSeen = 0, completed = 0;
    int pictureBefore = -1, pictureAfter = -1;

private:
    int lastLevel = 0;
    bool previewClicked = false, wasComplete = false;
};

} // namespace jigsaw_bot
