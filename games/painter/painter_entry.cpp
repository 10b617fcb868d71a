// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/painter/painter_entry.h"

#include "games/kit/level_flow.h"
#include "games/painter/painter_book.h"
#include "games/painter/painter_screen.h"

namespace {

using Kind = ResourceKind;

// These are the names BeginGame acquires and loads by hand, so a picture, scene or sound added or
// renamed there has to be changed here too. The two numbered sets are listed in full, because each
// game draws six of the 42 at random and may need a different six next time.
const MinigameResource resources[] = {
    { Kind::Picture, "painter\\bkg" },
    { Kind::Picture, "painter\\m_brush" },
    { Kind::Picture, "painter\\m_brushout" },
    { Kind::Picture, "painter\\m_fill" },
    { Kind::Picture, "painter\\m_fillout" },
    { Kind::Picture, "painter\\bkg_brush_sel" },
    { Kind::Picture, "painter\\bkg_fill_sel" },
    { Kind::Picture, "painter\\pic_clean" },
    { Kind::Picture, PainterScreen::Drawings, painter::PictureCount },
    { Kind::Picture, PainterScreen::Thumbnails, painter::PictureCount },
    { Kind::ActiveScreen, "Painter" },
    { Kind::SoundEntry, "click0" },
    { Kind::SoundEntry, "click1" },
    { Kind::SoundEntry, "click2" },
    { Kind::SoundEntry, "wrong" },
};

// Spelled exactly as BeginGame registers them with the scene.
const char* const handlers[] = { "BrushAreaProc", "FillAreaProc", "SaveAreaProc", "PicSelAreaProc" };

} // namespace

// The brush lays its paint while a frame is drawn, so a stroke grows only with drawn frames.
const MinigameEntry painterEntry {
    .key = 'B',
    .name = "painter",
    .infoDialog = "painting-gameinfo",
    .asksDifficulty = false,
    .drawEveryFrame = true,
    .music = "birds",
    .create = CreatePainterScreen,
    .mapPiece = LevelFlow::NoMapPiece,
    .resources = resources,
    .handlers = handlers,
    .checkLevels = nullptr,
};
