#pragma once

#include "platform/core/Log.hpp"
#include "platform/render/Material.hpp"
#include "platform/scene/Node.hpp"

/// Where a sprite lies in its texture.
namespace glimmerpot::TextureHelper
{

/// Whether it is only a part of it.
inline bool IsSubTexture(const Sprite& sprite)
{
    return sprite && sprite.Uv().Size() != Vec2(1, 1);
}

/// Left, top, width and height in texture units; the whole texture for an empty sprite.
inline Material::Vector GetUVInAtlas(const Sprite& sprite)
{
    if (!sprite)
        return {0, 0, 1, 1};
    return {sprite.Uv().min.x, sprite.Uv().min.y, sprite.Uv().Size().x, sprite.Uv().Size().y};
}

/// A developer's aid: how many nodes lie below `node` at any depth, each named in the log.
inline int CountChildren(const Node& node)
{
    int count = 0;
    for (int i = 0; i < node.ChildCount(); ++i)
    {
        Log::Debug("Child: {}", node.Child(i).Name());
        count += 1 + CountChildren(node.Child(i));
    }
    return count;
}

} // namespace glimmerpot::TextureHelper
