#include "loader/launcher_flow.h"

#include "shell/settings_store.h"

void RunLauncher(SettingsStore& store, const AskForOptions& ask, const StartGameProgram& startGame)
{
    LaunchOptions options{setting::DefaultMusicEnabled, setting::DefaultHighQualityEnabled, {}};

    // A store made just now already holds the defaults; without a store the dialog still
    // works and the game still starts, only nothing is remembered.
    if (store.Open() == SettingsStore::OpenResult::Existing) {
        options.musicEnabled = store.Read(setting::MusicEnabled).value_or(options.musicEnabled);
        options.highQualityEnabled =
            store.Read(setting::HighQualityEnabled).value_or(options.highQualityEnabled);
        options.language = store.ReadText(setting::Language).value_or("");
    }
    const std::string storedLanguage = options.language;

    if (!ask(options)) return;

    if (store.IsOpen()) {
        store.Write({{setting::MusicEnabled, options.musicEnabled},
                     {setting::HighQualityEnabled, options.highQualityEnabled}});
        if (options.language != storedLanguage) store.WriteText(setting::Language, options.language);
    }
    startGame();
}
