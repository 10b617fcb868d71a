#include "games/instruments/instruments_entry.h"

#include "games/instruments/instruments_screen.h"

namespace {

using Kind = ResourceKind;

const MinigameResource resources[] = {
    { Kind::ActiveScreen, "Instruments" },
    { Kind::Picture, "Instruments\\bkg" },
    { Kind::Picture, "instruments\\quizon" },
    { Kind::Picture, "instruments\\quizoff" },
    { Kind::Canner, "instruments-bebny" },
    { Kind::Canner, "instruments-gitara" },
    { Kind::Canner, "instruments-harmonia" },
    { Kind::Canner, "instruments-kontrabas" },
    { Kind::Canner, "instruments-organy" },
    { Kind::Canner, "instruments-saksofon" },
    { Kind::Canner, "instruments-skrzypce" },
    { Kind::Canner, "instruments-traba" },
    { Kind::SoundEntry, "Instruments\\Bebny" },
    { Kind::SoundEntry, "Instruments\\Gitara" },
    { Kind::SoundEntry, "Instruments\\Harmonia" },
    { Kind::SoundEntry, "Instruments\\Kontrabas" },
    { Kind::SoundEntry, "Instruments\\Organy" },
    { Kind::SoundEntry, "Instruments\\Saksofon" },
    { Kind::SoundEntry, "Instruments\\Skrzypce" },
    { Kind::SoundEntry, "Instruments\\Traba" },
    { Kind::SoundEntry, "Voice\\g_insDrums" },
    { Kind::SoundEntry, "Voice\\g_insGuitar" },
    { Kind::SoundEntry, "Voice\\g_insAccordion" },
    { Kind::SoundEntry, "Voice\\g_insDoublebass" },
    { Kind::SoundEntry, "Voice\\g_insOrgan" },
    { Kind::SoundEntry, "Voice\\g_insSax" },
    { Kind::SoundEntry, "Voice\\g_insViolin" },
    { Kind::SoundEntry, "Voice\\g_insTuba" },
    { Kind::SoundEntry, "Voice\\g_insGood" },
    { Kind::SoundEntry, "Voice\\g_insWrong" },
    { Kind::SoundEntry, "Voice\\g_insQuestion" },
};

const char* const handlers[] = { "InsCannerProc", "GameAreaProc" };

} // namespace

const MinigameEntry instrumentsEntry {
    .key = '9',
    .name = "instruments",
    .infoDialog = "instruments-gameinfo",
    .asksDifficulty = false,
    .drawEveryFrame = true,
    .music = "birds",
    .create = CreateInstrumentsScreen,
    .mapPiece = -1,
    .resources = resources,
    .handlers = handlers,
    .checkLevels = nullptr,
};
