/*
 * Reads fonts through FreeType, giving measures in ems for layout and coverage bitmaps for
 * drawing. Each font opens its own library and face and is kept in a per-run map. The face has a
 * single glyph slot that every load overwrites, so results are copied out before the next load.
 * Measures are cached by character, while bitmaps are drawn anew on each call.
 */
#include "platform/render/text/Font.hpp"

#include "platform/core/Resources.hpp"
#include "platform/scene/PerRun.hpp"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace glimmerpot
{
namespace
{

struct LoadedFonts
{
    std::map<std::string, Font, std::less<>> byName;
};

FT_Library OpenLibrary()
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("cannot start FreeType");
    return library;
}

FT_Face OpenFace(FT_Library library, std::string_view name)
{
    FT_Face face = nullptr;
    for (const char* extension : {".ttf", ".otf"})
        if (FT_New_Face(library, Resources::Locate("fonts/" + std::string(name) + extension).c_str(), 0, &face) == 0)
            return face;
    throw ResourceError("there is no font \"" + std::string(name) + "\"");
}

/// Replaces a glyph by a band of `radius` pixels on either side of its contours.
void Stroke(FT_Glyph& glyph, float radius)
{
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(glyph->library, &stroker);
    // FreeType takes the radius in 64ths of a pixel, so 2.5 pixels become 160.
    FT_Stroker_Set(stroker, std::lround(radius * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The last argument makes FreeType destroy the old glyph and put the stroked one in its place,
    // so the caller still has exactly one glyph to free.
    FT_Glyph_Stroke(&glyph, stroker, 1);
    FT_Stroker_Done(stroker);
}

/// The loaded glyph's shape, or with a radius the band along its contours.
Font::Bitmap Render(FT_GlyphSlot slot, float radius)
{
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph) != 0)
        return {};
    if (radius > 0)
        Stroke(glyph, radius);

    Font::Bitmap bitmap;
    // On success the outline is destroyed and `glyph` points to a bitmap glyph, which is what
    // makes the cast below valid. On failure it is still the outline; the call to `FT_Done_Glyph`
    // frees whichever is left.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0)
    {
        const FT_BitmapGlyphRec& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        bitmap = {drawn.left, drawn.top, static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows), {}};
        // Rows in FreeType's buffer lie `pitch` bytes apart, which can be more than the width, so
        // they are copied one by one into a tightly packed array.
        for (std::ptrdiff_t row = 0; row < bitmap.height; ++row)
            std::copy_n(drawn.bitmap.buffer + row * drawn.bitmap.pitch, bitmap.width,
                        std::back_inserter(bitmap.coverage));
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

/// Adds a shape to the band around it.
void FillIn(Font::Bitmap& band, const Font::Bitmap& shape)
{
    // `left` grows to the right but `top` grows upward, hence the reversed subtraction. With a
    // band top of 12 and a shape top of 10, the shape starts two rows down in the band. The loop
    // bounds skip whatever would fall outside the band.
    const int left = shape.left - band.left;
    const int top = band.top - shape.top;
    for (int y = std::max(0, -top); y < std::min(shape.height, band.height - top); ++y)
    {
        for (int x = std::max(0, -left); x < std::min(shape.width, band.width - left); ++x)
        {
            std::uint8_t& pixel = band.coverage[(y + top) * band.width + x + left];
            // The sum is formed as an int and capped: 200 and 100 give 255, where a byte alone
            // would wrap to 44.
            pixel = static_cast<std::uint8_t>(std::min(255, pixel + shape.coverage[y * shape.width + x]));
        }
    }
}

} // namespace

Font& Font::Load(std::string_view name)
{
    // Callers may hold on to the reference, and the glyph atlas uses the font's address in its
    // keys; both rely on map elements staying in place.
    return PerRun<LoadedFonts>().byName.try_emplace(std::string(name), name).first->second;
}

Font::Font(std::string_view name) : m_library(OpenLibrary(), FT_Done_FreeType), m_face(OpenFace(m_library.get(), name))
{
    // Without scaling, metrics come in font units. The bearing of the flat-topped E is the height
    // of the capitals, so 1400 units in an em of 2000 give 0.7.
    FT_Load_Char(m_face, 'E', FT_LOAD_NO_SCALE);
    m_capHeight = static_cast<float>(m_face->glyph->metrics.horiBearingY) / m_face->units_per_EM;
}

Font::Glyph Font::GlyphOf(char32_t character)
{
    const auto [entry, isNew] = m_glyphs.try_emplace(character);
    // A character whose load fails keeps the default glyph, with index 0 and no advance, and is
    // not tried again.
    if (isNew && FT_Load_Char(m_face, character, FT_LOAD_NO_SCALE) == 0)
        entry->second = {m_face->glyph->glyph_index,
                         static_cast<float>(m_face->glyph->metrics.horiAdvance) / m_face->units_per_EM};
    return entry->second;
}

float Font::Kerning(unsigned leftGlyph, unsigned rightGlyph) const
{
    // Starting from zero means that a failed lookup counts as no kerning.
    FT_Vector kerning{};
    FT_Get_Kerning(m_face, leftGlyph, rightGlyph, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / m_face->units_per_EM;
}

Font::Bitmap Font::Rasterise(unsigned glyph, int pixelSize, float spread)
{
    FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(pixelSize));
    if (FT_Load_Glyph(m_face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    Bitmap bitmap = Render(m_face->glyph, spread);
    // The stroked band follows only the contours and can leave the inside of thick strokes hollow.
    // Rendering works on a copy of the slot's outline, so the slot can be rendered a second time
    // to fill it.
    if (spread > 0)
        FillIn(bitmap, Render(m_face->glyph, 0));
    return bitmap;
}

} // namespace glimmerpot
