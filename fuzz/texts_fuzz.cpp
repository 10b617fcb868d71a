// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary text to the banner's TEXTS reader, then shows every message it gives with
// numbers of all sizes, and lets each type itself in, hold, blink and go, drawn every tick.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/exception.h"
#include "base/surface.h"
#include "fuzz/game_folder.h"
#include "games/kit/level_info.h"
#include "graphics/display.h"

namespace {

// Each input is read once as the banner's texts file, inside a game folder built on the first run
// and kept for later ones. If the banner can be built from it, that one object shows thirteen
// messages in turn, each run for 40 ticks, so an accepted input costs 520 ticks and as many draws.
// Drawing goes to a surface shared by all runs, through the global display target, which is put
// back at the end.
constexpr int TicksPerMessage = 40;

// The demo's own font script, for the banner to draw with.
const char* const FontScript =
    "(gfxfile \"std_font\")\n"
    "(height 43)\n"
    "(gridx 37)\n"
    "(spacing 0)\n"
    "(spacelen 11)\n"
    "(gfxdata\n"
    "  (char \"A\" 25)\n"
    "  (char \"B\" 24)\n"
    "  (char \"C\" 25)\n"
    "  (char \"D\" 24)\n"
    "  (char \"E\" 24)\n"
    "  (char \"F\" 24)\n"
    "  (char \"G\" 28)\n"
    "  (char \"H\" 26)\n"
    "  (char \"I\" 18)\n"
    "  (char \"J\" 21)\n"
    "  (char \"K\" 23)\n"
    "  (char \"L\" 21)\n"
    "  (char \"M\" 33)\n"
    "  (char \"N\" 24)\n"
    "  (char \"O\" 26)\n"
    "  (char \"P\" 23)\n"
    "  (char \"Q\" 28)\n"
    "  (char \"R\" 24)\n"
    "  (char \"S\" 24)\n"
    "  (char \"T\" 24)\n"
    "  (char \"U\" 26)\n"
    "  (char \"V\" 25)\n"
    "  (char \"W\" 35)\n"
    "  (char \"X\" 27)\n"
    "  (char \"Y\" 26)\n"
    "  (char \"Z\" 26)\n"
    "  (char \"a\" 20)\n"
    "  (char \"b\" 21)\n"
    "  (char \"c\" 21)\n"
    "  (char \"d\" 21)\n"
    "  (char \"e\" 21)\n"
    "  (char \"f\" 19)\n"
    "  (char \"g\" 21)\n"
    "  (char \"h\" 20)\n"
    "  (char \"i\" 10)\n"
    "  (char \"j\" 16)\n"
    "  (char \"k\" 21)\n"
    "  (char \"l\" 10)\n"
    "  (char \"m\" 30)\n"
    "  (char \"n\" 21)\n"
    "  (char \"o\" 22)\n"
    "  (char \"p\" 21)\n"
    "  (char \"q\" 21)\n"
    "  (char \"r\" 18)\n"
    "  (char \"s\" 20)\n"
    "  (char \"t\" 19)\n"
    "  (char \"u\" 21)\n"
    "  (char \"v\" 22)\n"
    "  (char \"w\" 26)\n"
    "  (char \"x\" 24)\n"
    "  (char \"y\" 22)\n"
    "  (char \"z\" 21)\n"
    "  (char \"0\" 23)\n"
    "  (char \"1\" 23)\n"
    "  (char \"2\" 23)\n"
    "  (char \"3\" 23)\n"
    "  (char \"4\" 23)\n"
    "  (char \"5\" 23)\n"
    "  (char \"6\" 23)\n"
    "  (char \"7\" 23)\n"
    "  (char \"8\" 23)\n"
    "  (char \"9\" 23)\n"
    "  (char \"!\" 11)\n"
    "  (char \"#\" 28)\n"
    "  (char \"$\" 23)\n"
    "  (char \"%\" 27)\n"
    "  (char \"&\" 25)\n"
    "  (char \"'\" 10)\n"
    "  (char \"(\" 15)\n"
    "  (char \")\" 16)\n"
    "  (char \"*\" 17)\n"
    "  (char \"+\" 19)\n"
    "  (char \",\" 12)\n"
    "  (char \"-\" 18)\n"
    "  (char \".\" 10)\n"
    "  (char \"/\" 20)\n"
    "  (char \":\" 11)\n"
    "  (char \";\" 13)\n"
    "  (char \"<\" 21)\n"
    "  (char \"=\" 19)\n"
    "  (char \">\" 20)\n"
    "  (char \"?\" 21)\n"
    "  (char \"@\" 31)\n"
    "  (char \"[\" 15)\n"
    "  (char \"\\\" 21)\n"
    "  (char \"]\" 14)\n"
    "  (char \"^\" 17)\n"
    "  (char \"_\" 25)\n"
    "  (char \"`\" 13)\n"
    "  (char \"{\" 16)\n"
    "  (char \"|\" 11)\n"
    "  (char \"}\" 16)\n"
    "  (char \"~\" 24)\n"
    ")\n";

// Call this right after a Show call: it advances whatever message the banner holds. The state left
// after the last tick carries over into the next Show call, since the banner is not rebuilt in
// between.
void Run(LevelInfo& banner)
{
    for (int tick = 0; tick < TicksPerMessage; ++tick) {
        banner.Tick();
        banner.Draw();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzGameFolder folder = [] {
        // Only the texts file is linked to the fuzz input. The font picture is 43 high to match
        // the height in FontScript.
        FuzzGameFolder made({ "data_demo/bitmaps/texts.txt" }, { { "std_font", { 400, 43 } } });
        made.Write("data_demo/bitmaps/std_font.txt", FontScript);
        return made;
    }();
    static Surface frame(Display::Width, Display::Height);
    // Left empty here so that the banner can be built inside the block below and still outlive it.
    std::optional<LevelInfo> banner;
    {
        // The game folder is current only within this block; its destructor restores the old one,
        // on the early return too.
        InFuzzGameFolder inFolder(folder, data, size);
        try {
            banner.emplace();
        } catch (const Exception&) {
            // Refused text is a normal result. Other exception types pass through and stop the
            // fuzzer, as does anything thrown by the drawing below.
            return 0;
        }
    }
    Surface* previousTarget = display.target;
    display.target = &frame;
    // The extremes give the longest numbers: INT_MIN takes 11 characters with its sign, and its
    // negation does not fit an int.
    for (int number : { 1, -7, 12345, INT_MAX, INT_MIN }) {
        banner->ShowLevel(number);
        Run(*banner);
        banner->ShowTime(number);
        Run(*banner);
    }
    banner->ShowDone();
    Run(*banner);
    banner->ShowSaved();
    Run(*banner);
    banner->ShowPause();
    Run(*banner);
    display.target = previousTarget;
    return 0;
}
