// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "games/game_watch.h"
#include "games/xylophone/xylophone_screen.h"
#include "platform/virtual_keys.h"

using namespace xylophone;
using watch::SoundCue;

namespace {

class XylophoneWatchTest : public GameWatchTest {};

constexpr const char* NoteSounds[NoteCount] = {
    "Xylophone\\do", "Xylophone\\re", "Xylophone\\mi", "Xylophone\\fa", "Xylophone\\sol", "Xylophone\\la", "Xylophone\\si", "Xylophone\\do2",
};

// The bars are struck one by one with the keys 1 to 8, each sounding its own note; then a song
// card starts the demonstration, whose pointing hand is pictured, and the bot leaves. The
// xylophone starts no music, leaves none behind and gives no map piece.
TEST_F(XylophoneWatchTest, EveryBarSoundsItsNoteAndTheHandShowsTheSong)
{
    enum Phase { Striking, Song, Watching, Done };
    constexpr int WatchFrames = 90;
    int phase = Striking, note = -1, keyHeld = -1, watched = 0, struck = -1;
    watch::Plan<XylophoneScreen> plan {
        .name = "xylophone",
        .key = 'A',
        .play = [&](XylophoneScreen& screen, BotHands& hands) {
            if (keyHeld >= 0) {
                hands.QueueKey(keyHeld, false);
                keyHeld = -1;
                return 1;
            }
            switch (phase) {
            case Striking:
                keyHeld = vk::Digit(++note + 1);
                hands.QueueKey(keyHeld, true);
                struck = note;
                if (note == NoteCount - 1) phase = Song;
                break;
            case Song:
                for (int i = 0; i < screen.Scene().ObjectCount(); ++i) {
                    const SceneObject& object = *screen.Scene().Object(i);
                    int x = 0, y = 0;
                    if (object.ProcName() != "MusicProc" || object.Param() == "NONE") continue;
                    if (AreaCentre(screen.Scene(), "MusicProc", object.Param(), x, y)) hands.Click(x, y);
                    break;
                }
                phase = Watching;
                break;
            case Watching:
                if (++watched >= WatchFrames) phase = Done;
                break;
            }
            return 1;
        },
        .leave = [&](XylophoneScreen&, int) { return phase == Done; },
        .music = "",
        .musicOnEscape = "",
        // One row for each bar, below.
        .sounds = {},
        .moments = {
            { "bars", [&](XylophoneScreen&, int) { return phase == Striking && note < 0; } },
            { "hand-shows-a-note", [](XylophoneScreen& s, int) {
                  return s.Game().mode == Mode::Demonstration && s.Game().targetNote >= 0 && s.Game().handTimer > 0; } },
        },
    };
    for (int i = 0; i < NoteCount; ++i) {
        auto happened = [i, &struck](XylophoneScreen&) {
            if (struck != i) return false;
            struck = -1;
            return true;
        };
        plan.sounds.push_back({ NoteSounds[i], happened, SoundCue(NoteSounds[i]) });
    }
    Watch(plan);
    ExpectNoMapPiece();
}

} // namespace
