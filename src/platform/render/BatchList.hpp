#pragma once

#include "platform/render/IRenderer.hpp"

namespace glimmerpot
{

/// Sorts quads into few batches without changing the picture: quads join an earlier batch of
/// their state as long as they overlap nothing that has been added since.
class BatchList
{
public:
    /// Empties the list and keeps its memory.
    void Clear() { m_count = 0; }
    /// `bounds` encloses the quads.
    void Add(const DrawState& state, std::span<const Quad> quads, const Rect& bounds);
    std::span<const Batch> Batches() const { return {m_batches.data(), m_count}; }

private:
    /// Where a batch paints, as a few rectangles.
    using Footprint = std::vector<Rect>;

    std::size_t IndexFor(const DrawState& state, const Rect& bounds);
    std::size_t Open(const DrawState& state);

    std::vector<Batch> m_batches;
    std::vector<Footprint> m_footprints;
    std::size_t m_count = 0;
};

} // namespace glimmerpot
