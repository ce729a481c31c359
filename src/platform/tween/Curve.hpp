#pragma once

#include <string_view>
#include <vector>

namespace glimmerpot
{
class Attributes;

/// A value over time, given by keys. Outside the keys it keeps the nearest one's value; without keys it is 0.
class Curve
{
public:
    struct Key
    {
        float time;
        float value;
    };

    enum class Shape
    {
        /// Through the keys without a kink and without overshooting them.
        Smooth,
        Linear,
        Step
    };

    Curve() = default;
    /// The keys are in order of time.
    explicit Curve(std::vector<Key> keys, Shape shape = Shape::Smooth) : m_keys(std::move(keys)), m_shape(shape) {}

    /// Takes over the attribute, such as "linear 0:0 0.5:1", if it is there.
    bool Read(const Attributes& attributes, std::string_view name);

    float Evaluate(float time) const;
    /// The time of the last key.
    float Length() const { return m_keys.empty() ? 0 : m_keys.back().time; }

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Key> m_keys;
    Shape m_shape = Shape::Smooth;
};
} // namespace glimmerpot
