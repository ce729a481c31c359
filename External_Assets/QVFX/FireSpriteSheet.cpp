/*
 * Derives both the frame and the opacity from one age in seconds, which grows at each update.
 */
#include "External_Assets/QVFX/FireSpriteSheet.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Time.hpp"

#include <algorithm>

namespace glimmerpot
{
REGISTER_COMPONENT(FireSpriteSheet);

namespace
{

constexpr float FLARE_UP_SECONDS = 0.2f;

} // namespace

void FireSpriteSheet::Configure(const Attributes& attributes)
{
    Image::Configure(attributes);
    m_frames = Sprite::LoadList(attributes.Get<std::string>("frames", "machine/fire-{0..15}"));
    attributes.Read("fps", m_fps);
}

void FireSpriteSheet::OnEnable()
{
    // Only the first enabling, or one after the flag was cleared, starts at age 0.
    if (!std::exchange(_setAtlases, true))
        m_age = 0;
    Show();
}

void FireSpriteSheet::Update()
{
    m_age += Time::Delta();
    Show();
}

void FireSpriteSheet::Show()
{
    // With 16 frames at 24 per second, an age of 1 second gives 24 % 16 = frame 8.
    if (!m_frames.empty())
        SetSprite(m_frames[static_cast<std::size_t>(m_age * m_fps) % m_frames.size()]);
    SetAlpha(std::min(m_age / FLARE_UP_SECONDS, 1.0f));
}

} // namespace glimmerpot
