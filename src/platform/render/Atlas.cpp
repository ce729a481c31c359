/*
 * Loads atlas descriptions on demand, shares them by name within a run, and hands out sprites that
 * keep their atlas alive. Find fills the shared map, FindSprite adds owners, and ReleaseUnused
 * drops an entry once the map has been its only owner for long enough.
 */
#include "platform/render/Atlas.hpp"

#include "platform/core/Resources.hpp"
#include "platform/render/IRenderer.hpp"
#include "platform/render/Texture.hpp"
#include "platform/scene/PerRun.hpp"
#include "platform/scene/Services.hpp"

#include <nlohmann/json.hpp>

#include <array>

namespace glimmerpot
{
namespace
{

/// Long enough to bridge a view that is destroyed and made again.
constexpr int GRACE_FRAMES = 30;

struct LoadedAtlases
{
    std::map<std::string, std::shared_ptr<Atlas>, std::less<>> byName;
};

Sprite::Region ReadRegion(std::string name, const nlohmann::json& sprite, std::shared_ptr<Texture> page, float scale)
{
    const Vec2 corner(sprite.at("x").get<float>(), sprite.at("y").get<float>());
    const Vec2 size(sprite.at("width").get<float>(), sprite.at("height").get<float>());
    const Vec2 pageSize(page->Width(), page->Height());
    const auto border = sprite.value("border", std::array<float, 4>{});
    // Texture coordinates are fractions of the page, while size and border are divided by the
    // scale. With x 64 and width 128 on a page 512 wide, u runs from 0.125 to 0.375; at scale 2
    // the sprite is 64 wide.
    return {std::move(name),
            std::move(page),
            {corner / pageSize, (corner + size) / pageSize},
            size / scale,
            {border[0] / scale, border[1] / scale, border[2] / scale, border[3] / scale}};
}

} // namespace

std::shared_ptr<Atlas> Atlas::Find(std::string_view name)
{
    auto& loaded = PerRun<LoadedAtlases>().byName;
    if (const auto found = loaded.find(name); found != loaded.end())
        return found->second;

    const std::string path = "atlas/" + std::string(name) + ".json";
    // A missing atlas is not remembered, so the next call looks for it again.
    if (!Resources::Exists(path))
        return nullptr;
    auto atlas = std::make_shared<Atlas>(std::string(name), Resources::Read(path));
    if (auto* renderer = Services::Find<IRenderer>())
        for (const auto& page : atlas->m_pages)
            renderer->Prefetch(*page);
    return loaded.emplace(name, std::move(atlas)).first->second;
}

void Atlas::ReleaseUnused()
{
    std::erase_if(PerRun<LoadedAtlases>().byName, [](const auto& entry) {
        int& unusedFrames = entry.second->m_unusedFrames;
        // The map itself holds one reference, so a count above 1 means somebody else uses the
        // atlas. Any such use restarts the count; the 31st unused call in a row removes the entry.
        unusedFrames = entry.second.use_count() > 1 ? 0 : unusedFrames + 1;
        return unusedFrames > GRACE_FRAMES;
    });
}

Atlas::Atlas(const std::string& name, const std::string& json)
{
    const auto root = nlohmann::json::parse(json);
    // Pages are created before the sprites, which refer to them by index; an index out of range
    // throws.
    for (const auto& page : root.at("pages"))
    {
        auto file = Resources::Locate("atlas/" + page.at("file").get<std::string>());
        std::vector<std::string> smaller;
        for (const auto& copy : page.value("smaller", nlohmann::json::array()))
            smaller.push_back(Resources::Locate("atlas/" + copy.get<std::string>()));
        m_pages.push_back(Texture::FromFile(std::move(file), page.at("width"), page.at("height"),
                                            page.value("opaque", false), std::move(smaller)));
    }

    const float scale = root.at("scale");
    for (const auto& [key, sprite] : root.at("sprites").items())
    {
        const std::string fullName = name + "/" + key;
        // A sprite's own scale takes precedence over the atlas's.
        m_regions.emplace(fullName,
                          ReadRegion(fullName, sprite, m_pages.at(sprite.at("page")), sprite.value("scale", scale)));
    }
}

Sprite Atlas::FindSprite(std::string_view name) const
{
    const auto found = m_regions.find(name);
    if (found == m_regions.end())
        return {};
    // This pointer addresses the region but shares ownership of the whole atlas, which is what
    // ReleaseUnused counts. The address stays valid because the map is filled only in the
    // constructor. The atlas must itself be held by a shared_ptr, as Find arranges.
    return Sprite(std::shared_ptr<const Sprite::Region>(shared_from_this(), &found->second));
}

} // namespace glimmerpot
