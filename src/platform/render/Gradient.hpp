#pragma once

#include "platform/core/Color.hpp"

#include <string_view>
#include <vector>

namespace glimmerpot
{

/// Colours along 0 to 1.
class Gradient
{
public:
    struct Stop
    {
        float position;
        Color color;
    };

    /// Reads "#fff #fc0@0.4 #a60": a colour without a position is spaced evenly. Throws on anything else.
    static Gradient Parse(std::string_view text);

    Gradient() : Gradient(Color::White()) {}
    explicit Gradient(Color color) : m_stops{{0, color}} {}

    Color At(float position) const;
    const std::vector<Stop>& Stops() const { return m_stops; }

private:
    std::vector<Stop> m_stops;
};

} // namespace glimmerpot
