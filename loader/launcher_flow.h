#pragma once

#include <cstdint>
#include <functional>
#include <string>

class SettingsStore;

// The two start options, each 0 (off) or non-zero (on), and the language chosen: a code of
// the data's languages, or empty for the desktop's.
struct LaunchOptions {
    uint32_t musicEnabled;
    uint32_t highQualityEnabled;
    std::string language = {};
};

// Shows the options and lets the user choose. True for "START!", with the boxes' states
// (0 or 1) put back into the options; false when the dialog was cancelled.
using AskForOptions = std::function<bool(LaunchOptions& options)>;
using StartGameProgram = std::function<void()>;

// The whole life of the launcher: read the stored options (making the store on the first
// run), ask the user, store the choice and start the game, or do neither on cancel. The
// language line is written only when the choice changed it, so a launcher whose data offers no
// languages leaves the file as it was.
void RunLauncher(SettingsStore& store, const AskForOptions& ask, const StartGameProgram& startGame);
