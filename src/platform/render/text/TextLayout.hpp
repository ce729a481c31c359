#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/render/text/RichText.hpp"

#include <limits>
#include <span>

namespace glimmerpot
{

class Font;

/// Characters set in lines. A line's capitals stand in its middle, whatever the font, so a centred label looks centred.
class TextLayout
{
public:
    struct Options
    {
        Font* font = nullptr;
        float letterSpacing = 0; ///< In design units.
        float lineSpacing = 1;
        float wrapWidth = std::numeric_limits<float>::infinity();
    };

    struct Glyph
    {
        StyledCharacter character;
        Font* font;
        unsigned index;
        float x; ///< Of the pen, from the start of the line.
        float advance;
    };

    struct Line
    {
        std::vector<Glyph> glyphs;
        float width = 0;
        float baseline = 0; ///< Below the top of the block.
    };

    TextLayout() = default;
    TextLayout(std::span<const StyledCharacter> text, const Options& options);

    const std::vector<Line>& Lines() const { return m_lines; }
    Vec2 Size() const { return m_size; }
    /// Whether a word was wider than a whole line and had to be split.
    bool SplitsWord() const { return m_splitsWord; }

private:
    /// Sets one line and returns what is left for the next.
    std::span<const StyledCharacter> SetLine(std::span<const StyledCharacter> text, const Options& options);
    void AddLine(Line line, float leastSize, const Options& options);

    std::vector<Line> m_lines;
    Vec2 m_size{0, 0};
    bool m_splitsWord = false;
};

} // namespace glimmerpot
