/*
 * Parses hex colour text by reading the digits as one number, whose digit count then decides how
 * its bits split into channels.
 */
#include "platform/core/Color.hpp"

#include <charconv>
#include <cstdint>

namespace glimmerpot
{
std::optional<Color> Color::FromHex(std::string_view text)
{
    if (text.starts_with('#'))
        text.remove_prefix(1);
    std::uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    // Parsing must reach the end, so "12x" fails; so does empty text.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;

    // A single digit spans the full range: F gives 15 / 15 = 1.
    const auto nibble = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xF) / 15; };
    const auto byte = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xFF) / 255; };
    switch (text.size())
    {
    case 3: return Color{nibble(8), nibble(4), nibble(0), 1};
    case 6: return Color{byte(16), byte(8), byte(0), 1};
    case 8: return Color{byte(24), byte(16), byte(8), byte(0)};
    default: return std::nullopt;
    }
}
} // namespace glimmerpot
