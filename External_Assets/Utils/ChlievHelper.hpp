#pragma once

#include <algorithm>
#include <limits>

namespace glimmerpot
{
/// Maps an amount onto a scale of steps: one step per 2,000 below 100,000, and one per 200,000 above.
class ChlievHelper
{
public:
    ChlievHelper() = delete;

    /// Stays within the range of an int.
    static int GetChiev(float findValue)
    {
        constexpr float FINE_UP_TO = 100'000;
        constexpr int STEPS_BELOW_COARSE = 49;
        if (findValue < FINE_UP_TO)
            return Steps(findValue * 0.0005f, 0);
        return Steps(findValue * 0.000005f, STEPS_BELOW_COARSE);
    }

private:
    static int Steps(float steps, int offset)
    {
        constexpr double LOWEST = std::numeric_limits<int>::min();
        const double highest = std::numeric_limits<int>::max() - offset;
        return static_cast<int>(std::clamp(static_cast<double>(steps), LOWEST, highest)) + offset;
    }
};
} // namespace glimmerpot
