#include "tools/bake/Bakery.hpp"

#include "tools/bake/Atlas.hpp"
#include "tools/bake/Rasteriser.hpp"
#include "tools/bake/SvgComposer.hpp"

#include <algorithm>

namespace glimmerpot::bake
{
namespace
{
/// Takes the strips of `margin` pixels along the left and right edges from the same picture drawn `margin` wider at
/// each side, where a glow or blur near an edge takes in what lies beyond it. The rest is left as it was drawn, to
/// the bit, since a wider canvas moves the rounding of a gradient here and there.
void TakeEdges(Bitmap& bitmap, const Bitmap& wider, int margin)
{
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (x < margin || x >= bitmap.Width() - margin)
                bitmap.At(x, y) = wider.At(x + margin, y);
}
} // namespace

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
    const int margin = sprite.ToPixels(sprite.beyond);
    const std::string wider = margin > 0 ? SvgComposer(m_library, m_icons, m_typesetter).Compose(sprite, margin) : "";
    return m_library.At(sprite.node, [&] {
        return m_spriteCache.Fetch(fmt::format("{} {}{}", supersampling, svg, wider), [&](const Path& draft) {
            const int width = sprite.ToPixels(sprite.width), height = sprite.ToPixels(sprite.height);
            Bitmap bitmap = Rasterise(svg, width, height, supersampling);
            if (margin > 0)
                TakeEdges(bitmap, Rasterise(wider, width + 2 * margin, height, supersampling), margin);
            bitmap.Bleed();
            bitmap.Save(draft);
        });
    });
}
} // namespace glimmerpot::bake
