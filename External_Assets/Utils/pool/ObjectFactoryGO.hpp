#pragma once

#include "External_Assets/Utils/pool/PoolableItemGO.hpp"

namespace glimmerpot
{
/// Hands out copies of poolable templates.
class ObjectFactoryGO
{
public:
    /// An idle copy in the state in which it was given back, or else a new one under the scene's root; null when
    /// there is no such template. The caller gives it a parent, a place and a scale.
    static PoolableItemGO* _getNewObject(const std::string& path);
};
} // namespace glimmerpot
