#pragma once

#include "platform/core/Color.hpp"

namespace glimmerpot
{
/// The tints of symbol cells.
struct ColorDef
{
    /// For the cells that are no part of the win being shown.
    static constexpr Color COLOR_DISABLED{0x80 / 255.0f, 0x80 / 255.0f, 0x80 / 255.0f, 0x80 / 255.0f};
    static constexpr Color COLOR_DISABLED2{0xC8 / 255.0f, 0xC8 / 255.0f, 0xC8 / 255.0f, 0x80 / 255.0f};
    static constexpr Color COLOR_WHITE = Color::White();
};
} // namespace glimmerpot
