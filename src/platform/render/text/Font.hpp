#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace glimmerpot
{

/// A typeface. Its measures are in ems and unhinted, so a text has the same shape at every size.
class Font
{
public:
    static constexpr std::string_view DEFAULT = "Lato";

    struct Glyph
    {
        unsigned index = 0; ///< 0 when the font lacks the character.
        float advance = 0;
    };

    /// How much of each pixel a glyph covers, top row first.
    struct Bitmap
    {
        int left = 0; ///< Of the first column, from the pen.
        int top = 0;  ///< Of the first row, above the baseline.
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> coverage;
    };

    /// The font of that name; it lasts for the run. Throws when there is none.
    static Font& Load(std::string_view name);

    explicit Font(std::string_view name);

    Glyph GlyphOf(char32_t character);
    float Kerning(unsigned leftGlyph, unsigned rightGlyph) const;
    float CapHeight() const { return m_capHeight; }

    /// Draws a glyph `pixelSize` pixels to the em, its shape grown by `spread` pixels on every side.
    Bitmap Rasterise(unsigned glyph, int pixelSize, float spread);

private:
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> m_library;
    FT_FaceRec_* m_face = nullptr; ///< Owned by the library.
    float m_capHeight = 0;
    std::unordered_map<char32_t, Glyph> m_glyphs;
};

} // namespace glimmerpot
