// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "loader/launcher_dialog.h"

#include <FL/Fl.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Button.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>
#include <cmath>

#include "loader/parents_section.h"
#include "loader/title_picture.h"
#include "loader/titled_frame.h"
#include "loader/translations.h"
#include "loader/window_icon.h"

namespace {

constexpr const char* Caption = "Lortask";

// The layout in dialog units: a quarter of the font's average character width across, an
// eighth of its height down.
struct DialogRect {
    int x, y, w, h;
};
constexpr DialogRect DialogSize{0, 0, 204, 196};
constexpr DialogRect TitleRect{8, 7, 187, 62};
constexpr DialogRect StartRect{7, 80, 70, 39};
constexpr DialogRect OptionsRect{83, 76, 114, 43};
constexpr DialogRect MusicRect{89, 89, 41, 8};
constexpr DialogRect QualityRect{89, 102, 91, 8};
// The language row, only when the data offers languages: the dialog grows by it, and the
// parents' part moves down by it.
constexpr int LanguageRowHeight = 18;
constexpr DialogRect LanguageRect{83, 125, 114, 12};
constexpr DialogRect ParentsRect{7, 124, 190, 66};
constexpr int ParentsRowHeight = 12;

// The words of the dialog, as the catalogues know them.
constexpr const char* StartText = TR_NOOP("START!");
constexpr const char* OptionsText = TR_NOOP("Options");
constexpr const char* MusicText = TR_NOOP("Music");
constexpr const char* QualityText = TR_NOOP("High quality graphics");
constexpr const char* LanguageText = TR_NOOP("Language");
constexpr const char* AutomaticText = TR_NOOP("Automatic");

// The layout was made for a small system font whose average character is 6 x 13 pixels. It is
// scaled by one factor for both directions, so the dialog keeps its shape with a larger font.
constexpr double DesignCharWidth = 6;
constexpr double DesignCharHeight = 13;
constexpr int StartLabelSizePercent = 150;
constexpr unsigned char StartColour[] = {56, 168, 72};
constexpr unsigned char Background[] = {244, 241, 230};

double LayoutScale()
{
    fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
    const char* sample = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    double averageWidth = fl_width(sample) / 52;
    double height = fl_height();
    return std::max(averageWidth / DesignCharWidth, height / DesignCharHeight);
}

struct Pixels {
    double scale;
    int X(int units) const { return int(std::lround(units * DesignCharWidth / 4 * scale)); }
    int Y(int units) const { return int(std::lround(units * DesignCharHeight / 8 * scale)); }
    // Both edges are rounded, so neighbouring controls line up exactly.
    void Place(Fl_Widget& widget, DialogRect r) const
    {
        widget.resize(X(r.x), Y(r.y), X(r.x + r.w) - X(r.x), Y(r.y + r.h) - Y(r.y));
    }
};

bool IsReturnKey()
{
    return Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter;
}

// The dialog's default button: Return on either keyboard presses it, wherever the focus is.
class DefaultButton : public Fl_Button {
public:
    using Fl_Button::Fl_Button;

    int handle(int event) override
    {
        if (event != FL_SHORTCUT || !IsReturnKey() || !active_r()) return Fl_Button::handle(event);
        do_callback();
        return 1;
    }
};

// A framed group with its caption set into the top edge of the frame.
class GroupBox : public Fl_Group {
public:
    GroupBox(const char* label) : Fl_Group(0, 0, 0, 0, label) { labeltype(FL_NO_LABEL); }

