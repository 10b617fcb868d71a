#include "loader/launcher_dialog.h"

#include <FL/Fl.H>
#include <FL/Fl_Check_Button.H>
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
constexpr DialogRect ParentsRect{7, 124, 190, 66};
constexpr int ParentsRowHeight = 12;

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
        fl_font(labelfont(), labelsize());
        int lineY = y() + fl_height() / 2;
        draw_box(FL_ENGRAVED_FRAME, x(), lineY, w(), h() - (lineY - y()), color());
        int gap = static_cast<int>(fl_width(" "));
        int labelWidth = static_cast<int>(fl_width(label())) + 2 * gap;
        int labelX = x() + fl_height() / 2;
        fl_color(color());
        fl_rectf(labelX, y(), labelWidth, fl_height());
        fl_color(labelcolor());
        fl_draw(label(), labelX + gap, y() + fl_height() - fl_descent());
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
    DefaultButton start{0, 0, 0, 0, "START!"};
    GroupBox options{"Options"};
    Fl_Check_Button music{0, 0, 0, 0, "Music"};
    Fl_Check_Button quality{0, 0, 0, 0, "High quality graphics"};
    GroupEnd optionsEnd{options};
    ParentsSection parents;
};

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
    d.window.size(px.X(DialogSize.w), px.Y(DialogSize.h));
    px.Place(d.title, TitleRect);
    px.Place(d.start, StartRect);
    px.Place(d.options, OptionsRect);
    px.Place(d.music, MusicRect);
    px.Place(d.quality, QualityRect);
    d.parents.Place({px.X(ParentsRect.x), px.Y(ParentsRect.y), px.X(ParentsRect.x + ParentsRect.w) - px.X(ParentsRect.x),
                     px.Y(ParentsRect.y + ParentsRect.h) - px.Y(ParentsRect.y), px.Y(ParentsRowHeight)});
    d.start.labelfont(FL_HELVETICA_BOLD);
    d.start.labelcolor(FL_WHITE);
    d.start.color(fl_rgb_color(StartColour[0], StartColour[1], StartColour[2]));
    d.start.labelsize(FL_NORMAL_SIZE * StartLabelSizePercent / 100);
    d.window.position((Fl::w() - d.window.w()) / 2, (Fl::h() - d.window.h()) / 2);
}

} // namespace

bool ShowLaunchDialog(LaunchOptions& options)
{
    Fl::scheme("gtk+");
    Fl::background(Background[0], Background[1], Background[2]);
    fl_open_display();

    Dialog d;
    d.options.end();
    d.window.end();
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
    d.parents.Take(options);
    return true;
}
