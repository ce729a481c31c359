/*
 * Breaks styled characters into lines and gives each glyph a pen position, each line a width and
 * baseline, and the block a size. The constructor calls `SetLine` until no text is left. Each call
 * fills one line through `Follow`, wraps it if needed and passes it to `AddLine`, which stacks it
 * below the earlier ones.
 */
#include "platform/render/text/TextLayout.hpp"

#include "platform/render/text/Font.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{

constexpr float LINE_HEIGHT = 1.2f;

/// Sets a character behind the last of a line. What the font lacks comes from the default font.
TextLayout::Glyph Follow(const TextLayout::Line& line, const StyledCharacter& character,
                         const TextLayout::Options& options)
{
    Font* font = options.font->GlyphOf(character.code).index != 0 ? options.font : &Font::Load(Font::DEFAULT);
    const Font::Glyph glyph = font->GlyphOf(character.code);
    float x = 0;
    if (!line.glyphs.empty())
    {
        const TextLayout::Glyph& last = line.glyphs.back();
        // Glyph indices belong to one font, so no kerning is looked up across a change of font.
        const float kerning = last.font == font ? font->Kerning(last.index, glyph.index) * character.size : 0;
        x = last.x + last.advance + kerning + options.letterSpacing;
    }
    return {character, font, glyph.index, x, glyph.advance * character.size};
}

bool IsSpace(const TextLayout::Glyph& glyph)
{
    return glyph.character.code == U' ';
}

} // namespace

TextLayout::TextLayout(std::span<const StyledCharacter> text, const Options& options)
{
    while (!text.empty())
        text = SetLine(text, options);
}

std::span<const StyledCharacter> TextLayout::SetLine(std::span<const StyledCharacter> text, const Options& options)
{
    Line line;
    std::size_t taken = 0;
    while (taken < text.size() && text[taken++].code != U'\n')
    {
        const Glyph glyph = Follow(line, text[taken - 1], options);
        // A space may hang over the edge, and a first glyph is taken however wide it is. So every
        // call uses up at least one character and the constructor's loop ends.
        if (glyph.x + glyph.advance <= options.wrapWidth || IsSpace(glyph) || line.glyphs.empty())
        {
            line.glyphs.push_back(glyph);
            continue;
        }
        const auto space = std::find_if(line.glyphs.rbegin(), line.glyphs.rend(), IsSpace);
        if (space == line.glyphs.rend())
            m_splitsWord = true;
        else
            line.glyphs.erase(space.base(), line.glyphs.end());
        // Up to here each glyph stands for one character taken. If "ab cd" overflows at "d", "c"
        // is erased and 3 characters count as taken. The space is then dropped from the line but
        // does not open the next.
        taken = line.glyphs.size();
        while (!line.glyphs.empty() && IsSpace(line.glyphs.back()))
            line.glyphs.pop_back();
        break;
    }
    // The first character's size gives a height even to a line that holds only a line break.
    AddLine(std::move(line), text.front().size, options);
    return text.subspan(taken);
}

void TextLayout::AddLine(Line line, float leastSize, const Options& options)
{
    float size = leastSize;
    for (const Glyph& glyph : line.glyphs)
        size = std::max(size, glyph.character.size);

    const float height = size * LINE_HEIGHT;
    // Extra spacing goes above every line but the first. At size 10 and spacing 1.5, the second
    // line starts at 12 + 6 = 18.
    const float top = m_lines.empty() ? 0 : m_size.y + height * (options.lineSpacing - 1);
    line.baseline = top + (height + size * options.font->CapHeight()) / 2;
    line.width = line.glyphs.empty() ? 0 : line.glyphs.back().x + line.glyphs.back().advance;
    m_size = {std::max(m_size.x, line.width), top + height};
    m_lines.push_back(std::move(line));
}

} // namespace glimmerpot
