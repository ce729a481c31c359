#pragma once

#include "platform/core/Color.hpp"

#include <cstdint>
#include <string>

namespace glimmerpot
{
/// Colours to and from their hexadecimal forms.
class ColorHelper
{
public:
    ColorHelper() = delete;

    /// From 0xRRGGBBAA.
    static Color UIntToColor(std::uint32_t color);
    /// From "RRGGBB" or "RRGGBBAA", also after "#" or "0x". Throws `std::invalid_argument` for anything else.
    static Color HexToColor(std::string_view hex);
    /// "RRGGBB" in upper case.
    static std::string ColorToHex(Color color);
};
} // namespace glimmerpot
