#pragma once

struct SDL_Window;

// The X server going away under a running game (it ended, or its connection broke). Xlib's
// own answer is to print a line and exit() from inside whatever Xlib call noticed it, which
// ends the game in the middle of a frame with its threads still running. Watching the
// window's connection turns that into a state the window reports: Xlib marks the connection
// dead, every later Xlib call on it returns at once, and the game ends in order.
//
// Watches the connection of `window` when SDL drives it through X11; nothing otherwise.
void WatchX11Connection(SDL_Window* window);
// True once the watched connection was lost; it stays so for the rest of the run.
bool X11ConnectionLost();
