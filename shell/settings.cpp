#include "shell/settings.h"

Settings settings;

void LoadRegistrySettings() {}
