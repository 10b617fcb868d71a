// The launcher: the start-options dialog that stores the options and starts the game.
#include "loader/game_starter.h"
#include "loader/launcher_dialog.h"
#include "loader/launcher_flow.h"
#include "platform/posix/file_size_limit.h"
#include "shell/settings_store.h"

int main()
{
    FailWritesPastTheFileSizeLimit();
    SettingsStore store(SettingsStore::UserFile());
    const SystemSettings system(SystemSettings::SystemFile());
    RunLauncher(store, system, ShowLaunchDialog, [] { StartGame(); });
    return 0;
}
