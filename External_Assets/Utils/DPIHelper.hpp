#pragma once

#include "platform/core/Geometry.hpp"

namespace glimmerpot
{
/// Density-independent pixels: one dp is a pixel on a screen of 160 dots per inch. A screen of unknown density
/// counts as such a screen.
class DPIHelper
{
public:
    static constexpr float DEFAULT_DPI = 160;

    /// Margins on the four sides.
    struct RectOffset
    {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;

        bool operator==(const RectOffset&) const = default;
    };

    DPIHelper() = delete;

    static float GetDPI();
    /// Pixels per dp.
    static float GetScale();

    /// Rounded to the nearest pixel.
    static int DpToPixel(float dp);
    static RectOffset DpToPixel(const RectOffset& dp);
    /// Rounded down by a half, so that a whole number of dp never spills over: 160 px at 160 dpi are 159 dp.
    static int PixelToDp(float px);
    /// The screen in dp, from the origin. Measured on the first call of a run and kept.
    static Rect ScreenSizeDpUnit();
};
} // namespace glimmerpot
