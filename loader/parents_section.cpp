// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "loader/parents_section.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "loader/titled_frame.h"
#include "loader/translations.h"

namespace {

// The words of the part, as the catalogues know them.
constexpr const char* Title = TR_NOOP("Parents");
constexpr const char* LeaveText = TR_NOOP("To leave the game while the child lock is on, hold Ctrl+Alt+Q for 3 seconds.");
constexpr const char* GestureText = TR_NOOP("Hold Ctrl+Alt+Q for 3 seconds to change these.");
constexpr const char* LockedTip = TR_NOOP("Set for everyone on this computer by its administrator.");
constexpr const char* ChildLockText = TR_NOOP("Child lock");
constexpr const char* PlayTimeText = TR_NOOP("Play time");
constexpr const char* KeptPicturesText = TR_NOOP("Pictures kept");
constexpr const char* NoLimitText = TR_NOOP("No limit");
constexpr const char* MinutesText = TR_NOOP("%u minutes");
constexpr const char* EveryPictureText = TR_NOOP("Every picture");
constexpr const char* NewestText = TR_NOOP("The newest %u");

// A catalogue's text with one number in it; a translation that asks for anything but that one
// number is not used.
std::string WithNumber(const char* text, uint32_t number)
{
    const char* words = Tr(text);
    const char* mark = std::strstr(words, "%u");
    // The text serves as the format string below, so it may hold exactly one "%", that of "%u".
    // With "%s %u" the first "%" is not the mark, and with "%u %d" another follows it; either way
    // the untranslated text is used, since a further conversion would read an argument that is not
    // passed. Even "%%" is refused.
    if (!mark || std::strchr(words, '%') != mark || std::strchr(mark + 2, '%')) words = text;
    // A longer text is cut to 127 bytes plus the terminator.
    char line[128];
    std::snprintf(line, sizeof line, words, number);
    return line;
}

// The gesture is watched ten times a second, so three seconds are thirty looks in a row.
constexpr double PollSeconds = 0.1;
constexpr int HoldPolls = 30;

// The choices offered; a stored value that is not among them is offered too.
constexpr uint32_t PlayTimeChoices[] = { 0, 10, 15, 20, 30, 45, 60, 90, 120 };
constexpr uint32_t KeptPictureChoices[] = { 0, 10, 20, 50, 100 };

std::string PlayTimeLabel(uint32_t minutes)
{
    return minutes == 0 ? std::string(Tr(NoLimitText)) : WithNumber(MinutesText, minutes);
}

std::string KeptPicturesLabel(uint32_t count)
{
    return count == 0 ? std::string(Tr(EveryPictureText)) : WithNumber(NewestText, count);
}

// Fills `choice` with the offered values plus `current`, and selects `current`.
template <size_t N, typename Label>
std::vector<uint32_t> FillChoice(Fl_Choice& choice, const uint32_t (&offered)[N], uint32_t current, Label label)
{
    std::vector<uint32_t> values(offered, offered + N);
    // A stored 25 among the play times gives 0, 10, 15, 20, 25, 30 and so on, and entry 4 is
    // selected.
    if (std::find(values.begin(), values.end(), current) == values.end()) {
        values.push_back(current);
        std::sort(values.begin(), values.end());
    }
    choice.clear();
    // Menu texts treat "/" "&" and "_" specially; the labels hold none of them.
    for (uint32_t value : values) choice.add(label(value).c_str());
    // The search cannot fail, as `current` was added above when it was missing. Entry n of the
    // menu stands for values[n]; the caller keeps the returned list to turn the picked index back
    // into a number.
    choice.value(static_cast<int>(std::find(values.begin(), values.end(), current) - values.begin()));
    return values;
}

void MarkLocked(Fl_Widget& widget, bool locked)
{
    // FLTK keeps this pointer without copying the text, so Label() sets the tip again after a
    // change of language.
    if (locked) widget.tooltip(Tr(LockedTip));
}

bool ChordHeld()
{
    // Asks for the keys' present state instead of waiting for key events, so it does not matter
    // which widget has the focus.
    const bool control = Fl::get_key(FL_Control_L) || Fl::get_key(FL_Control_R);
    const bool alt = Fl::get_key(FL_Alt_L) || Fl::get_key(FL_Alt_R);
    return control && alt && Fl::get_key('q');
}

} // namespace

ParentsSection::ParentsSection()
    : Fl_Group(0, 0, 0, 0), childLock(0, 0, 0, 0), playTime(0, 0, 0, 0), keptPictures(0, 0, 0, 0),
      leaveHint(0, 0, 0, 0), gestureHint(0, 0, 0, 0), gestureBar(0, 0, 0, 0)
{
    // The value lists are still empty and nothing is locked yet, so this sets the plain labels and
    // leaves menus and tips alone.
    Label();
    labeltype(FL_NO_LABEL);
    // The Fl_Group constructor made this the current group, which is how the members became its
    // children. Without the end, widgets made later would land in here too.
    end();
    leaveHint.align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
    gestureHint.align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
    gestureHint.labelfont(FL_HELVETICA_BOLD);
    gestureBar.minimum(0);
    gestureBar.maximum(HoldPolls);
    gestureBar.selection_color(FL_DARK_GREEN);
    playTime.align(FL_ALIGN_LEFT);
    keptPictures.align(FL_ALIGN_LEFT);
}

// The pending timeout holds a bare pointer to this object and would fire on a destroyed one if the
// dialog closed while the part was still shut.
ParentsSection::~ParentsSection() { Fl::remove_timeout(PollGesture, this); }

