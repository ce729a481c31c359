#pragma once

#include "platform/core/Object.hpp"
#include "platform/scene/PerRun.hpp"

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace glimmerpot
{
/// A second base for a component that is reached from everywhere. The newest one made is the instance.
///
///     class ScreenHolder : public Component, public Singleton<ScreenHolder>
template <class T>
class Singleton
{
public:
    /// Null before it is made and after it is destroyed.
    static T* Find()
    {
        const Slot* slot = RunState().Find<Slot>();
        return slot ? static_cast<T*>(slot->instance) : nullptr;
    }

    static T& Instance()
    {
        T* instance = Find();
        if (!instance)
            throw std::logic_error(std::string("there is no ") + typeid(T).name());
        return *instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() { PerRun<Slot>().instance = this; }

    ~Singleton()
    {
        if (Slot* slot = RunState().Find<Slot>(); slot && slot->instance == this)
            slot->instance = nullptr;
    }

private:
    struct Slot
    {
        Singleton* instance = nullptr;
    };
};
} // namespace glimmerpot
