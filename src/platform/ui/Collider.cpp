/*
 * Decides whether a world point hits the node's rectangle and whether a tap there has a handler.
 */
#include "platform/ui/Collider.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/ui/IPointerHandler.hpp"

#include <algorithm>

namespace glimmerpot
{
REGISTER_COMPONENT(Collider);

bool Collider::Covers(Vec2 worldPoint, const Placement& placement) const
{
    // Padding is in local units: 10 widens a span of 0 to 100 to -10 to 110. The clip is tested
    // with the world point instead, so padding can't reach beyond it.
    const Rect area{placement.rect.min - m_padding, placement.rect.max + m_padding};
    const auto local = placement.transform.Unapply(worldPoint);
    return local && area.Contains(*local) && placement.clip.Contains(worldPoint);
}

bool Collider::IsTapTarget() const
{
    return std::ranges::any_of(GetNode().Components(), [](const auto& component) {
        return component->IsRunning() && dynamic_cast<const IPointerHandler*>(component.get());
    });
}

void Collider::Configure(const Attributes& attributes)
{
    attributes.Read("padding", m_padding);
    attributes.Read("depth", m_depth);
}
} // namespace glimmerpot
