#pragma once

#include "External_Assets/Utils/pool/PoolableItem.hpp"

#include <concepts>
#include <deque>
#include <vector>

namespace glimmerpot
{

/// A pool of plain objects, which it owns. The object given back last is the next one handed out.
template <std::derived_from<PoolableItem> T>
class PoolFactory
{
public:
    PoolFactory(int size, int addSize) : m_sizeAdd(addSize) { Grow(size); }

    /// Null when every object is handed out and the pool may not grow.
    T* GetInstance()
    {
        if (m_pointer == m_pool.size())
            Grow(m_sizeAdd);
        if (m_pointer == m_pool.size())
            return nullptr;
        T* item = m_pool[m_pointer++];
        item->SetInPool(false);
        return item;
    }

    /// Takes back an object that GetInstance handed out. Harmless a second time.
    void SetToPool(T& item)
    {
        if (item.InPool())
            return;
        item.SetInPool(true);
        item.Clean();
        m_pool[--m_pointer] = &item;
    }

private:
    void Grow(int count)
    {
        for (int i = 0; i < count; ++i)
            m_pool.push_back(&m_items.emplace_back());
    }

    std::size_t m_pointer = 0; ///< The free objects are those of m_pool from this index on.
    int m_sizeAdd;
    std::vector<T*> m_pool;
    std::deque<T> m_items;
};

} // namespace glimmerpot
