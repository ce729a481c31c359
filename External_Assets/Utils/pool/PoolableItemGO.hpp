#pragma once

#include "platform/scene/Component.hpp"

#include <string>

namespace glimmerpot
{
/// On the root of every template whose copies are used again instead of being destroyed.
class PoolableItemGO : public Component
{
public:
    void _init(std::string itemType) { _itemType = std::move(itemType); }
    /// Gives the node back to the pool, or destroys it when there is none. Harmless twice.
    void _destroy();

    /// The path of the template that it was made from.
    std::string _itemType;
};
} // namespace glimmerpot
