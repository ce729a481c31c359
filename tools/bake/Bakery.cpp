#include "tools/bake/Bakery.hpp"

#include "tools/bake/Atlas.hpp"
#include "tools/bake/Rasteriser.hpp"
#include "tools/bake/SvgComposer.hpp"

#include <algorithm>

namespace glimmerpot::bake
{
Bakery::Bakery(const BakeryFolders& folders)
    : m_library(folders.art), m_icons(folders.icons), m_typesetter(folders.fonts),
      m_spriteCache(folders.cache / "sprites"), m_atlasCache(folders.cache / "atlases")
{
}

std::vector<BakedSprite> Bakery::Render(const std::vector<std::string>& prefixes)
{
    std::vector<BakedSprite> baked;
    for (const Sprite& sprite : m_library.Sprites())
    {
        const auto selects = [&](const std::string& prefix) {
            return sprite.FullName().starts_with(prefix) || sprite.sheet.starts_with(prefix);
        };
        if (std::ranges::any_of(prefixes, selects))
            baked.push_back({&sprite, {}});
    }
    InParallel(baked.size(), [&](std::size_t index) { baked[index].png = RenderSprite(*baked[index].sprite); });
    return baked;
}

void Bakery::WriteAtlases(const Path& folder)
{
    std::map<std::string, std::vector<BakedSprite>> byAtlas;
    for (const BakedSprite& baked : Render({""}))
        byAtlas[baked.sprite->atlas].push_back(baked);

    create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".png" || entry.path().extension() == ".json")
            remove(entry.path());
    InParallel(byAtlas.size(), [&](std::size_t index) {
        const auto& [name, sprites] = *std::next(byAtlas.begin(), static_cast<std::ptrdiff_t>(index));
        const Atlas atlas(name, sprites);
        copy(m_atlasCache.Fetch(atlas.Fingerprint(), [&](const Path& draft) { atlas.Write(draft); }), folder);
    });
}

Path Bakery::RenderSprite(const Sprite& sprite)
{
    const std::string svg = SvgComposer(m_library, m_icons, m_typesetter).Compose(sprite);
    // Fluent icons are built from small filters, which come out ragged unless they get more pixels.
    const int supersampling = !sprite.opaque && svg.find(R"(class="fluent")") != svg.npos ? 2 : 1;
    return m_library.At(sprite.node, [&] {
        return m_spriteCache.Fetch(fmt::format("{} {}", supersampling, svg), [&](const Path& draft) {
            Bitmap bitmap =
                Rasterise(svg, sprite.ToPixels(sprite.width), sprite.ToPixels(sprite.height), supersampling);
            bitmap.Bleed();
            bitmap.Save(draft);
        });
    });
}
} // namespace glimmerpot::bake
