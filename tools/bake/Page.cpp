/*
 * Packs sprites into one page by walking a sorted list of candidate corners, topmost first and
 * then leftmost, and taking the first that is free. Each placement uses up its corner and offers
 * three new ones: to its right, below it, and below it at the left edge. Paint later loads the PNG
 * of each slot and pastes it where Add put it.
 */
#include "tools/bake/Page.hpp"

#include <algorithm>

namespace glimmerpot::bake
{
Page::Page(bool opaque) : m_opaque(opaque), m_padding(opaque ? 0 : PADDING), m_corners{{m_padding, m_padding}} {}

bool Page::Add(const BakedSprite& baked)
{
    if (baked.sprite->opaque != m_opaque || (m_opaque && !m_slots.empty()))
        return false;
    const auto corner = std::ranges::find_if(m_corners, [&](auto at) { return IsFree({baked, at.second, at.first}); });
    if (corner == m_corners.end())
        return false;

    const auto [y, x] = *corner;
    const int right = x + baked.Width() + m_padding;
    const int bottom = y + baked.Height() + m_padding;
    m_slots.push_back({baked, x, y});
    m_width = std::max(m_width, right);
    m_height = std::max(m_height, bottom);
    m_corners.erase(corner);
    m_corners.insert(m_corners.end(),
                     {{y, right + m_padding}, {bottom + m_padding, x}, {bottom + m_padding, m_padding}});
    std::ranges::sort(m_corners);
    return true;
}

Bitmap Page::Paint() const
{
    Bitmap page(m_width, m_height);
    for (const Slot& slot : m_slots)
        page.Paste(Bitmap::Load(slot.baked.png), slot.x, slot.y, m_padding);
    return page;
}

bool Page::IsFree(const Slot& wanted) const
{
    const auto liesBefore = [gap = 2 * m_padding](const Slot& first, const Slot& second) {
        return first.x + first.baked.Width() + gap <= second.x || first.y + first.baked.Height() + gap <= second.y;
    };
    // The first sprite may take the full 2048 pixels of height; later ones must end within 1024 or
    // the height already reached, whichever is greater.
    const int heightLimit = m_slots.empty() ? LARGEST_SIDE : std::max(m_height, USUAL_HEIGHT);
    return wanted.x + wanted.baked.Width() + m_padding <= LARGEST_SIDE &&
           wanted.y + wanted.baked.Height() + m_padding <= heightLimit &&
           std::ranges::all_of(m_slots,
                               [&](const Slot& slot) { return liesBefore(slot, wanted) || liesBefore(wanted, slot); });
}
} // namespace glimmerpot::bake
