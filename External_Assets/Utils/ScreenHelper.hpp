#pragma once

#include "External_Assets/Utils/canvas/CanvasScalerCustom.hpp"

namespace glimmerpot
{
/// The size of the design canvas, in design units.
class ScreenHelper
{
public:
    ScreenHelper() = delete;

    static constexpr float GetCanvasWidth() { return CanvasScalerCustom::DEFAULT_WIDTH; }
    static constexpr float GetCanvasHeight() { return CanvasScalerCustom::DEFAULT_HEIGHT; }
};
} // namespace glimmerpot
