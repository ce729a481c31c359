#pragma once

#include "tools/bake/BakedSprite.hpp"
#include "tools/bake/Bitmap.hpp"

namespace glimmerpot::bake
{
/// One texture of an atlas, only as large as its sprites need.
class Page
{
public:
    static constexpr int LARGEST_SIDE = 2048;
    static constexpr int USUAL_HEIGHT = 1024; ///< Pages are decoded side by side, so two low ones beat a tall one.
    static constexpr int PADDING = 2;

    struct Slot
    {
        BakedSprite baked;
        int x = 0;
        int y = 0;
    };

    /// An opaque page holds a single sprite, edge to edge.
    explicit Page(bool opaque);

    /// Puts the sprite as high up as it will go; false if there is no room.
    bool Add(const BakedSprite& baked);

    Bitmap Paint() const;

    const std::vector<Slot>& Slots() const { return m_slots; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsOpaque() const { return m_opaque; }

private:
    bool IsFree(const Slot& wanted) const;

    bool m_opaque;
    int m_padding;
    int m_width = 0;
    int m_height = 0;
    std::vector<Slot> m_slots;
    std::vector<std::pair<int, int>> m_corners; ///< Where a sprite might go: (y, x), in order.
};
} // namespace glimmerpot::bake
