// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/kit/sparks.h"

#include <cmath>
#include <cstdlib>

#include "graphics/display.h"
#include "graphics/shapes.h"

namespace {

// Moves and draws short-lived points from a pool that Init sizes and that does not grow
// afterwards. The size of a particle doubles as its in-use mark: spawning looks for a size of 0 or
// less, and Tick sets it back to 0 once the point is off the screen. Burst and Bursts only pick
// random directions and speeds and end in Spawn.
constexpr float ScreenRight = Display::Width - 1;
constexpr float ScreenBottom = Display::Height - 1;
constexpr int HalfTurnDegrees = 180;
constexpr double RadiansPerDegree = 0.017453292519444445;
constexpr float HundredthOfASpeed = 0.01f;

} // namespace

void Sparks::Init(int newCount)
{
    particles.assign(static_cast<size_t>(newCount > 0 ? newCount : 0), Particle {});
    count = static_cast<int>(particles.size());
    gravity = DefaultGravity;
}

void Sparks::Free()
{
    particles.clear();
    count = -1;
}

void Sparks::Clear()
{
    for (Particle& particle : particles) particle = Particle {};
}

void Sparks::Spawn(float x, float y, float vx, float vy, float weight, int size)
{
    // With no free particle left, the loop runs out and the new spark is dropped.
    for (Particle& particle : particles) {
        if (particle.size > 0) continue;
        // The size must fit an int8_t and stay above 0, which would mean free: 0 becomes 1 and 300
        // becomes 127.
        particle = Particle { x, y, vx, vy, weight, static_cast<int8_t>(size < 1 ? 1 : (size > 127 ? 127 : size)) };
        return;
    }
}

void Sparks::Burst(float x, float y, float speed, float weight, int size)
{
    // The sine is zero or negative over this half turn and y grows downwards, so 270 degrees gives
    // vy = -speed, straight up.
    const double angle = (std::rand() % HalfTurnDegrees + HalfTurnDegrees) * RadiansPerDegree;
    Spawn(x, y, static_cast<float>(std::cos(angle) * speed), static_cast<float>(std::sin(angle) * speed), weight, size);
}

void Sparks::Bursts(int count, float x, float y, float minSpeed, int spreadHundredths, float weight, int size)
{
    // Keeps the modulo below from dividing by zero. With minSpeed 2 and a spread of 50, speeds run
    // from 2.00 to 2.49.
    const int spread = spreadHundredths > 0 ? spreadHundredths : 1;
    for (int i = 0; i < count; ++i) {
        const float speed = minSpeed + static_cast<float>(std::rand() % spread) * HundredthOfASpeed;
        Burst(x, y, speed, weight, size);
    }
}

void Sparks::Tick()
{
    for (Particle& particle : particles) {
        if (particle.size <= 0) continue;
        particle.x += particle.vx;
        particle.y += particle.vy;
        // The pull is added after the move, so it shows from the next tick on.
        particle.vy += particle.weight * gravity;
        if (particle.x < 0 || particle.x > ScreenRight || particle.y < 0 || particle.y > ScreenBottom) particle.size = 0;
    }
}

void Sparks::Draw(int dx, int dy) const
{
    PointPlotter plotter;
    const uint16_t white = display.PackColor(255, 255, 255);
    auto plot = [&](int x, int y) {
        // A two-by-two block in the last column or row reaches one pixel past the screen.
        if (x < Display::Width && y < Display::Height) plotter.Plot(x, y, white);
    };
    for (const Particle& particle : particles) {
        if (particle.size != 1 && particle.size != 2) continue;
        const int x = dx + static_cast<int>(particle.x);
        const int y = dy + static_cast<int>(particle.y);
        plot(x, y);
        if (particle.size != 2) continue;
        plot(x + 1, y);
        plot(x, y + 1);
        plot(x + 1, y + 1);
    }
}
