#pragma once

#include "platform/scene/Component.hpp"

#include <vector>

namespace glimmerpot
{
/// The marks on landed books: the children of its nodes "Frames" and "Sparkles", handed out in turn.
class BookSelector final : public Component
{
public:
    /// Frames a book until `Clear`. Books beyond the last frame get none.
    void AddPosition(const Node& book);
    /// Plays a sparkle on a book. After the last sparkle the first is used again.
    void AddEffect(const Node& book);
    void Clear();

private:
    void Awake() override;

    std::vector<Node*> _BookSelector;
    std::vector<Node*> _BookParticle;
    std::size_t m_index = 0;
    std::size_t m_indexParticle = 0;
};
} // namespace glimmerpot
