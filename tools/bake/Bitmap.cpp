#include "tools/bake/Bitmap.hpp"

#include "tools/bake/ArtError.hpp"

#include <algorithm>
#include <array>
#include <png.h>

namespace glimmerpot::bake
{
namespace
{
constexpr int BLEED_DISTANCE = 6;
constexpr std::array<std::array<int, 2>, 4> NEIGHBOURS = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

png_image NewImage()
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    return image;
}
} // namespace

Bitmap::Bitmap(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width * height))
{
}

Bitmap Bitmap::Load(const Path& png)
{
    png_image image = NewImage();
    const bool opened = png_image_begin_read_from_file(&image, png.c_str());
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!opened || !png_image_finish_read(&image, nullptr, bitmap.m_pixels.data(), 0, nullptr))
        throw ArtError("cannot read {}: {}", png.string(), image.message);
    return bitmap;
}

void Bitmap::Save(const Path& png) const
{
    png_image image = NewImage();
    image.width = static_cast<png_uint_32>(m_width);
    image.height = static_cast<png_uint_32>(m_height);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST; // Unfiltered rows: a larger file, but much quicker to decode.
    if (!png_image_write_to_file(&image, png.c_str(), 0, m_pixels.data(), 0, nullptr))
        throw ArtError("cannot write {}: {}", png.string(), image.message);
}

void Bitmap::Bleed()
{
    // Clear pixels are black until coloured, so whatever is not all zero has a colour to give.
    const auto hasColour = [](Pixel pixel) { return (pixel.red | pixel.green | pixel.blue | pixel.alpha) != 0; };
    for (int pass = 0; pass < BLEED_DISTANCE; ++pass)
    {
        const Bitmap before = *this;
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                for (auto step = NEIGHBOURS.begin(); step != NEIGHBOURS.end() && !hasColour(At(x, y)); ++step)
                {
                    At(x, y) = before.At(std::clamp(x + (*step)[0], 0, m_width - 1),
                                         std::clamp(y + (*step)[1], 0, m_height - 1));
                    At(x, y).alpha = 0;
                }
    }
}

Bitmap Bitmap::Halved() const
{
    Bitmap half(std::max(1, m_width / 2), std::max(1, m_height / 2));
    for (int y = 0; y < half.m_height; ++y)
        for (int x = 0; x < half.m_width; ++x)
        {
            std::array<unsigned, 4> weighted{};
            std::array<unsigned, 4> plain{};
            for (const int dy : {0, 1})
                for (const int dx : {0, 1})
                {
                    const Pixel& pixel = At(std::min(2 * x + dx, m_width - 1), std::min(2 * y + dy, m_height - 1));
                    const std::array<unsigned, 4> channels{pixel.red, pixel.green, pixel.blue, pixel.alpha};
                    for (std::size_t channel = 0; channel < 3; ++channel)
                    {
                        weighted[channel] += channels[channel] * pixel.alpha;
                        plain[channel] += channels[channel];
                    }
                    weighted[3] += pixel.alpha;
                }
            const auto mean = [&](std::size_t channel) {
                const unsigned value =
                    weighted[3] == 0 ? (plain[channel] + 2) / 4 : (weighted[channel] + weighted[3] / 2) / weighted[3];
                return static_cast<std::uint8_t>(value);
            };
            half.At(x, y) = {mean(0), mean(1), mean(2), static_cast<std::uint8_t>((weighted[3] + 2) / 4)};
        }
    return half;
}

void Bitmap::Paste(const Bitmap& source, int left, int top, int padding)
{
    for (int y = -padding; y < source.m_height + padding; ++y)
        for (int x = -padding; x < source.m_width + padding; ++x)
            At(left + x, top + y) =
                source.At(std::clamp(x, 0, source.m_width - 1), std::clamp(y, 0, source.m_height - 1));
}
} // namespace glimmerpot::bake
