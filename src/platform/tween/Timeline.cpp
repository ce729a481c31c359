/*
 * Plays child playheads and callbacks from a list sorted by start time. Inserting keeps the order
 * and stretches the pass to cover the new item. Going forward, Apply hands each child its own
 * local time and runs due callbacks once per pass; going backward it only shows the children.
 * BeginPass makes the items ready to run again.
 */
#include "platform/tween/Timeline.hpp"

#include <algorithm>

namespace glimmerpot
{
void Timeline::Insert(double at, std::shared_ptr<Playhead> child)
{
    child->nested = true;
    // A sequence must have an end, so nothing in it is endless.
    if (child->loops < 0)
        child->loops = 1;
    // Read after the cap above, as an endless span would be infinite, and before the child is
    // moved away.
    const double length = child->Span();
    Add({at, std::move(child), {}}, length);
}

void Timeline::Insert(double at, std::function<void()> callback)
{
    Add({at, {}, std::move(callback)}, 0);
}

void Timeline::ExtendTo(double length)
{
    m_passLength = std::max(m_passLength, length);
}

void Timeline::Add(Item item, double length)
{
    ExtendTo(item.at + length);
    // Lands behind items of the same time, which keeps them in the order given.
    const auto place = std::ranges::upper_bound(m_items, item.at, {}, &Item::at);
    m_items.insert(place, std::move(item));
}

void Timeline::Kill()
{
    Playhead::Kill();
    for (const Item& item : m_items)
        if (item.child)
            item.child->Kill();
}

void Timeline::KillIf(const std::function<bool(const Playhead&)>& matches)
{
    Playhead::KillIf(matches);
    for (const Item& item : m_items)
        if (item.child)
            item.child->KillIf(matches);
}

void Timeline::Apply(double position, Direction direction)
{
    if (direction == Direction::Backward)
    {
        // Last to first, so where two children drive the same property the earlier one has the
        // final say before the later one starts. A child not yet begun gets a negative time, which
        // Show clamps to its start.
        for (auto item = m_items.rbegin(); item != m_items.rend(); ++item)
            if (item->child)
                item->child->Show(position - item->at);
        return;
    }
    // By index and on copies: a callback may add to this timeline or kill it.
    for (std::size_t i = 0; i < m_items.size() && m_items[i].at <= position + 1e-6 && !IsOver(); ++i)
    {
        // A child placed at 1 gets 0.5 when the timeline stands at 1.5. One that is over ignores
        // the call.
        if (const auto child = m_items[i].child)
            child->PlayTo(position - m_items[i].at);
        else if (!std::exchange(m_items[i].called, true))
            std::function(m_items[i].callback)();
    }
}

void Timeline::BeginPass()
{
    for (Item& item : m_items)
    {
        // Without this, callbacks would stay marked as called and finished children would refuse
        // to play in the next pass.
        item.called = false;
        if (item.child)
            item.child->Rewind();
    }
}
} // namespace glimmerpot
