#include "platform/scene/TypeMap.hpp"

#include <algorithm>
#include <atomic>

namespace glimmerpot
{
std::size_t TypeMap::NewSlot()
{
    static std::atomic<std::size_t> next = 0;
    return next++;
}

void TypeMap::Store(std::size_t slot, std::shared_ptr<void> object)
{
    m_objects.resize(std::max(m_objects.size(), slot + 1));
    m_objects[slot].swap(object);
    std::erase(m_age, slot);
    m_age.push_back(slot);
}

void TypeMap::Clear()
{
    while (!m_age.empty())
    {
        // Taken out first: its destructor may look for others, or add some.
        const std::shared_ptr<void> newest = std::move(m_objects[m_age.back()]);
        m_age.pop_back();
    }
}
} // namespace glimmerpot
