#include "support/built_game.h"

std::filesystem::path BuiltGameDir()
{
    return ZAN_GAME_DIR;
}
