/*
 * Converts a window's remembered shape to text and back, refusing sizes outside the limits.
 */
#include "platform/host/window/WindowShape.hpp"

#include <fmt/core.h>

#include <charconv>

namespace glimmerpot
{
namespace
{
constexpr std::string_view FULL_SCREEN = " full";

std::optional<int> ParseSide(std::string_view text, int least)
{
    int side = 0;
    const char* end = text.data() + text.size();
    // Trailing characters leave the pointer short of the end. Empty or overflowing text leaves
    // `side` at 0, which is below either minimum.
    if (std::from_chars(text.data(), end, side).ptr != end || side < least || side > WindowShape::MAX_SIDE)
        return std::nullopt;
    return side;
}
} // namespace

std::optional<WindowShape> WindowShape::Parse(std::string_view text)
{
    // The suffix goes first, so that "1280x720 full" leaves "720" after the cross, which ParseSide
    // must consume entirely.
    const bool full = text.ends_with(FULL_SCREEN);
    text.remove_suffix(full ? FULL_SCREEN.size() : 0);
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;

    const auto columns = ParseSide(text.substr(0, cross), MIN_WIDTH);
    const auto rows = ParseSide(text.substr(cross + 1), MIN_HEIGHT);
    return columns && rows ? std::optional(WindowShape{*columns, *rows, full}) : std::nullopt;
}

std::string WindowShape::ToText() const
{
    return fmt::format("{}x{}{}", width, height, fullScreen ? FULL_SCREEN : "");
}
} // namespace glimmerpot
