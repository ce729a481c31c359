/*
 * Rasterises glyphs on demand and packs them into shelves on one shared texture page, remembering
 * where each went. A lookup that misses draws the glyph, finds it a shelf, queues its pixels as a
 * patch and returns its area in ems and its place on the page. When no shelf fits, the page,
 * shelves and entries are all replaced together, so callers must compare pages before reusing old
 * entries.
 */
#include "platform/render/text/GlyphAtlas.hpp"

#include "platform/render/Texture.hpp"
#include "platform/scene/PerRun.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace glimmerpot
{
namespace
{

constexpr int PAGE_SIZE = 2048;
constexpr int SHELF_STEP = 8;
/// Empty pixels around a glyph: its quad takes in the inner one, and filtering reaches the outer.
constexpr int MARGIN = 2;

Pixels WithMargin(const Font::Bitmap& bitmap)
{
    Pixels pixels(bitmap.width + 2 * MARGIN, bitmap.height + 2 * MARGIN);
    for (int y = 0; y < bitmap.height; ++y)
    {
        for (int x = 0; x < bitmap.width; ++x)
        {
            std::uint8_t* pixel = pixels.At(x + MARGIN, y + MARGIN);
            std::fill_n(pixel, 3, 255);
            pixel[3] = bitmap.coverage[y * bitmap.width + x];
        }
    }
    return pixels;
}

} // namespace

GlyphAtlas& GlyphAtlas::Instance()
{
    return PerRun<GlyphAtlas>();
}

// The factor decides up to 40 pixels and the fixed addition beyond: 20 asks for 28 and gets 32,
// 100 asks for 116 and gets 128.
int GlyphAtlas::RasterSizeFor(float pixelSize)
{
    // Small glyphs are drawn finer than they appear, which keeps them sharp between whole pixels.
    return RasterSizeAtLeast(std::min(pixelSize * 1.4f, pixelSize + 16));
}

int GlyphAtlas::RasterSizeAtLeast(float wanted)
{
    constexpr std::array SIZES{16, 22, 32, 45, 64, 90, 128, 180, 256};
    // The search stops short of the last size, so a wish that no size meets yields 256 and not the
    // end iterator.
    return *std::find_if(SIZES.begin(), SIZES.end() - 1, [&](int size) { return static_cast<float>(size) >= wanted; });
}

GlyphAtlas::GlyphAtlas()
{
    StartPage();
}

GlyphAtlas::Entry GlyphAtlas::Get(Font& font, unsigned glyph, int rasterSize, float spread)
{
    // Spread is capped at one em and rounded to quarter pixels, so nearly equal spreads share an
    // entry. At raster size 64, a spread of 0.05 ems is 12.8 quarters, rounded to 13.
    const Key key{&font, glyph, rasterSize, std::lround(std::min(spread, 1.0f) * static_cast<float>(rasterSize) * 4)};
    if (const auto found = m_entries.find(key); found != m_entries.end())
        return found->second;

    // The bitmap is drawn with the rounded spread from the key, so it does not depend on which
    // request came first.
    const Font::Bitmap bitmap = font.Rasterise(glyph, rasterSize, static_cast<float>(key.spread) / 4);
    const Entry entry = bitmap.coverage.empty() ? Entry{} : Store(bitmap, rasterSize);
    // The entry is added only after storing, because storing may start a new page and clear the
    // map. Blank glyphs are remembered too, with an empty area.
    return m_entries[key] = entry;
}

GlyphAtlas::Entry GlyphAtlas::Store(const Font::Bitmap& bitmap, int rasterSize)
{
    Pixels pixels = WithMargin(bitmap);
    // Finding a shelf can replace the page, so `m_page` must not be used before this call.
    Shelf& shelf = ShelfFor(pixels.width, pixels.height);
    const int left = std::exchange(shelf.used, shelf.used + pixels.width);
    // Shelves are measured from the top of the page but this corner from its bottom. A padded
    // glyph 24 pixels high on the shelf at 0 has its lower edge at 2048 - 24 + 1 = 2025; the added
    // 1 steps over the outer margin pixel.
    const Vec2 cornerOnPage(left + 1, PAGE_SIZE - shelf.top - pixels.height + 1);
    m_page.GetTexture().Write({left, shelf.top, std::move(pixels)});

    const Vec2 corner(bitmap.left - 1, bitmap.top - bitmap.height - 1);
    const Vec2 size(bitmap.width + 2, bitmap.height + 2);
    const auto em = static_cast<float>(rasterSize);
    return {{corner / em, (corner + size) / em},
            {cornerOnPage / float{PAGE_SIZE}, (cornerOnPage + size) / float{PAGE_SIZE}}};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height)
{
    // Heights are rounded up to a multiple of 8, so 21 becomes 24. Only shelves of exactly that
    // height are used, which limits the waste to 7 rows per glyph.
    const int shelfHeight = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : m_shelves)
        if (shelf.height == shelfHeight && shelf.used + width <= PAGE_SIZE)
            return shelf;

    const int top = m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height;
    if (top + shelfHeight <= PAGE_SIZE)
        return m_shelves.emplace_back(Shelf{top, shelfHeight, 0});
    StartPage();
    return m_shelves.emplace_back(Shelf{0, shelfHeight, 0});
}

void GlyphAtlas::StartPage()
{
    // The new texture makes this sprite differ from the copies that texts hold, which is how they
    // notice the change.
    m_page = Sprite(Texture::Blank(PAGE_SIZE, PAGE_SIZE));
    m_shelves.clear();
    m_entries.clear();
}

} // namespace glimmerpot
