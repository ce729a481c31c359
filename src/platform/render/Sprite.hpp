#pragma once

#include "platform/core/Geometry.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace glimmerpot
{

class Texture;

/// A rectangle of a texture. Cheap to copy, empty by default; while one exists its atlas stays loaded.
class Sprite
{
public:
    /// The margins that keep their size when a picture is stretched in nine slices, in design units.
    struct Border
    {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    struct Region
    {
        std::string name;
        std::shared_ptr<Texture> texture;
        Rect uv;   ///< In texture units, from the top left.
        Vec2 size; ///< In design units.
        Border border;
    };

    /// The sprite named "<atlas>/<name>". Throws when there is none.
    static Sprite Load(std::string_view name);
    /// The sprite of that name, or an empty one.
    static Sprite Find(std::string_view name);
    /// The sprites of a list such as "shell/star shell/coin-{1..8}".
    static std::vector<Sprite> LoadList(std::string_view names);

    /// Plain white, for areas of flat colour.
    static const Sprite& White();

    Sprite() = default;
    /// The whole texture, a design unit to a pixel.
    explicit Sprite(std::shared_ptr<Texture> texture);
    explicit Sprite(std::shared_ptr<const Region> region);

    explicit operator bool() const { return m_region != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Empty for an empty sprite and for one made at run time.
    std::string_view Name() const { return m_region ? std::string_view(m_region->name) : std::string_view(); }
    /// The native size in design units; zero for an empty sprite.
    Vec2 Size() const { return m_region ? m_region->size : Vec2(0, 0); }

    // These need a sprite that is not empty.
    Texture& GetTexture() const { return *m_region->texture; }
    const Rect& Uv() const { return m_region->uv; }
    const Border& GetBorder() const { return m_region->border; }

private:
    std::shared_ptr<const Region> m_region;
};

} // namespace glimmerpot
