#pragma once

#include "tools/bake/Support.hpp"

#include <cstdint>

namespace glimmerpot::bake
{
/// A picture with straight alpha; rows run from the top.
class Bitmap
{
public:
    struct Pixel
    {
        std::uint8_t red = 0;
        std::uint8_t green = 0;
        std::uint8_t blue = 0;
        std::uint8_t alpha = 0;
    };

    Bitmap(int width, int height);

    /// The private chunk that lists where each band of rows starts in the compressed stream (after the band
    /// height, each a big-endian 32-bit number). A band starts afresh, so that the bands can be decoded at once.
    static constexpr std::string_view BANDS_CHUNK = "rwBN";

    static Bitmap Load(const Path& png);
    /// Writes an ordinary PNG, whose rows are compressed in bands that `BANDS_CHUNK` lists.
    void Save(const Path& png) const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Pixel& At(int x, int y) { return m_pixels[static_cast<std::size_t>(y * m_width + x)]; }
    const Pixel& At(int x, int y) const { return m_pixels[static_cast<std::size_t>(y * m_width + x)]; }

    /// Gives clear pixels the colour of their neighbours, so that filtering draws no dark fringe.
    void Bleed();

    /// A copy of half the size each way (at least one pixel), each pixel the mean of the four it covers, weighted
    /// by their alpha as the device would blend them. Only clear pixels keep the plain mean of their colours.
    Bitmap Halved() const;

    /// Copies `source` to (`left`, `top`) and repeats its outermost pixels `padding` times around it.
    void Paste(const Bitmap& source, int left, int top, int padding);

private:
    int m_width;
    int m_height;
    std::vector<Pixel> m_pixels;
};
} // namespace glimmerpot::bake
