#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glimmerpot
{
/// What a window remembers between runs. The size is that of the plain window, in the desktop's units.
struct WindowShape
{
    static constexpr int MIN_WIDTH = 480;
    static constexpr int MIN_HEIGHT = 270;
    static constexpr int MAX_SIDE = 16384;

    int width = 1280;
    int height = 720;
    bool fullScreen = false;

    /// Reads "1280x720" or "1280x720 full"; none for anything else, or for a size that no window should have.
    static std::optional<WindowShape> Parse(std::string_view text);
    std::string ToText() const;

    bool operator==(const WindowShape&) const = default;
};
} // namespace glimmerpot
