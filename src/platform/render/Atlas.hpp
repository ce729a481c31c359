#pragma once

#include "platform/render/Sprite.hpp"

#include <map>

namespace glimmerpot
{

/// The baked sprites of one art folder. Loaded on first use and dropped a moment after its last sprite.
class Atlas : public std::enable_shared_from_this<Atlas>
{
public:
    /// The atlas of that name, or null. Loading it sets the renderer to decoding its pages.
    static std::shared_ptr<Atlas> Find(std::string_view name);
    /// Called once a frame: forgets the atlases that nothing has used for a while, which frees their textures.
    static void ReleaseUnused();

    /// Reads the description that the bake wrote.
    Atlas(const std::string& name, const std::string& json);

    /// The sprite with the full name "<atlas>/<name>", or an empty one.
    Sprite FindSprite(std::string_view name) const;

private:
    std::vector<std::shared_ptr<Texture>> m_pages;
    std::map<std::string, Sprite::Region, std::less<>> m_regions;
    int m_unusedFrames = 0;
};

} // namespace glimmerpot
