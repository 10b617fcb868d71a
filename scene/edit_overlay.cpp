// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/edit_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "graphics/display.h"
#include "graphics/rect.h"
#include "scene/active_area.h"
#include "scene/active_screen.h"
#include "scene/bmp_sprite.h"
#include "scene/overlay_font.h"
#include "shell/input.h"

namespace {

// Draws a scene's areas, sprites and status bar straight into the display's target.
// DrawSceneOverlay makes one Palette and one Canvas per call, then hands each area to DrawArea and
// each sprite to DrawSprite in the screen's object order, so later objects cover earlier ones. All
// drawing goes through Canvas, which holds the clip limits. Hit tests read the shared mouseState,
// both for the thick outline and for the names in the bar.
constexpr int LabelPadding = 2;
constexpr int CornerRadius = 1;

// The initialisers call display.PackColor whenever a Palette is built, so the colours are packed
// afresh for each overlay drawn and not once at program start.
struct Palette {
    uint16_t bound = display.PackColor(255, 220, 0);
    uint16_t unbound = display.PackColor(255, 64, 64);
    uint16_t silent = display.PackColor(176, 176, 176);
    uint16_t sprite = display.PackColor(0, 224, 255);
    uint16_t text = display.PackColor(255, 255, 255);
    uint16_t shade = display.PackColor(0, 0, 0);
};

// Draws into the display's target, inside its clip rectangle.
class Canvas {
public:
    Canvas(Surface& target, uint16_t shade) : target(target), shade(shade)
    {
        // A private copy of the clip, cut down to the surface. Plot and Fill rely on it to stay
        // inside the pixel rows; right and bottom are exclusive.
        clip = display.clip;
        clip.left = std::max(clip.left, 0);
        clip.top = std::max(clip.top, 0);
        clip.right = std::min(clip.right, target.Width());
        clip.bottom = std::min(clip.bottom, target.Height());
    }

    // Takes long long so that callers can step past the int range around a corner; the casts are
    // reached only once the point is known to be inside the clip.
    void Plot(long long x, long long y, uint16_t color)
    {
        if (x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom) return;
        target.At(static_cast<int>(x), static_cast<int>(y)) = color;
    }

    void Fill(int left, int top, int right, int bottom, uint16_t color)
    {
        left = std::max(left, clip.left);
        top = std::max(top, clip.top);
        right = std::min(right, clip.right);
        bottom = std::min(bottom, clip.bottom);
        // An empty height just skips the loop, but a reversed left and right would give std::fill
        // an invalid range.
        if (left >= right) return;
        for (int y = top; y < bottom; ++y) std::fill(target.Row(y) + left, target.Row(y) + right, color);
    }

    // A segment between any two int points: it is cut to the clip rectangle first, so that
    // corners far outside the screen cost nothing.
    void Line(double ax, double ay, double bx, double by, uint16_t color)
    {
        // Besides saving steps, the cut keeps the integer arithmetic below within the size of the
        // surface.
        if (!ClipSegment(ax, ay, bx, by)) return;
        int x = static_cast<int>(std::lround(ax)), y = static_cast<int>(std::lround(ay));
        const int endX = static_cast<int>(std::lround(bx)), endY = static_cast<int>(std::lround(by));
        const int dx = std::abs(endX - x), dy = -std::abs(endY - y);
        const int stepX = x < endX ? 1 : -1, stepY = y < endY ? 1 : -1;
        // Bresenham with dy held negative. From 0,0 to 3,1 the error starts at 2 and the pixels
        // are 0,0, 1,0, 2,1 and 3,1.
        int error = dx + dy;
        for (;;) {
            Plot(x, y, color);
            if (x == endX && y == endY) return;
            // Taken once before either step, so both tests judge the same error and a diagonal
            // move can change x and y together.
            int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                x += stepX;
            }
            if (twice <= dx) {
                error += dx;
                y += stepY;
            }
        }
    }

    // All four edges are inclusive here, so a rectangle with exclusive right and bottom must be
    // reduced by one first.
    void Frame(double left, double top, double right, double bottom, uint16_t color)
    {
        Line(left, top, right, top, color);
        Line(right, top, right, bottom, color);
        Line(right, bottom, left, bottom, color);
        Line(left, bottom, left, top, color);
    }

