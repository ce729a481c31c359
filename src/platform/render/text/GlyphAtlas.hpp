#pragma once

#include "platform/render/Sprite.hpp"
#include "platform/render/text/Font.hpp"

#include <map>

namespace glimmerpot
{

/// The glyphs drawn so far, white, on one page that all texts share. A full page is replaced by an empty one.
class GlyphAtlas
{
public:
    struct Entry
    {
        Rect area; ///< Around the pen, in ems; empty for a blank.
        Rect uv;   ///< Its place on the page.
    };

    static GlyphAtlas& Instance();

    /// The size to rasterise at for a text that appears `pixelSize` high. There are only a few such sizes,
    /// so a text that grows or shrinks keeps finding its glyphs ready.
    static int RasterSizeFor(float pixelSize);
    /// The next of those sizes from `wanted` upward, or the largest.
    static int RasterSizeAtLeast(float wanted);

    GlyphAtlas();

    /// A glyph grown by `spread` ems. Entries are good only for as long as `Page` stays the same.
    Entry Get(Font& font, unsigned glyph, int rasterSize, float spread);
    const Sprite& Page() const { return m_page; }

private:
    struct Key
    {
        const Font* font;
        unsigned glyph;
        int rasterSize;
        long spread; ///< In quarter pixels.

        auto operator<=>(const Key&) const = default;
    };

    /// A row of the page, filled from the left with glyphs of about its height.
    struct Shelf
    {
        int top;
        int height;
        int used;
    };

    Entry Store(const Font::Bitmap& bitmap, int rasterSize);
    Shelf& ShelfFor(int width, int height);
    void StartPage();

    Sprite m_page;
    std::vector<Shelf> m_shelves;
    std::map<Key, Entry> m_entries;
};

} // namespace glimmerpot
