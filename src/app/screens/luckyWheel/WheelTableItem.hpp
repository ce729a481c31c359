#pragma once

#include "platform/core/Color.hpp"
#include "platform/scene/Component.hpp"

#include <cstdint>

namespace glimmerpot
{
class DynamicMaterialAnimator;
class TextHelper;

/// One row of the table of prizes beside a wheel.
class WheelTableItem : public Component
{
public:
    /// Flies up to `y` and counts up to the prize. `turn` is its place in the order of arrival, from 1.
    void Enter(int id, std::int64_t currency, float y, int turn);
    /// After the spin: moves to `y`, and grows if it has won or else shrinks.
    void ShowResult(bool won, float y);

    /// The step to the next row.
    float _height = 50;
    int _Id = 0;
    std::int64_t _Currency = 0;

private:
    void Configure(const Attributes& attributes) override;
    void Awake() override;
    void CountUp(float turn);
    void FlashIcon(float turn);
    void FlyIn(float y, float turn);

    Handle<TextHelper> _TextHelper;
    Color _EndColor;
    Handle<DynamicMaterialAnimator> _IconDynamicMaterialAnimator;
};
} // namespace glimmerpot
