#pragma once

#include "platform/render/Pixels.hpp"

#include <future>
#include <optional>

namespace glimmerpot
{
class SdlWindow;
class Sprite;

/// Cuts a sprite out of its atlas page in the background, so that the icon does not hold up the first frame.
class WindowIcon
{
public:
    explicit WindowIcon(const Sprite& sprite);

    /// Does nothing until the icon is ready, or after it has been handed over.
    void ApplyWhenReady(SdlWindow& window);

private:
    std::future<std::optional<Pixels>> m_pixels;
};
} // namespace glimmerpot
