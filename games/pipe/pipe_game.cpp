// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/pipe/pipe_game.h"

namespace plumber {

// Any difficulty other than 2 or 3 gets three kinds.
int HoleKinds(int difficulty)
{
    if (difficulty == 2) return 5;
    if (difficulty == 3) return 8;
    return 3;
}

// Expects a level that ReadPipeLevel has checked: a length above 1024 would run past the holes,
// and a randMax of 0 would divide by zero.
void PipeGame::Start(const PipeLevel& newLevel, int kinds)
{
    level = newLevel;
    holeKinds = kinds < 1 ? 1 : (kinds > MaxHoleKinds ? MaxHoleKinds : kinds);
    position = 0;
    // A shorter level after a longer one must not find the old holes past its end.
    holes.fill(NoHole);
    for (int i = SafeSegments; i < level.length; ++i) {
        // With randmin 1 and randmax 3 a draw of 9 leaves 0 and makes a hole, while 7 leaves 1 and
        // does not. A second draw picks the kind.
        if (Draw() % level.randMax < level.randMin) holes[i] = static_cast<int8_t>(Draw() % holeKinds);
    }
    totalLength = static_cast<int64_t>(level.segmentWidth) * level.length;
    speed = 0;
    patchInHand = NoPatch;
    lost = false;
}

int PipeGame::HoleAt(int64_t segment) const
{
    if (segment < 0 || segment >= level.length) return NoHole;
    return holes[static_cast<size_t>(segment)];
}

// Segment 0 leads at the right: at position 0 with width 140, x 600 gives 40 / 140 = 0 and x 400
// gives 240 / 140 = 1.
int64_t PipeGame::SegmentUnder(int mouseX) const { return (position - mouseX + Display::Width) / level.segmentWidth; }

// With width 140, position 115 gives (115 - 70 + 95) / 140 = 1, just as the middle of segment 1
// reaches x 545.
int64_t PipeGame::SegmentAtPiston() const { return (position - level.segmentWidth / 2 + PistonReach) / level.segmentWidth; }

int64_t PipeGame::SegmentCentre(int64_t segment) const
{
    return position + Display::Width - level.segmentWidth / 2 - segment * level.segmentWidth;
}

int PipeGame::HolesLeft() const
{
    int count = 0;
    for (int i = 0; i < level.length; ++i) count += holes[i] != NoHole;
    return count;
}

bool PipeGame::PickPatch(int kind)
{
    if (kind < 0 || kind >= holeKinds) return false;
    patchInHand = kind;
    return true;
}

PipeOutcome PipeGame::Tick(const PipeInput& input, PipeEvents& events)
{
    if (!lost) {
        // Whole-number steps: 3 to 8 over 5600 pixels gives 3 + 14000 / 5600 = 5 at position 2800.
        // Start must have set totalLength.
        speed = static_cast<int>(level.minSpeed + (static_cast<int64_t>(level.maxSpeed) - level.minSpeed) * position / totalLength);
        position += speed;
        if (input.leftPressed && input.mouseY > PipeTop && input.mouseY < PipeBottom) {
            const int64_t segment = SegmentUnder(input.mouseX);
            const int hole = HoleAt(segment);
            if (hole != NoHole && patchInHand != NoPatch) {
                // A matching patch is used up; a wrong one stays in hand.
                if (hole == patchInHand) {
                    holes[static_cast<size_t>(segment)] = NoHole;
                    patchInHand = NoPatch;
                    events.OnPatchGood();
                } else {
                    events.OnPatchWrong();
                }
            }
        }
        if (input.rightPressed) patchInHand = NoPatch;
        // Checked after the click, so a hole mended in this very tick does not burst.
        if (HoleAt(SegmentAtPiston()) != NoHole) {
            lost = true;
            events.OnBurst();
        }
        // The end of the pipe passing wins even when a hole reached the piston in this tick.
        if (position >= totalLength) return PipeOutcome::Won;
        if (!lost) return PipeOutcome::Playing;
    }
    if (input.leftPressed || input.rightPressed || input.spacePressed) return PipeOutcome::GameOver;
    return PipeOutcome::Playing;
}

} // namespace plumber
