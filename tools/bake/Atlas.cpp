/*
 * Packs sprites into pages and writes those pages with a JSON index that says where each sprite
 * landed. All placement happens in the constructor; afterwards the pages are only read, so the
 * fingerprint and the written files describe the same layout. Bakery takes the fingerprint first
 * and has the files written when its cache holds no entry for it. Page decides whether a sprite
 * fits, while this code decides which page is asked first.
 */
#include "tools/bake/Atlas.hpp"

#include "tools/bake/ArtError.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

namespace glimmerpot::bake
{
namespace
{
using Json = nlohmann::ordered_json;

Json Describe(const Page::Slot& slot, std::size_t page)
{
    const Sprite& sprite = *slot.baked.sprite;
    Json entry = {
        {"page", page}, {"x", slot.x}, {"y", slot.y}, {"width", slot.baked.Width()}, {"height", slot.baked.Height()}};
    for (const double side : sprite.border)
        entry["border"].push_back(sprite.ToPixels(side));
    if (sprite.scale != DEFAULT_SCALE)
        entry["scale"] = sprite.scale;
    return entry;
}
} // namespace

Atlas::Atlas(std::string name, std::vector<BakedSprite> sprites) : m_name(std::move(name))
{
    // Taller sprites go first and equal heights keep their incoming order, so the same input gives
    // the same pages.
    std::ranges::stable_sort(sprites, std::greater{}, &BakedSprite::Height);
    // Reel symbols alternate on screen, so they have to share a page to share a draw call.
    std::stable_partition(sprites.begin(), sprites.end(), [](const BakedSprite& baked) {
        return baked.sprite->sheet.ends_with("/symbols.svg") || baked.sprite->name.starts_with("symbol-");
    });
    // A particle system draws its sprites in turn: the first mixed sprite's page takes the others where they fit.
    std::optional<std::size_t> mixedPage;
    for (const BakedSprite& baked : sprites)
    {
        if (baked.sprite->mixed && mixedPage && m_pages[*mixedPage].Add(baked))
            continue;
        // Add both tests and places, so the search ends at the first page that took the sprite.
        const auto found = std::ranges::find_if(m_pages, [&](Page& page) { return page.Add(baked); });
        // Worked out before emplace_back, which may invalidate the iterator. With two full pages
        // it is 2, the index that the new page is about to get.
        const auto page = static_cast<std::size_t>(found - m_pages.begin());
        if (found == m_pages.end() && !m_pages.emplace_back(baked.sprite->opaque).Add(baked))
            throw ArtError("{} does not fit a page of {} pixels", baked.sprite->FullName(), Page::LARGEST_SIDE);
        if (baked.sprite->mixed && !mixedPage)
            mixedPage = page;
    }
}

std::string Atlas::Fingerprint() const
{
    // Names the form of the page files, so that pages written in an older one are not taken from the cache.
    std::string fingerprint = "banded\n" + Index();
    // The index holds no pixels. The cached file's name carries a digest of what the sprite was
    // drawn from, so a redrawn sprite of the same size still changes the result.
    for (const Page& page : m_pages)
        for (const Page::Slot& slot : page.Slots())
            fingerprint += slot.baked.png.filename().string();
    return fingerprint;
}

void Atlas::Write(const Path& folder) const
{
    create_directories(folder);
    InParallel(m_pages.size(), [&](std::size_t index) {
        Bitmap picture = m_pages[index].Paint();
        picture.Save(folder / PageFile(index));
        for (int level = 1; level <= SMALLER_COPIES; ++level)
        {
            picture = picture.Halved();
            picture.Save(folder / PageFile(index, level));
        }
    });
    WriteFile(folder / (m_name + ".json"), Index());
}

std::string Atlas::Index() const
{
    Json index = {{"scale", DEFAULT_SCALE}, {"pages", Json::array()}, {"sprites", Json::object()}};
    for (std::size_t number = 0; number < m_pages.size(); ++number)
    {
        const Page& page = m_pages[number];
        Json smaller = Json::array();
        for (int level = 1; level <= SMALLER_COPIES; ++level)
            smaller.push_back(PageFile(number, level));
        index["pages"].push_back({{"file", PageFile(number)},
                                  {"width", page.Width()},
                                  {"height", page.Height()},
                                  {"opaque", page.IsOpaque()},
                                  {"smaller", smaller}});
        for (const Page::Slot& slot : page.Slots())
            index["sprites"][slot.baked.sprite->name] = Describe(slot, number);
    }
    return index.dump() + '\n';
}

// For an atlas named "ui", page 0 is "ui-0.png" and its second smaller copy "ui-0.2.png".
std::string Atlas::PageFile(std::size_t index, int level) const
{
    return level == 0 ? fmt::format("{}-{}.png", m_name, index) : fmt::format("{}-{}.{}.png", m_name, index, level);
}
} // namespace glimmerpot::bake
