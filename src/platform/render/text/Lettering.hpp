#pragma once

#include "platform/render/Gradient.hpp"
#include "platform/render/Quad.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/text/TextLayout.hpp"

namespace glimmerpot
{

/// The quads of a laid-out text: its glyphs several times over, in layers from the back to the front.
class Lettering
{
public:
    struct Layer
    {
        Gradient colors;  ///< From the top of the capitals to the baseline.
        float spread = 0; ///< How far the glyphs are grown.
        Vec2 offset{0, 0};
        bool isFace = false; ///< The face takes the text's colour and gives way to colour tags.
    };

    struct Request
    {
        const TextLayout& layout;
        std::span<const Layer> layers;
        Color faceColor;
        Rect box;
        Vec2 alignment; ///< (0, 0) is the box's bottom left, (1, 1) its top right.
        float scale;    ///< Of the layout, to fit the box.
        float fontSize; ///< The size in the layout that `rasterSize` is for.
        int rasterSize;
    };

    void Build(const Request& request);
    /// False before the first build, and once the glyph atlas has started a new page.
    bool IsUsable() const;

    const Sprite& Page() const { return m_page; }
    const std::vector<Quad>& Quads() const { return m_quads; }

private:
    void AddLayer(const Request& request, const Layer& layer);
    void AddGlyph(const Request& request, const Layer& layer, const TextLayout::Glyph& glyph, Vec2 pen);

    Sprite m_page;
    std::vector<Quad> m_quads;
};

} // namespace glimmerpot
