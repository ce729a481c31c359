#pragma once

#include <memory>
#include <utility>

namespace glimmerpot
{
/// Anything that can be held weakly or can own listeners, tweens and delayed calls.
class Object
{
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

protected:
    /// Ends every handle and lifetime ahead of the destructor.
    void Expire() { *m_alive = false; }

private:
    friend class Lifetime;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

/// Tells whether an owner still exists. Made from no owner, it never ends.
class Lifetime
{
public:
    Lifetime() = default;
    Lifetime(const Object* owner) : m_alive(owner ? owner->m_alive : nullptr) {}
    Lifetime(const Object& owner) : m_alive(owner.m_alive) {}

    bool HasEnded() const { return m_alive && !*m_alive; }
    /// True for two lifetimes of the same owner.
    bool operator==(const Lifetime&) const = default;

private:
    std::shared_ptr<const bool> m_alive;
};

/// A pointer that turns null when its object is destroyed.
template <class T>
class Handle
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : m_object(object), m_lifetime(object) {}
    Handle(T& object) : Handle(&object) {}

    T* Get() const { return m_lifetime.HasEnded() ? nullptr : m_object; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_object = nullptr;
    Lifetime m_lifetime;
};
} // namespace glimmerpot
