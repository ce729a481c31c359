#include "platform/render/BatchList.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{

// Both limits keep the search cheap in a crowded scene, at the price of a draw call now and then.
constexpr std::size_t MAX_BATCHES_PASSED = 8;
constexpr std::size_t MAX_FOOTPRINT_AREAS = 32;

/// A batch for reduced sprites can draw larger ones too, if more slowly. That keeps a heap of particles of
/// mixed sizes from taking a call each.
DrawState AsReduced(DrawState state)
{
    state.reduced = true;
    return state;
}

} // namespace

void BatchList::Add(const DrawState& state, std::span<const Quad> quads, const Rect& bounds)
{
    const std::size_t index = IndexFor(state, bounds);
    m_batches[index].quads.insert(m_batches[index].quads.end(), quads.begin(), quads.end());

    Footprint& footprint = m_footprints[index];
    if (footprint.size() < MAX_FOOTPRINT_AREAS)
        footprint.push_back(bounds);
    else
        footprint.back() = {glm::min(footprint.back().min, bounds.min), glm::max(footprint.back().max, bounds.max)};
}

std::size_t BatchList::IndexFor(const DrawState& state, const Rect& bounds)
{
    for (std::size_t passed = 0; passed < std::min(m_count, MAX_BATCHES_PASSED); ++passed)
    {
        const std::size_t index = m_count - 1 - passed;
        if (m_batches[index].state == state)
            return index;
        if (std::ranges::any_of(m_footprints[index],
                                [&](const Rect& area) { return !area.Intersection(bounds).IsEmpty(); }))
            return m_batches[index].state == AsReduced(state) ? index : Open(state);
    }
    return Open(state);
}

std::size_t BatchList::Open(const DrawState& state)
{
    if (m_count == m_batches.size())
    {
        m_batches.emplace_back();
        m_footprints.emplace_back();
    }
    m_batches[m_count].state = state;
    m_batches[m_count].quads.clear();
    m_footprints[m_count].clear();
    return m_count++;
}

} // namespace glimmerpot
