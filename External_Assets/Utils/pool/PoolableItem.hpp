#pragma once

namespace glimmerpot
{

/// A plain object that a PoolFactory can hand out again and again.
class PoolableItem
{
public:
    virtual ~PoolableItem() = default;

    /// Resets the object's state as it goes back to the pool.
    virtual void Clean() {}

    virtual bool InPool() const { return m_InPool; }
    virtual void SetInPool(bool inPool) { m_InPool = inPool; }

private:
    bool m_InPool = false;
};

} // namespace glimmerpot
