#pragma once

#include <SDL2/SDL_keycode.h>

// The virtual-key number of an SDL key, or 0 for keys the game has no number for.
int VirtualKeyFromSdl(SDL_Keycode key);
