/*
 * Gives each type a slot number on first use, the same in every map, and keeps the objects in a
 * vector indexed by it, with null where this map holds nothing.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace glimmerpot
{
/// Owns at most one object of each type and destroys them newest first.
class TypeMap
{
public:
    TypeMap() = default;
    TypeMap(const TypeMap&) = delete;
    TypeMap& operator=(const TypeMap&) = delete;
    ~TypeMap() { Clear(); }

    template <class T>
    T* Find() const
    {
        const std::size_t slot = SlotOf<T>();
        return slot < m_objects.size() ? static_cast<T*>(m_objects[slot].get()) : nullptr;
    }

    template <class T>
    T& Put(std::shared_ptr<T> object)
    {
        // Taken before the move empties `object`, which must not be null.
        T& stored = *object;
        Store(SlotOf<T>(), std::move(object));
        return stored;
    }

    void Clear();

private:
    static std::size_t NewSlot();
    void Store(std::size_t slot, std::shared_ptr<void> object);

    template <class T>
    static std::size_t SlotOf()
    {
        static const std::size_t slot = NewSlot();
        return slot;
    }

    std::vector<std::shared_ptr<void>> m_objects;
    // Filled slots, oldest first; storing a type again moves its slot to the end.
    std::vector<std::size_t> m_age;
};
} // namespace glimmerpot
