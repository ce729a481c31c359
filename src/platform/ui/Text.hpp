#pragma once

#include "platform/render/MaterialGraphic.hpp"

#include <string>
#include <string_view>

namespace glimmerpot
{

class TextLayout;

/// A text in its node's rectangle, sharp at any scale. It shrinks when it would not fit, and may hold nested
/// <color=#rrggbb> and <size=N> tags. The graphic's colour is that of the letters' face; its alpha fades all.
class Text : public MaterialGraphic
{
public:
    Text();
    ~Text() override;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text);
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float size);
    /// (0, 0) is the rectangle's bottom left, (1, 1) its top right.
    Vec2 Alignment() const { return m_alignment; }
    void SetAlignment(Vec2 alignment);
    /// Off, tags show as they are written: for what a player has typed.
    void SetTags(bool tags);

    /// The width of the longest line at the full font size, without wrapping.
    float PreferredWidth() const;
    /// The height at the full font size, wrapped to the node's width if it wraps.
    float PreferredHeight() const;
    /// The size of the text as it shows, wrapped and shrunk.
    Vec2 ShownSize() const;
    float ShownFontSize() const;

    void Draw(Painter& painter, const Placement& placement) override;
    bool KeepsShape() const override { return true; }

private:
    struct Look;
    struct Fitted;

    void Configure(const Attributes& attributes) override;
    TextLayout LayOut(float wrapWidth) const;
    Fitted FitInto(Vec2 box) const;

    std::string m_text;
    float m_fontSize = 24;
    float m_minFontSize = 6;
    float m_letterSpacing = 0;
    float m_lineSpacing = 1;
    Vec2 m_alignment{0.5f, 0.5f};
    bool m_wraps = false;
    bool m_fits = true;
    bool m_tags = true;
    bool m_changed = true;
    /// Kept out of this header, which nearly every view includes.
    std::unique_ptr<Look> m_look;
};

} // namespace glimmerpot