    // A group would take Return to move to its next box; here Return belongs to the default button.
    int handle(int event) override
    {
        if (event == FL_SHORTCUT && IsReturnKey()) return 0;
        return Fl_Group::handle(event);
    }

protected:
    void draw() override
    {
        DrawTitledFrame(*this);
        draw_children();
    }
};

// Closes a group as it is made, so that the widgets after it go into the window.
struct GroupEnd {
    explicit GroupEnd(Fl_Group& group) { group.end(); }
};

// The window and the group take the widgets made after them as their children, in this order.
struct Dialog {
    bool started = false;
    Fl_Double_Window window{0, 0, Caption};
    TitlePicture title{0, 0, 0, 0};
    DefaultButton start{0, 0, 0, 0};
    GroupBox options{""};
    Fl_Check_Button music{0, 0, 0, 0};
    Fl_Check_Button quality{0, 0, 0, 0};
    GroupEnd optionsEnd{options};
    // The language row lies below the options' frame: it belongs to the window itself.
    Fl_Choice language{0, 0, 0, 0};
    ParentsSection parents;
    // The codes of the list's entries; "" for "Automatic".
    std::vector<std::string> codes;
    const std::vector<Language>* languages = nullptr;
};

// The language the dialog speaks while `chosen` is picked: as the game will pick it.
std::string SpokenLanguage(const Dialog& d, const std::string& chosen)
{
    if (d.languages->empty()) return chosen.empty() ? DesktopLocale() : chosen;
    return PickLanguage(*d.languages, chosen, DesktopLocale());
}

void Label(Dialog& d)
{
    d.start.copy_label(Tr(StartText));
    d.options.copy_label(Tr(OptionsText));
    d.music.copy_label(Tr(MusicText));
    d.quality.copy_label(Tr(QualityText));
    d.language.copy_label(Tr(LanguageText));
    if (d.language.size() > 0) d.language.replace(0, Tr(AutomaticText));
    d.parents.Label();
    d.window.redraw();
}

void OnLanguage(Fl_Widget*, void* data)
{
    auto* d = static_cast<Dialog*>(data);
    const int picked = d->language.value();
    UseLanguage(SpokenLanguage(*d, picked >= 0 ? d->codes[static_cast<size_t>(picked)] : std::string()));
    Label(*d);
}

// A menu entry shows its text as written: "/" and "&" mean something else to the menu.
std::string MenuText(const std::string& text)
{
    std::string shown;
    for (char c : text) {
        if (c == '/') shown += ' ';
        else if (c == '&') shown += "&&";
        else shown += c;
    }
    return shown;
}

void FillLanguages(Dialog& d, const std::string& chosen)
{
    d.codes.push_back("");
    d.language.add(Tr(AutomaticText));
    int picked = 0;
    for (const Language& language : *d.languages) {
        if (language.code == chosen) picked = static_cast<int>(d.codes.size());
        d.codes.push_back(language.code);
        d.language.add(MenuText(language.name).c_str());
    }
    d.language.value(picked);
    d.language.callback(OnLanguage, &d);
}

void OnStart(Fl_Widget*, void* data)
{
    auto* dialog = static_cast<Dialog*>(data);
    dialog->started = true;
    dialog->window.hide();
}

// Esc and the close box both end up here.
void OnCancel(Fl_Widget*, void* data)
{
    static_cast<Dialog*>(data)->window.hide();
}

void Lay(Dialog& d)
{
    Pixels px{LayoutScale()};
    const bool languageRow = !d.languages->empty();
    const int below = languageRow ? LanguageRowHeight : 0;
    d.window.size(px.X(DialogSize.w), px.Y(DialogSize.h + below));
    px.Place(d.language, LanguageRect);
    if (!languageRow) d.language.hide();
    px.Place(d.title, TitleRect);
    px.Place(d.start, StartRect);
    px.Place(d.options, OptionsRect);
    px.Place(d.music, MusicRect);
    px.Place(d.quality, QualityRect);
    const DialogRect parents{ParentsRect.x, ParentsRect.y + below, ParentsRect.w, ParentsRect.h};
    d.parents.Place({px.X(parents.x), px.Y(parents.y), px.X(parents.x + parents.w) - px.X(parents.x),
                     px.Y(parents.y + parents.h) - px.Y(parents.y), px.Y(ParentsRowHeight)});
    d.start.labelfont(FL_HELVETICA_BOLD);
    d.start.labelcolor(FL_WHITE);
    d.start.color(fl_rgb_color(StartColour[0], StartColour[1], StartColour[2]));
    d.start.labelsize(FL_NORMAL_SIZE * StartLabelSizePercent / 100);
    d.window.position((Fl::w() - d.window.w()) / 2, (Fl::h() - d.window.h()) / 2);
}

} // namespace

bool ShowLaunchDialog(LaunchOptions& options, const std::vector<Language>& languages)
{
    Fl::scheme("gtk+");
    Fl::background(Background[0], Background[1], Background[2]);
    fl_open_display();

    Dialog d;
    d.window.end();
    d.languages = &languages;
    UseLanguage(SpokenLanguage(d, options.language));
    if (!languages.empty()) FillLanguages(d, options.language);
    Label(d);
    Lay(d);

    std::vector<std::unique_ptr<Fl_RGB_Image>> made = MakeWindowIcons();
    std::vector<const Fl_RGB_Image*> icons;
    for (const auto& icon : made) icons.push_back(icon.get());
    d.window.icons(icons.data(), int(icons.size()));

    d.music.value(options.musicEnabled != 0);
    d.quality.value(options.highQualityEnabled != 0);
    if (options.locked.musicEnabled) d.music.deactivate();
    if (options.locked.highQualityEnabled) d.quality.deactivate();
    d.parents.Show(options);
    d.start.callback(OnStart, &d);
    d.window.callback(OnCancel, &d);
    d.window.xclass("zandoriel-loader");
    d.window.set_modal();
    d.window.show();
    d.start.take_focus();
    Fl::run();

    if (!d.started) return false;
    if (!options.locked.musicEnabled) options.musicEnabled = d.music.value() ? 1 : 0;
    if (!options.locked.highQualityEnabled) options.highQualityEnabled = d.quality.value() ? 1 : 0;
    if (!languages.empty() && d.language.value() >= 0) options.language = d.codes[static_cast<size_t>(d.language.value())];
    d.parents.Take(options);
    return true;
}
