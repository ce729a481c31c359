/*
 * Reads a curve from an attribute's words and evaluates it at a given time. Read accepts shape
 * words and "time:value" keys, and insists on strictly rising times. Evaluate relies on that order
 * for its binary search and for dividing by the time between two keys. Smooth curves are cubic
 * pieces whose slopes come from the neighbouring keys.
 */
#include "platform/tween/Curve.hpp"

#include "platform/scene/Attributes.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace glimmerpot
{
namespace
{
bool ParseKey(const std::string& word, Curve::Key& key)
{
    const char* end = word.data() + word.size();
    const auto time = std::from_chars(word.data(), end, key.time);
    // Reading at the end is allowed here, as a std::string has a terminating null there; "0.5"
    // without a colon is thus refused.
    if (time.ec != std::errc() || *time.ptr != ':')
        return false;
    const auto value = std::from_chars(time.ptr + 1, end, key.value);
    return value.ec == std::errc() && value.ptr == end;
}

float Slope(const Curve::Key& from, const Curve::Key& to)
{
    return (to.value - from.value) / (to.time - from.time);
}
} // namespace

bool Curve::Read(const Attributes& attributes, std::string_view name)
{
    std::vector<std::string> words;
    if (!attributes.Read(name, words))
        return false;
    *this = Curve();
    for (const std::string& word : words)
    {
        // A shape word may stand anywhere, and the last one counts. The test for no keys lets the
        // first key have any time, even 0 or less.
        if (word == "linear" || word == "step")
            m_shape = word == "linear" ? Shape::Linear : Shape::Step;
        else if (Key key{}; ParseKey(word, key) && (m_keys.empty() || key.time > Length()))
            m_keys.push_back(key);
        else
            attributes.Fail(
                fmt::format("needs \"time:value\" keys in order of time in \"{}\", not \"{}\"", name, word));
    }
    return true;
}

float Curve::Evaluate(float time) const
{
    if (m_keys.empty())
        return 0;
    // Finds the first key later than the time. With keys at 0 and 1, time 0.5 gives 1, and time 1
    // gives 2, so a step changes exactly at its key.
    const std::size_t next = std::ranges::upper_bound(m_keys, time, {}, &Key::time) - m_keys.begin();
    if (next == 0)
        return m_keys.front().value;
    const Key& from = m_keys[next - 1];
    if (next == m_keys.size() || m_shape == Shape::Step)
        return from.value;

    const float span = m_keys[next].time - from.time;
    const float rise = m_keys[next].value - from.value;
    const float t = (time - from.time) / span;
    if (m_shape == Shape::Linear)
        return from.value + rise * t;
    // A cubic Hermite piece: the bend adds the slopes at both keys and vanishes at t = 0 and t =
    // 1. Between 0:0 and 1:10 alone both slopes are 0, so time 0.25 gives 1.5625.
    const float bend = t * (1 - t) * span * ((1 - t) * SlopeAt(next - 1) - t * SlopeAt(next));
    return from.value + rise * t * t * (3 - 2 * t) + bend;
}

float Curve::SlopeAt(std::size_t index) const
{
    if (index == 0 || index + 1 == m_keys.size())
        return 0;
    // The harmonic mean, flat at a peak, is what keeps the curve between its keys.
    const float before = Slope(m_keys[index - 1], m_keys[index]);
    const float after = Slope(m_keys[index], m_keys[index + 1]);
    // Slopes 1 and 3 give 1.5. Opposite signs or a flat side give 0, which also avoids dividing by
    // zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}
} // namespace glimmerpot
