// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <FL/Fl_Box.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Progress.H>
#include <vector>

#include "loader/launcher_flow.h"

// The parents' part of the start-options dialog: the child lock, the play-time limit and how
// many of the painter's pictures are kept, with a line on how to leave a locked game. While the
// child lock is on, the part stays closed until Ctrl+Alt+Q is held for three seconds (the same
// gesture that leaves the game); a bar fills while it is held. A value the system-wide settings
// locked is shown but never opens.
class ParentsSection : public Fl_Group {
public:
    // Placed by Place; made empty, its children come after it.
    ParentsSection();
    ~ParentsSection() override;

    // The box and its children, in pixels, from the group's frame.
    struct Layout {
        int x, y, w, h;
        int rowHeight;
    };
    void Place(const Layout& layout);

    void Show(const LaunchOptions& options);
    // The words in the language in use (again after the language list changes it).
    void Label();
    // The choice back into `options`; locked values stay as they were.
    void Take(LaunchOptions& options) const;

protected:
    void draw() override;

private:
    static void PollGesture(void* data);
    void Open(bool open);

    Fl_Check_Button childLock;
    Fl_Choice playTime;
    Fl_Choice keptPictures;
    Fl_Box leaveHint;
    Fl_Box gestureHint;
    Fl_Progress gestureBar;

    std::vector<uint32_t> playTimeValues;
    std::vector<uint32_t> keptPictureValues;
    OptionLocks locked {};
    int heldPolls = 0;
    bool opened = false;
};
