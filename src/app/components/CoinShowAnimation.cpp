/*
 * Reveals the images found at configuration one after another, counting updates between them,
 * while every image already revealed fades from over-bright to normal.
 */
#include "app/components/CoinShowAnimation.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Image.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(CoinShowAnimation);

namespace
{
constexpr Color OVER_BRIGHT{1, 1, 1, 2.5f};
}

void CoinShowAnimation::Configure(const Attributes& attributes)
{
    attributes.Read("speed", speed);
    for (Image* image : GetNode().GetComponentsInChildren<Image>())
        sprites.emplace_back(image);
}

void CoinShowAnimation::Show()
{
    Hide();
    m_show = true;
}

void CoinShowAnimation::Hide()
{
    m_show = false;
    m_currentSpeed = 0;
    m_currentIndex = 0;
    for (const auto& sprite : sprites)
        sprite->SetEnabled(false);
}

void CoinShowAnimation::Update()
{
    // At a speed of 5 the counter is compared as 0 to 5, so an image appears on every sixth
    // update. The index test comes first and stops the counter after the last image.
    if (m_show && m_currentIndex < sprites.size() && m_currentSpeed++ == speed)
    {
        m_currentSpeed = 0;
        Image& next = *sprites[m_currentIndex++];
        next.SetEnabled(true);
        next.SetColor(OVER_BRIGHT);
    }
    // Halves the distance to 1 on each update: 2.5 becomes 1.75, then 1.375. A new image takes its
    // first step in the update that reveals it.
    for (std::size_t index = 0; index < m_currentIndex; ++index)
        sprites[index]->SetAlpha((sprites[index]->GetColor().a + 1) / 2);
}
} // namespace glimmerpot
