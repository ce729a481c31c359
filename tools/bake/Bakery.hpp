#pragma once

#include "tools/bake/ArtLibrary.hpp"
#include "tools/bake/BakedSprite.hpp"
#include "tools/bake/Cache.hpp"
#include "tools/bake/IconSets.hpp"
#include "tools/bake/Typesetter.hpp"

namespace glimmerpot::bake
{
struct BakeryFolders
{
    Path art;
    Path icons;
    Path fonts;
    Path cache;
};

/// Takes the art from sheets to atlases, doing only the work that the cache has not seen.
class Bakery
{
public:
    explicit Bakery(const BakeryFolders& folders);

    /// Renders the sprites whose full name or sheet begins with one of `prefixes`.
    std::vector<BakedSprite> Render(const std::vector<std::string>& prefixes);

    /// Replaces the contents of `folder` with every atlas.
    void WriteAtlases(const Path& folder);

private:
    Path RenderSprite(const Sprite& sprite);

    ArtLibrary m_library;
    IconSets m_icons;
    Typesetter m_typesetter;
    Cache m_spriteCache;
    Cache m_atlasCache;
};
} // namespace glimmerpot::bake
