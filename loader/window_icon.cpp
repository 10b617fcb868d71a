#include "loader/window_icon.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int Channels = 4;

struct Colour {
    double r, g, b;
};

constexpr Colour BadgeCentre{255, 226, 90};
constexpr Colour BadgeEdge{255, 150, 40};
constexpr Colour Rim{150, 60, 30};
constexpr Colour Letter{255, 255, 255};
constexpr Colour LetterShadow{170, 70, 20};

// How much of a pixel lies inside a shape edge at signed distance `d` (negative inside).
double Coverage(double d) { return std::clamp(0.5 - d, 0.0, 1.0); }

double SegmentDistance(double px, double py, double ax, double ay, double bx, double by)
{
    double vx = bx - ax, vy = by - ay;
    double t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
    return std::hypot(px - ax - t * vx, py - ay - t * vy);
}

// Distance to the "Z": top bar, diagonal, bottom bar, in units of the badge radius.
double LetterDistance(double x, double y)
{
    constexpr double Half = 0.42;
    return std::min({SegmentDistance(x, y, -Half, -Half, Half, -Half),
                     SegmentDistance(x, y, Half, -Half, -Half, Half),
                     SegmentDistance(x, y, -Half, Half, Half, Half)});
}

struct Pixel {
    Colour colour{0, 0, 0};
    double alpha = 0;

    // Paints `c` over this pixel with the given coverage (straight, not premultiplied, alpha).
    void Over(Colour c, double cover)
    {
        double below = alpha * (1 - cover);
        alpha = cover + below;
        if (alpha <= 0) return;
        colour = {(c.r * cover + colour.r * below) / alpha, (c.g * cover + colour.g * below) / alpha,
                  (c.b * cover + colour.b * below) / alpha};
    }
};

} // namespace

std::unique_ptr<Fl_RGB_Image> MakeWindowIcon(int size)
{
    auto* pixels = new unsigned char[size_t(size) * size * Channels];

    double radius = size / 2.0;
    double pixelInBadge = 1.0 / radius;
    double stroke = 0.13;
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) {
            double x = (col + 0.5 - radius) / radius, y = (row + 0.5 - radius) / radius;
            double fromCentre = std::hypot(x, y);
            Pixel p;
            p.Over(Rim, Coverage((fromCentre - 1) / pixelInBadge));
            Colour badge{BadgeCentre.r + (BadgeEdge.r - BadgeCentre.r) * fromCentre,
                         BadgeCentre.g + (BadgeEdge.g - BadgeCentre.g) * fromCentre,
                         BadgeCentre.b + (BadgeEdge.b - BadgeCentre.b) * fromCentre};
            p.Over(badge, Coverage((fromCentre - 0.88) / pixelInBadge));
            p.Over(LetterShadow, Coverage((LetterDistance(x - 0.05, y - 0.06) - stroke) / pixelInBadge));
            p.Over(Letter, Coverage((LetterDistance(x, y) - stroke) / pixelInBadge));

            unsigned char* out = &pixels[(size_t(row) * size + col) * Channels];
            out[0] = static_cast<unsigned char>(std::lround(p.colour.r));
            out[1] = static_cast<unsigned char>(std::lround(p.colour.g));
            out[2] = static_cast<unsigned char>(std::lround(p.colour.b));
            out[3] = static_cast<unsigned char>(std::lround(p.alpha * 255));
        }
    }
    auto image = std::make_unique<Fl_RGB_Image>(pixels, size, size, Channels);
    image->alloc_array = 1; // the image frees the pixels
    return image;
}