void ParentsSection::Place(const Layout& l)
{
    // Comes before the children are placed, because resizing a group also moves and scales its
    // children.
    resize(l.x, l.y, l.w, l.h);
    // fl_height() and fl_width() measure in the current font, so it has to be set first.
    fl_font(labelfont(), labelsize());
    const int pad = fl_height() / 2;
    const int top = l.y + fl_height() + pad / 2;
    const int labelWidth =
        static_cast<int>(std::max(fl_width(Tr(KeptPicturesText)), fl_width(Tr(PlayTimeText)))) + pad;
    // The wider label sets the column for both lists. With x 0, w 300, pad 6 and labelWidth 80,
    // the lists start at 190 and are 104 wide, ending 6 before the right edge.
    const int choiceX = l.x + l.w / 2 + labelWidth / 2;
    const int choiceW = l.x + l.w - pad - choiceX;
    childLock.resize(l.x + pad, top, l.w / 2 - pad, l.rowHeight);
    playTime.resize(choiceX, top, choiceW, l.rowHeight);
    keptPictures.resize(choiceX, top + l.rowHeight + pad / 2, choiceW, l.rowHeight);
    const int hintTop = top + 2 * l.rowHeight + pad;
    const int hintH = l.y + l.h - pad - hintTop;
    leaveHint.resize(l.x + pad, hintTop, l.w - 2 * pad, hintH);
    // The gesture line and its bar share the space of the controls above; Open() shows one set and
    // hides the other.
    gestureHint.resize(l.x + pad, top, l.w - 2 * pad, l.rowHeight);
    gestureBar.resize(l.x + pad, top + l.rowHeight + pad / 2, l.w - 2 * pad, l.rowHeight / 2);
}

void ParentsSection::Show(const LaunchOptions& options)
{
    // Must be set before Open(), which reads it to decide what can be changed.
    locked = options.locked;
    childLock.value(options.childLock != 0);
    playTimeValues = FillChoice(playTime, PlayTimeChoices, options.playMinutes, PlayTimeLabel);
    keptPictureValues = FillChoice(keptPictures, KeptPictureChoices, options.keptPictures, KeptPicturesLabel);
    MarkLocked(childLock, locked.childLock);
    MarkLocked(playTime, locked.playMinutes);
    MarkLocked(keptPictures, locked.keptPictures);
    // With the lock on, a child who starts the dialog cannot switch it off.
    Open(options.childLock == 0);
    if (!opened) Fl::add_timeout(PollSeconds, PollGesture, this);
}

void ParentsSection::Label()
{
    copy_label(Tr(Title));
    childLock.copy_label(Tr(ChildLockText));
    playTime.copy_label(Tr(PlayTimeText));
    keptPictures.copy_label(Tr(KeptPicturesText));
    leaveHint.copy_label(Tr(LeaveText));
    gestureHint.copy_label(Tr(GestureText));
    // Entries are replaced in place, so their indexes still match the values and the pick
    // survives. Before Show() there are none.
    if (!playTimeValues.empty()) {
        const int picked = playTime.value();
        for (size_t i = 0; i < playTimeValues.size(); ++i) playTime.replace(static_cast<int>(i), PlayTimeLabel(playTimeValues[i]).c_str());
        playTime.value(picked);
    }
    if (!keptPictureValues.empty()) {
        const int picked = keptPictures.value();
        for (size_t i = 0; i < keptPictureValues.size(); ++i)
            keptPictures.replace(static_cast<int>(i), KeptPicturesLabel(keptPictureValues[i]).c_str());
        keptPictures.value(picked);
    }
    MarkLocked(childLock, locked.childLock);
    MarkLocked(playTime, locked.playMinutes);
    MarkLocked(keptPictures, locked.keptPictures);
    redraw();
}

void ParentsSection::Take(LaunchOptions& options) const
{
    if (!locked.childLock) options.childLock = childLock.value() ? 1 : 0;
    // value() is -1 when nothing is picked, which must not become an index. In a part left closed,
    // the hidden lists still hold what Show() selected.
    if (!locked.playMinutes && playTime.value() >= 0)
        options.playMinutes = playTimeValues[static_cast<size_t>(playTime.value())];
    if (!locked.keptPictures && keptPictures.value() >= 0)
        options.keptPictures = keptPictureValues[static_cast<size_t>(keptPictures.value())];
}

void ParentsSection::Open(bool open)
{
    opened = open;
    for (Fl_Widget* widget : { static_cast<Fl_Widget*>(&childLock), static_cast<Fl_Widget*>(&playTime),
                               static_cast<Fl_Widget*>(&keptPictures) }) {
        if (open) widget->show(); else widget->hide();
    }
    if (open) {
        gestureHint.hide();
        gestureBar.hide();
    } else {
        gestureHint.show();
        gestureBar.show();
    }
    // Opening the part does not free a locked value: it is visible but inactive.
    if (locked.childLock) childLock.deactivate(); else childLock.activate();
    if (locked.playMinutes) playTime.deactivate(); else playTime.activate();
    if (locked.keptPictures) keptPictures.deactivate(); else keptPictures.activate();
    redraw();
}

void ParentsSection::PollGesture(void* data)
{
    auto* section = static_cast<ParentsSection*>(data);
    // A single look without the chord starts the count again, even after 29 good ones.
    section->heldPolls = ChordHeld() ? section->heldPolls + 1 : 0;
    section->gestureBar.value(static_cast<float>(section->heldPolls));
    if (section->heldPolls >= HoldPolls) {
        section->Open(true);
        // Returning without renewing the timeout ends the polling.
        return;
    }
    Fl::repeat_timeout(PollSeconds, PollGesture, data);
}

// A frame with the title set into its top edge, as the dialog's other group.
void ParentsSection::draw()
{
    DrawTitledFrame(*this);
    draw_children();
}
