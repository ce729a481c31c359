/*
 * Turns a short gradient notation into an SVG gradient element, picking the kind by how the paint
 * begins and building a stop for each listed colour. Any other paint gives nothing, while a
 * gradient with fewer than two colours throws.
 */
#include "tools/bake/Gradient.hpp"

#include "tools/bake/ArtError.hpp"
#include "tools/bake/Support.hpp"

#include <algorithm>

namespace glimmerpot::bake
{
namespace
{
struct GradientKind
{
    std::string_view opening;
    std::string_view element;
    // Linear gradients start at the top left corner by default, so giving the end point sets the
    // direction.
    std::string_view attributes;
};

constexpr GradientKind KINDS[] = {
    {"down(", "linearGradient", R"(x2="0" y2="1")"},
    {"across(", "linearGradient", R"(x2="1" y2="0")"},
    {"diagonal(", "linearGradient", R"(x2="1" y2="1")"},
    {"radial(", "radialGradient", ""},
    {"ball(", "radialGradient", R"(cx=".38" cy=".3" r=".75")"},
};

/// Stops without an offset take the place they would have if all were spread evenly.
std::string Stops(const std::vector<std::string>& stops)
{
    // This also keeps the division by size - 1 below from dividing by zero.
    if (stops.size() < 2)
        throw ArtError("a gradient needs two colours");
    std::string elements;
    for (std::size_t index = 0; index < stops.size(); ++index)
    {
        auto words = Split(stops[index]);
        // The even place is appended behind any given offset, and the second word is used. Of
        // "#fff, #f00 .4, #0000" the stops lie at 0, .4 and 1; the 0.5 is ignored.
        words.push_back(fmt::format("{}", static_cast<double>(index) / static_cast<double>(stops.size() - 1)));
        elements += fmt::format(R"(<stop stop-color="{}" offset="{}"/>)", words[0], words[1]);
    }
    return elements;
}
} // namespace

std::optional<std::string> ExpandGradient(std::string_view paint)
{
    const auto kind =
        std::ranges::find_if(KINDS, [&](const GradientKind& each) { return paint.starts_with(each.opening); });
    if (kind == std::end(KINDS))
        return std::nullopt;
    return fmt::format("<{0} {1}>{2}</{0}>", kind->element, kind->attributes,
                       Stops(Split(paint.substr(kind->opening.size()), ",)")));
}
} // namespace glimmerpot::bake
