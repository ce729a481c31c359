#pragma once

#include "platform/render/Material.hpp"

#include <tuple>

namespace glimmerpot
{

/// The materials that lines and particle systems share: one for each texture and kind, for as long as it is used.
class MaterialStorage
{
public:
    static MaterialPtr Get(const Sprite& texture, bool colorize, bool add);

private:
    /// A sprite is known by the address of its rectangle, which stays put while a material holds the sprite.
    std::map<std::tuple<const Rect*, bool, bool>, std::weak_ptr<Material>> m_materials;
};

} // namespace glimmerpot
