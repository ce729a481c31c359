#pragma once

#include "platform/scene/TypeMap.hpp"

namespace glimmerpot
{
/// The state of the running engine that belongs to no node. It outlives the scene and is gone before the services.
TypeMap& RunState();

/// The one `T` of this run of the game, made on first use. This stands in for every mutable static, so that one
/// process can run the game many times.
template <class T>
T& PerRun()
{
    TypeMap& state = RunState();
    T* object = state.Find<T>();
    return object ? *object : state.Put(std::make_shared<T>());
}
} // namespace glimmerpot
