#pragma once

#include "tools/bake/Support.hpp"

namespace glimmerpot::bake
{
/// One line of text, centred on the origin in both directions (vertically by its capitals).
struct TextLine
{
    std::string text;
    std::string font;
    double size = 0;
    double spacing = 0; ///< Added between letters, as a share of the size.
    double fit = 0;     ///< The greatest width; 0 for any.
    double arc = 0;     ///< Degrees of a circle that the line spans; positive arches it.
};

/// Turns text into outlines, so that gradients, strokes and widths follow the letters exactly.
class Typesetter
{
public:
    explicit Typesetter(Path fontFolder);

    /// The data of an SVG path.
    std::string Outline(const TextLine& line) const;

private:
    Path FindFont(const std::string& name) const;

    Path m_fontFolder;
};
} // namespace glimmerpot::bake
