/*
 * Lays frames and sparkles over books from two fixed pools of nodes. Each pool has its own running
 * index, and Clear hides the marks and starts both again.
 */
#include "game/engines/books/BookSelector.hpp"

#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(BookSelector);

namespace
{
/// Switching a mark on anew starts its animation from the beginning.
void LayOver(Node& mark, const Node& book)
{
    mark.SetActive(false);
    mark.SetWorldPosition(book.WorldPosition());
    mark.SetActive(true);
}
} // namespace

void BookSelector::Awake()
{
    _BookSelector = GetNode().Require("Frames").Children();
    _BookParticle = GetNode().Require("Sparkles").Children();
    Clear();
}

void BookSelector::AddPosition(const Node& book)
{
    // The index runs on past the last frame, so no frame is taken from an earlier book.
    if (m_index < _BookSelector.size())
        LayOver(*_BookSelector[m_index], book);
    ++m_index;
}

void BookSelector::AddEffect(const Node& book)
{
    // With three sparkles the fourth book takes the first again. "Sparkles" needs at least one
    // child for the remainder to exist.
    LayOver(*_BookParticle[m_indexParticle++ % _BookParticle.size()], book);
}

void BookSelector::Clear()
{
    m_index = m_indexParticle = 0;
    for (const auto* pool : {&_BookSelector, &_BookParticle})
        for (Node* mark : *pool)
            mark->SetActive(false);
}
} // namespace glimmerpot
