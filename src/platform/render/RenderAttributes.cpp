/*
 * Reads attributes into sprites, gradients and points by fetching plain text or numbers first and
 * converting them afterwards. Each function returns whether the attribute was present.
 */
#include "platform/render/RenderAttributes.hpp"

namespace glimmerpot
{
namespace
{

template <class T, class Convert>
bool ReadConverted(const Attributes& attributes, std::string_view name, T& target, Convert convert)
{
    // The text goes into a local first, so that the target is replaced only when there is
    // something to convert.
    std::string text;
    const bool present = attributes.Read(name, text);
    if (present)
        target = convert(text);
    return present;
}

} // namespace

bool ReadSprite(const Attributes& attributes, std::string_view name, Sprite& sprite)
{
    return ReadConverted(attributes, name, sprite,
                         [](std::string_view text) { return text.empty() ? Sprite() : Sprite::Load(text); });
}

bool ReadSprites(const Attributes& attributes, std::string_view name, std::vector<Sprite>& sprites)
{
    return ReadConverted(attributes, name, sprites, Sprite::LoadList);
}

bool ReadGradient(const Attributes& attributes, std::string_view name, Gradient& gradient)
{
    return ReadConverted(attributes, name, gradient, Gradient::Parse);
}

bool ReadPoints(const Attributes& attributes, std::string_view name, std::vector<Vec2>& points)
{
    std::vector<float> numbers;
    if (!attributes.Read(name, numbers))
        return false;
    // The loop below takes two numbers at a time and relies on an even count; "1 2 3" fails here.
    if (numbers.size() % 2 != 0)
        attributes.Fail("needs pairs of numbers in \"" + std::string(name) + "\"");
    // The new points replace the old ones, so an attribute that is present but holds no numbers
    // empties the list.
    points.clear();
    for (std::size_t i = 0; i < numbers.size(); i += 2)
        points.emplace_back(numbers[i], numbers[i + 1]);
    return true;
}

} // namespace glimmerpot
