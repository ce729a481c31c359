#include "External_Assets/Utils/screenshot/LinearBlur.hpp"

namespace glimmerpot
{
namespace
{

/// One row or column: `count` pixels that lie `stride` bytes apart.
void BlurLine(const std::uint8_t* source, std::uint8_t* target, int count, std::ptrdiff_t stride, int radius)
{
    const int last = count - 1;
    const int window = 2 * radius + 1;
    for (int channel = 0; channel < 3; ++channel, ++source, ++target)
    {
        int sum = window / 2;
        for (int i = -radius; i <= radius; ++i)
            sum += source[(i < 0 ? 0 : i > last ? last : i) * stride];
        for (int i = 0; i < count; ++i)
        {
            target[i * stride] = static_cast<std::uint8_t>(sum / window);
            sum += source[(i + radius < last ? i + radius + 1 : last) * stride] -
                   source[(i > radius ? i - radius : 0) * stride];
        }
    }
}

} // namespace

Pixels LinearBlur::Blur(Pixels image, int radius, int iterations)
{
    for (int i = 0; i < iterations; ++i)
        image = OneDimensialBlur(OneDimensialBlur(image, radius, true), radius, false);
    return image;
}

Pixels LinearBlur::OneDimensialBlur(const Pixels& image, int radius, bool horizontal)
{
    Pixels blurred(image.width, image.height);
    if (image.bytes.empty())
        return blurred;
    if (horizontal)
        for (int y = 0; y < image.height; ++y)
            BlurLine(image.At(0, y), blurred.At(0, y), image.width, Pixels::CHANNELS, radius);
    else
        for (int x = 0; x < image.width; ++x)
            BlurLine(image.At(x, 0), blurred.At(x, 0), image.height, std::ptrdiff_t{image.width} * Pixels::CHANNELS,
                     radius);
    blurred.MakeOpaque();
    return blurred;
}

} // namespace glimmerpot
