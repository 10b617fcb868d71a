// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <FL/Fl_Widget.H>

// The launcher's title picture, drawn at any size: a sunny sky over green hills with the
// game's name in bright, outlined letters.
class TitlePicture : public Fl_Widget {
public:
    TitlePicture(int x, int y, int w, int h) : Fl_Widget(x, y, w, h) {}

protected:
    void draw() override;
};
