// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "loader/titled_frame.h"

#include <FL/fl_draw.H>

// Draws the frame with its top edge through the middle of the label's line, then paints over that
// edge in the group's colour and writes the label there. The order matters: the strip must cover
// the line before the text goes on.
void DrawTitledFrame(const Fl_Group& group)
{
    fl_font(group.labelfont(), group.labelsize());
    const int lineY = group.y() + fl_height() / 2;
    fl_draw_box(FL_ENGRAVED_FRAME, group.x(), lineY, group.w(), group.h() - (lineY - group.y()), group.color());
    const int gap = static_cast<int>(fl_width(" "));
    const int labelWidth = static_cast<int>(fl_width(group.label())) + 2 * gap;
    const int labelX = group.x() + fl_height() / 2;
    fl_color(group.color());
    fl_rectf(labelX, group.y(), labelWidth, fl_height());
    fl_color(group.labelcolor());
    fl_draw(group.label(), labelX + gap, group.y() + fl_height() - fl_descent());
}
