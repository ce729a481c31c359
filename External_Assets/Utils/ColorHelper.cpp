/*
 * Converts colours between channels from 0 to 1 and packed or written hexadecimal bytes.
 */
#include "External_Assets/Utils/ColorHelper.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace glimmerpot
{
Color ColorHelper::UIntToColor(std::uint32_t color)
{
    const auto channel = [color](int shift) { return static_cast<float>((color >> shift) & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Color ColorHelper::HexToColor(std::string_view hex)
{
    constexpr std::size_t FEWEST_DIGITS = 6;
    const std::string_view digits = hex.starts_with("0x") ? hex.substr(2) : hex;
    const std::optional<Color> color = Color::FromHex(digits);
    // The length is checked as well, so a shorter text is refused even if Color::FromHex() reads
    // it. A leading "#" counts toward the six.
    if (!color || digits.size() < FEWEST_DIGITS)
        throw std::invalid_argument(fmt::format("\"{}\" is not a colour", hex));
    return *color;
}

std::string ColorHelper::ColorToHex(Color color)
{
    // The clamp keeps each channel to two digits; 0.5 becomes 127.5, rounds to 128 and is written
    // as 80. Alpha is dropped.
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}
} // namespace glimmerpot
