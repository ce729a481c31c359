#pragma once

#include "tools/bake/ArtLibrary.hpp"

#include <map>
#include <memory>

namespace glimmerpot::bake
{
class IconSets;
class Typesetter;

/// Writes one sprite as a plain, self-contained SVG document: every shorthand is spelt out, and only the definitions
/// that the sprite uses come along, so the text changes exactly when the picture may.
class SvgComposer
{
public:
    SvgComposer(const ArtLibrary& library, IconSets& icons, const Typesetter& typesetter);

    /// The sprite's document; `margin` widens its canvas by so many pixels at the left and at the right.
    std::string Compose(const Sprite& sprite, int margin = 0);

private:
    /// What an element sees of the place it is drawn in.
    struct Scope
    {
        const Sprite* sprite = nullptr;
        Variables variables;
        std::string content; ///< What the caller of the enclosing shape put inside it.
    };

    /// An element with its attributes worked out. A shorthand takes those it knows; the rest are written out.
    struct Element
    {
        pugi::xml_node node;
        Variables attributes;

        std::string Take(std::string_view name, std::string_view fallback = "");
        double TakeNumber(std::string_view name, std::string_view fallback = "0");
    };

    std::string Children(pugi::xml_node parent, const Scope& scope);
    std::string Draw(pugi::xml_node node, const Scope& scope);
    std::string DrawElement(pugi::xml_node node, const Scope& scope);
    std::string DrawTag(Element& element, const Scope& scope);
    std::string DrawLoop(Element& loop, const Scope& scope);
    std::string DrawShape(Element& call, pugi::xml_node shape, const Scope& scope);
    std::string DrawPicture(Element& picture, const Scope& scope);
    std::string DrawLabel(Element& label, const Scope& scope);
    std::string DrawEmoji(Element& emoji, const Scope& scope);

    std::string Place(Element& element, const std::string& body, const Scope& scope);
    std::string Write(std::string_view tag, Element& element, const std::string& body, const Scope& scope);
    std::string Resolve(std::string_view name, const std::string& value, pugi::xml_node referrer, const Scope& scope);
    std::string Import(const std::string& id, pugi::xml_node referrer, const Scope& scope);
    std::string Define(const std::string& element);
    std::string Substitute(std::string_view text, const Variables& variables);
    void Scatter(pugi::xml_node definition);

    const ArtLibrary& m_library;
    IconSets& m_icons;
    const Typesetter& m_typesetter;
    std::vector<std::string> m_definitions;
    std::mt19937 m_random;
    /// The random sequence each time that a definition was drawn outside a scatter drawn again.
    std::map<const void*, std::vector<std::shared_ptr<const std::mt19937>>> m_scatters;
    std::shared_ptr<const std::mt19937> m_lastScatter; ///< Shared while no value is drawn in between.
    /// For each scatter drawn again, inner ones last: how often each definition has been drawn in it so far.
    std::vector<std::map<const void*, std::size_t>> m_again;
    int m_depth = 0;
};
} // namespace glimmerpot::bake
