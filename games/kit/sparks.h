// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Small white sparks that fly and fall, for the minigames' bursts. A fixed pool of particles:
// Spawn takes the first free one, and a particle that leaves the screen is free again.
class Sparks {
public:
    static constexpr float DefaultGravity = 0.1f;

    struct Particle {
        float x = 0, y = 0, vx = 0, vy = 0, weight = 0;
        // 0 or less: free; 1: one pixel; 2: a two-by-two block.
        int8_t size = 0;
    };

    ~Sparks() { Free(); }

    void Init(int count);
    void Free();
    // Every particle free.
    void Clear();
    void Spawn(float x, float y, float vx, float vy, float weight, int size);
    // One particle from (x, y) upward or sideways (180 to 359 degrees) at `speed`.
    void Burst(float x, float y, float speed, float weight, int size);
    // `count` bursts from (x, y), each at a speed of its own: `minSpeed` and a random number of
    // hundredths below `spreadHundredths` (1 or more).
    void Bursts(int count, float x, float y, float minSpeed, int spreadHundredths, float weight, int size);
    void Tick();
    // Onto the display's draw target, moved by (dx, dy).
    void Draw(int dx, int dy) const;

    int Count() const { return count; }
    const Particle& At(int index) const { return particles[static_cast<size_t>(index)]; }

private:
    std::vector<Particle> particles;
    int count = -1;
    float gravity = DefaultGravity;
};
