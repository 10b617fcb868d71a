// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/instruments/instruments_entry.h"

#include <array>
#include <iterator>

#include "games/instruments/instruments_screen.h"
#include "games/kit/level_flow.h"

namespace {

using Kind = ResourceKind;

// The room, then what the screen's tables name: each instrument's canner, sound and voice, and
// the quiz's voices.
constexpr MinigameResource RoomResources[] = {
    { Kind::ActiveScreen, "Instruments" },
    { Kind::Picture, "Instruments\\bkg" },
    { Kind::Picture, "instruments\\quizon" },
    { Kind::Picture, "instruments\\quizoff" },
};

// The lambda runs at compile time, so the list is a constant with static storage. Its size assumes
// InstrumentCount rows in InstrumentTable: with more rows the writes would pass the end and fail
// to compile, while with fewer the last entries would silently stay blank.
constexpr auto resources = [] {
    std::array<MinigameResource, std::size(RoomResources) + 3 * instruments::InstrumentCount + std::size(QuizVoiceNames)> list {};
    size_t at = 0;
    for (const MinigameResource& resource : RoomResources) list[at++] = resource;
    // Three passes over the same table group the entries by kind; each pass adds one entry per
    // instrument, which is the 3 * InstrumentCount in the size.
    for (const InstrumentNames& instrument : InstrumentTable) list[at++] = { Kind::Canner, instrument.canner };
    for (const InstrumentNames& instrument : InstrumentTable) list[at++] = { Kind::SoundEntry, instrument.sound };
    for (const InstrumentNames& instrument : InstrumentTable) list[at++] = { Kind::SoundEntry, instrument.voice };
    for (const char* voice : QuizVoiceNames) list[at++] = { Kind::SoundEntry, voice };
    return list;
}();

const char* const handlers[] = { "InsCannerProc", "GameAreaProc" };

} // namespace

// The included header's extern declaration gives this const object external linkage, so it can be
// used outside this source.
const MinigameEntry instrumentsEntry {
    .key = '9',
    .name = "instruments",
    .infoDialog = "instruments-gameinfo",
    .asksDifficulty = false,
    .drawEveryFrame = true,
    .music = "birds",
    .create = CreateInstrumentsScreen,
    .mapPiece = LevelFlow::NoMapPiece,
    .resources = resources,
    .handlers = handlers,
    .checkLevels = nullptr,
};