    void Text(int x, int y, const std::string& text, uint16_t color)
    {
        overlay_font::DrawText(target, clip, x, y, text, color);
    }

    // Lines of text on a dark box centred on x, y, kept on the screen.
    void Label(long long x, long long y, const std::vector<std::string>& lines, uint16_t color)
    {
        int width = 0;
        for (const std::string& line : lines) width = std::max(width, overlay_font::TextWidth(line));
        width += 2 * LabelPadding;
        // Padding is added once, for the top: the two spare rows in LineHeight already leave a gap
        // under the last line. Two lines give 2 * 9 + 2 = 20.
        const int height = static_cast<int>(lines.size()) * overlay_font::LineHeight + LabelPadding;
        // The inner max keeps the upper bound from dropping below 0, which std::clamp does not
        // allow; a label wider than the screen then starts at the left edge and is clipped on the
        // right. With width 100 and x 30, the left edge moves from -20 to 0.
        const int left = static_cast<int>(std::clamp<long long>(x - width / 2, 0, std::max(0, Display::Width - width)));
        const int top = static_cast<int>(std::clamp<long long>(y - height / 2, 0, std::max(0, Display::Height - height)));
        Fill(left, top, left + width, top + height, shade);
        int lineTop = top + LabelPadding;
        for (const std::string& line : lines) {
            Text(left + LabelPadding, lineTop, line, color);
            lineTop += overlay_font::LineHeight;
        }
    }

private:
    // Liang-Barsky against the clip rectangle's pixels.
    bool ClipSegment(double& ax, double& ay, double& bx, double& by) const
    {
        const double dx = bx - ax, dy = by - ay;
        // The visible part of the segment as fractions of its length. With clip columns 0 to 99, a
        // level line from x -50 to 50 enters at 0.5, which is x 0, and leaves at 1.
        double enter = 0.0, leave = 1.0;
        const double p[4] = { -dx, dx, -dy, dy };
        const double q[4] = { ax - clip.left, (clip.right - 1) - ax, ay - clip.top, (clip.bottom - 1) - ay };
        for (int i = 0; i < 4; ++i) {
            // Parallel to this edge: the segment is either wholly outside it or not limited by it,
            // and dividing by zero is avoided. A single point takes this path for all four edges.
            if (p[i] == 0.0) {
                if (q[i] < 0.0) return false;
                continue;
            }
            const double t = q[i] / p[i];
            if (p[i] < 0.0) enter = std::max(enter, t);
            else leave = std::min(leave, t);
        }
        if (enter > leave) return false;
        // The new start waits in locals because the new end is still worked out from the old ax
        // and ay.
        const double startX = ax + enter * dx, startY = ay + enter * dy;
        bx = ax + leave * dx;
        by = ay + leave * dy;
        ax = startX;
        ay = startY;
        return true;
    }

    Surface& target;
    uint16_t shade;
    Rect clip;
};

uint16_t HandlerColor(const SceneObject& object, const Palette& palette)
{
    if (object.Proc()) return palette.bound;
    return object.ProcName().empty() ? palette.silent : palette.unbound;
}

// The result holds at least the name line, which lets callers append to front() without a check.
std::vector<std::string> LabelLines(const SceneObject& object)
{
    std::vector<std::string> lines { object.Name() };
    if (object.ProcName().empty()) return lines;
    std::string handler = object.Proc() ? object.ProcName() : "NO HANDLER " + object.ProcName();
    if (!object.Param().empty()) handler += ": " + object.Param();
    lines.push_back(handler);
    return lines;
}

