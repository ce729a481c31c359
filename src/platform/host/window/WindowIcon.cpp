/*
 * Reads and decodes an atlas page on another thread, cuts one sprite from it and later gives the
 * result to the window. ApplyWhenReady polls from the caller's thread, so SDL is not touched by
 * the background work.
 */
#include "platform/host/window/WindowIcon.hpp"

#include "platform/core/Files.hpp"
#include "platform/host/render/PictureCodec.hpp"
#include "platform/host/window/SdlWindow.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/Texture.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{
std::optional<Pixels> CutOut(const std::string& file, Rect uv)
{
    const std::optional<Pixels> page = PictureCodec::Decode(Files::Read(file).value_or(""));
    if (!page)
        return std::nullopt;
    const Vec2 pageSize(page->width, page->height);
    const glm::ivec2 corner = glm::round(uv.min * pageSize);
    // Both corners are rounded before subtracting, since the coordinates are fractions of the page
    // and may miss whole pixels slightly.
    const glm::ivec2 size = glm::ivec2(glm::round(uv.max * pageSize)) - corner;

    Pixels icon(size.x, size.y);
    for (int y = 0; y < size.y; ++y)
        std::copy_n(page->At(corner.x, corner.y + y), size.x * Pixels::CHANNELS, icon.At(0, y));
    return icon;
}
} // namespace

// std::async copies the file name and rectangle, so the task does not depend on the sprite's
// lifetime.
WindowIcon::WindowIcon(const Sprite& sprite)
    : m_pixels(std::async(std::launch::async, CutOut, sprite.GetTexture().File(), sprite.Uv()))
{
}

void WindowIcon::ApplyWhenReady(SdlWindow& window)
{
    if (!m_pixels.valid() || m_pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    // get() empties the future, which makes later calls return early.
    if (const std::optional<Pixels> icon = m_pixels.get())
        window.SetIcon(*icon);
}
} // namespace glimmerpot
