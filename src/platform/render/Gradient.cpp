/*
 * Parses a list of colours into stops sorted by position and blends between neighbouring stops. At
 * relies on that order and on there being at least one stop, which the constructors provide.
 */
#include "platform/render/Gradient.hpp"

#include "platform/core/Resources.hpp"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>

namespace glimmerpot
{
namespace
{

Gradient::Stop ParseStop(std::string_view word, float position)
{
    const auto at = word.find('@');
    const auto color = Color::FromHex(word.substr(0, at));
    const bool placed =
        at == std::string_view::npos || std::from_chars(word.begin() + at + 1, word.end(), position).ptr == word.end();
    if (!color || !placed)
        throw ResourceError("\"" + std::string(word) + "\" is no colour of a gradient");
    return {position, *color};
}

} // namespace

Gradient Gradient::Parse(std::string_view text)
{
    std::istringstream stream{std::string(text)};
    const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
    Gradient gradient;
    // Empty text keeps the white stop of the default gradient.
    if (!words.empty())
        gradient.m_stops.clear();
    for (std::size_t i = 0; i < words.size(); ++i)
        gradient.m_stops.push_back(
            ParseStop(words[i], i == 0 ? 0 : static_cast<float>(i) / static_cast<float>(words.size() - 1)));
    // Stops at the same position keep their written order, which gives a hard edge.
    std::ranges::stable_sort(gradient.m_stops, {}, &Stop::position);
    return gradient;
}

Color Gradient::At(float position) const
{
    const auto next = std::ranges::upper_bound(m_stops, position, {}, &Stop::position);
    if (next == m_stops.begin())
        return next->color;
    const Stop& last = *std::prev(next);
    // `next` lies strictly beyond `position`, so the divisor cannot be zero. Between stops at 0.4
    // and 1, position 0.7 blends them half and half.
    return next == m_stops.end() ? last.color
                                 : last.color + (next->color - last.color) *
                                                    ((position - last.position) / (next->position - last.position));
}

} // namespace glimmerpot
