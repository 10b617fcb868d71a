#include "graphics/blend_table.h"

#include <algorithm>
#include <array>

namespace blend {

namespace {

constexpr int MaxChannel = Levels - 1;
constexpr int ChannelToByte = 8;

struct Table {
    std::array<uint8_t, Levels * Levels * Levels> entries {};

    Table()
    {
        for (int d = 0; d < Levels; ++d) {
            for (int s = 0; s < Levels; ++s) {
                for (int a = 0; a < Levels; ++a) {
                    int sum = d * (Levels - a) / Levels + s;
                    entries[Index(d, s, a)] = static_cast<uint8_t>(std::min(sum, MaxChannel) * ChannelToByte);
                }
            }
        }
    }

    static int Index(int d, int s, int a) { return (d * Levels + s) * Levels + a; }
};

const Table table;

} // namespace

uint8_t Value(int d, int s, int a)
{
    return table.entries[Table::Index(d & MaxChannel, s & MaxChannel, a & MaxChannel)];
}

} // namespace blend
