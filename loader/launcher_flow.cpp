#include "loader/launcher_flow.h"

#include "shell/settings_store.h"

namespace {

void ReadInto(const SettingsStore& store, const char* name, uint32_t& field)
{
    if (std::optional<uint32_t> value = store.Read(name)) field = *value;
}

} // namespace

void RunLauncher(SettingsStore& store, const AskForOptions& ask, const StartGameProgram& startGame)
{
    LaunchOptions options{setting::DefaultMusicEnabled, setting::DefaultHighQualityEnabled};

    // A store made just now already holds the defaults; without a store the dialog still
    // works and the game still starts, only nothing is remembered.
    if (store.Open() == SettingsStore::OpenResult::Existing) {
        ReadInto(store, setting::MusicEnabled, options.musicEnabled);
        ReadInto(store, setting::HighQualityEnabled, options.highQualityEnabled);
    }

    if (!ask(options)) return;

    if (store.IsOpen()) {
        store.Write({{setting::MusicEnabled, options.musicEnabled},
                     {setting::HighQualityEnabled, options.highQualityEnabled}});
    }
    startGame();
}
