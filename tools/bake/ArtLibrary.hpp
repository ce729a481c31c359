#pragma once

#include "tools/bake/ArtError.hpp"
#include "tools/bake/Sprite.hpp"
#include "tools/bake/Support.hpp"

#include <list>
#include <random>

namespace glimmerpot::bake
{
/// Every sheet under the art folder, and the sprites and definitions in them.
class ArtLibrary
{
public:
    explicit ArtLibrary(const Path& folder);

    const std::vector<Sprite>& Sprites() const { return m_sprites; }

    /// `name` is "atlas/name", or a bare name in the atlas of `user`.
    const Sprite& FindSprite(const std::string& name, const Sprite& user) const;

    /// The `<shape>` (or, if not `isShape`, other element) with this id, or a null node. The nearest wins: around
    /// `referrer`, around the sprite, in the shared sheets, and last in the other sheets of its atlas.
    pugi::xml_node FindDefinition(std::string_view id, bool isShape, pugi::xml_node referrer, const Sprite& user) const;

    /// One set of variables for each round of an `<each>` or `<repeat>`.
    static std::vector<Variables> Rounds(pugi::xml_node loop, const Variables& outer, std::mt19937& random);

    /// Runs `action`, and puts the file and line of `node` before the message of a fault in it.
    template <typename Action>
    auto At(pugi::xml_node node, Action action) const
    {
        try
        {
            return action();
        }
        catch (const ArtError& error)
        {
            throw std::runtime_error(fmt::format("{}: {}", Locate(node), error.what()));
        }
    }

private:
    struct Sheet
    {
        Path file;
        std::string name;
        std::string atlas; ///< Empty for a shared sheet.
        std::string text;
        pugi::xml_document document;

        std::string Locate(std::ptrdiff_t offset) const;
    };

    void Load(const Path& file, const Path& relative);
    void Collect(const Sheet& sheet, pugi::xml_node parent, const Variables& variables);
    void Add(Sprite sprite);
    std::string Locate(pugi::xml_node node) const;

    std::list<Sheet> m_sheets;
    std::vector<Sprite> m_sprites;
};
} // namespace glimmerpot::bake
