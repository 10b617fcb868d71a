#include "shell/settings.h"

void LoadConfigFile() {}
