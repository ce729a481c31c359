#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace glimmerpot
{

/// A picture in memory: red, green, blue and straight alpha, a byte each, top row first.
struct Pixels
{
    static constexpr int CHANNELS = 4;

    Pixels() = default;

    /// A picture of transparent black.
    Pixels(int columns, int rows)
        : width(columns), height(rows), bytes(static_cast<std::size_t>(columns) * rows * CHANNELS)
    {
    }

    std::uint8_t* At(int x, int y) { return bytes.data() + Offset(x, y); }
    const std::uint8_t* At(int x, int y) const { return bytes.data() + Offset(x, y); }
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * CHANNELS; }

    void MakeOpaque()
    {
        for (std::size_t alpha = 3; alpha < bytes.size(); alpha += CHANNELS)
            bytes[alpha] = 255;
    }

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

} // namespace glimmerpot
