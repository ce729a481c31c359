/*
 * Turns sprite names into handles on shared, immutable regions of textures. Lookup goes through
 * the atlas named by the first part of the name, and a miss gives an empty sprite that only the
 * loading functions turn into an exception. Sprites made at run time skip the atlas and cover a
 * whole texture.
 */
#include "platform/render/Sprite.hpp"

#include "platform/core/Resources.hpp"
#include "platform/render/Atlas.hpp"
#include "platform/render/Texture.hpp"
#include "platform/scene/PerRun.hpp"

#include <cstdio>
#include <sstream>

namespace glimmerpot
{
namespace
{

Pixels WhitePixels()
{
    Pixels pixels(4, 4);
    pixels.bytes.assign(pixels.bytes.size(), 255);
    return pixels;
}

struct WhiteSprite
{
    Sprite sprite{Texture::FromPixels(WhitePixels())};
};

} // namespace

Sprite Sprite::Load(std::string_view name)
{
    Sprite sprite = Find(name);
    if (!sprite)
        throw ResourceError("there is no sprite \"" + std::string(name) + "\"");
    return sprite;
}

Sprite Sprite::Find(std::string_view name)
{
    // "shell/star" is looked up in the atlas "shell", under its full name. A name without a slash
    // serves as the atlas name as a whole.
    const auto atlas = Atlas::Find(name.substr(0, name.find('/')));
    return atlas ? atlas->FindSprite(name) : Sprite();
}

std::vector<Sprite> Sprite::LoadList(std::string_view names)
{
    std::vector<Sprite> sprites;
    std::istringstream list{std::string(names)};
    for (std::string name; list >> name;)
    {
        const auto brace = name.find('{');
        int first = 0;
        int last = 0;
        if (brace == std::string::npos || std::sscanf(name.c_str() + brace, "{%d..%d}", &first, &last) != 2)
        {
            sprites.push_back(Load(name));
            continue;
        }
        // "shell/coin-{1..3}" loads "shell/coin-1" to "shell/coin-3". Both ends are included,
        // numbers get no leading zeros, and a range that runs backwards adds nothing.
        for (int number = first; number <= last; ++number)
            sprites.push_back(Load(name.substr(0, brace) + std::to_string(number)));
    }
    return sprites;
}

const Sprite& Sprite::White()
{
    return PerRun<WhiteSprite>().sprite;
}

Sprite::Sprite(std::shared_ptr<Texture> texture)
{
    // The size has to be read before the texture is moved into the region below.
    const Vec2 size(texture->Width(), texture->Height());
    m_region = std::make_shared<Region>(Region{{}, std::move(texture), {{0, 0}, {1, 1}}, size, {}});
}

Sprite::Sprite(std::shared_ptr<const Region> region) : m_region(std::move(region)) {}

} // namespace glimmerpot
