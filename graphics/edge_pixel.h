#pragma once

#include <cstdint>

// One partly transparent pixel of a 32-bit picture: the surface holds the key colour there,
// and high-quality drawing blends this colour (premultiplied by its alpha, 5 bits a channel)
// over what lies below.
struct EdgePixel {
    uint16_t x = 0;
    uint16_t y = 0;
    uint8_t alpha = 0;
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
};
