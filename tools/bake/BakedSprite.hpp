#pragma once

#include "tools/bake/Sprite.hpp"
#include "tools/bake/Support.hpp"

namespace glimmerpot::bake
{
/// A sprite and its rendered picture in the cache.
struct BakedSprite
{
    const Sprite* sprite = nullptr;
    Path png;

    int Width() const { return sprite->ToPixels(sprite->width); }
    int Height() const { return sprite->ToPixels(sprite->height); }
};
} // namespace glimmerpot::bake