void DrawArea(Canvas& canvas, const ActiveArea& area, const Palette& palette, bool underMouse)
{
    const uint16_t color = HandlerColor(area, palette);
    const std::vector<ActiveArea::Point>& points = area.Points();
    for (size_t i = 0; i < points.size(); ++i) {
        const ActiveArea::Point& from = points[i];
        // The modulo joins the last corner back to the first; with no points the loop body never
        // runs, so there is no division by zero.
        const ActiveArea::Point& to = points[(i + 1) % points.size()];
        canvas.Line(from.x, from.y, to.x, to.y, color);
        // A second outline one pixel right and down makes the thick line. The sum is done in
        // double, so it cannot overflow an int.
        if (underMouse) canvas.Line(from.x + 1.0, from.y + 1.0, to.x + 1.0, to.y + 1.0, color);
    }
    for (const ActiveArea::Point& corner : points) {
        for (int dy = -CornerRadius; dy <= CornerRadius; ++dy) {
            for (int dx = -CornerRadius; dx <= CornerRadius; ++dx) {
                canvas.Plot(static_cast<long long>(corner.x) + dx, static_cast<long long>(corner.y) + dy, color);
            }
        }
    }
    std::vector<std::string> lines = LabelLines(area);
    if (points.empty()) lines.front() += " (NO POINTS)";
    canvas.Label(area.CentreX(), area.CentreY(), lines, underMouse ? palette.text : color);
}

void DrawSprite(Canvas& canvas, const BmpSprite& sprite, const Palette& palette)
{
    Rect frame;
    std::vector<std::string> lines = LabelLines(sprite);
    if (sprite.FrameRect(frame)) {
        // The frame's right and bottom are exclusive while Line paints both end points: a frame
        // from 10 to 20 is outlined at columns 10 and 19.
        canvas.Frame(frame.left, frame.top, frame.right - 1.0, frame.bottom - 1.0, palette.sprite);
    } else {
        lines.front() += " (NO FRAME)";
    }
    // Must be complete before the label is placed, since half this line's width is added to the
    // sprite's X to undo Label's centring. If it is the widest line, its text starts exactly at X;
    // a longer handler line shifts the box left.
    lines.front() += " [" + sprite.AnimName() + "]";
    // Above the sprite's top-left corner, where it hides the least of the frame.
    canvas.Label(static_cast<long long>(sprite.X()) + overlay_font::TextWidth(lines.front()) / 2,
                 static_cast<long long>(sprite.Y()) - overlay_font::LineHeight, lines, palette.sprite);
}

bool UnderMouse(const SceneObject& object)
{
    if (const auto* area = dynamic_cast<const ActiveArea*>(&object)) {
        return area->Contains(mouseState.x, mouseState.y);
    }
    Rect frame;
    if (const auto* sprite = dynamic_cast<const BmpSprite*>(&object)) {
        // FrameRect has to succeed before the frame is read. The far edges are exclusive, matching
        // the outline drawn, unlike PointInRect.
        return sprite->FrameRect(frame) && frame.left <= mouseState.x && mouseState.x < frame.right
               && frame.top <= mouseState.y && mouseState.y < frame.bottom;
    }
    return false;
}

void DrawStatusBar(Canvas& canvas, const ActiveScreen& screen, const Palette& palette)
{
    std::string status = "SCENE " + screen.Name() + "  X " + std::to_string(mouseState.x) + " Y "
                         + std::to_string(mouseState.y);
    std::string under;
    for (int i = 0; i < screen.ObjectCount(); ++i) {
        const SceneObject& object = *screen.Object(i);
        if (UnderMouse(object)) under += (under.empty() ? "" : ", ") + object.Name();
    }
    if (!under.empty()) status += "  UNDER " + under;
    const int height = overlay_font::LineHeight + LabelPadding;
    const int top = Display::Height - height;
    canvas.Fill(0, top, Display::Width, Display::Height, palette.shade);
    canvas.Text(LabelPadding, top + LabelPadding, status, palette.text);
}

} // namespace

void DrawSceneOverlay(const ActiveScreen& screen)
{
    // Canvas keeps a reference to the surface, so there must be one before it is built.
    if (!display.target) return;
    const Palette palette;
    Canvas canvas(*display.target, palette.shade);
    for (int i = 0; i < screen.ObjectCount(); ++i) {
        const SceneObject& object = *screen.Object(i);
        if (const auto* area = dynamic_cast<const ActiveArea*>(&object)) {
            DrawArea(canvas, *area, palette, UnderMouse(object));
        } else if (const auto* sprite = dynamic_cast<const BmpSprite*>(&object)) {
            DrawSprite(canvas, *sprite, palette);
        }
    }
    // Drawn last so that no outline or label covers the bar.
    DrawStatusBar(canvas, screen, palette);
}
