#pragma once

#include "External_Assets/QVFX/motion/DelayTime.hpp"
#include "platform/scene/Component.hpp"

#include <vector>

namespace glimmerpot
{
class Image;

/// Makes the images below its node pulse and flash in turn. It starts whenever it is enabled.
class StarAnimationImage : public Component
{
public:
    void Show();
    void Hide();

private:
    void OnEnable() override { Show(); }
    void Update() override;
    /// One frame of a star: a pulse of `time` frames, then a rest of `delay`.
    static void Step(DelayTime2& star);

    std::vector<DelayTime2> delayTimes;
};
} // namespace glimmerpot
