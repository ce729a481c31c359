#pragma once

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
    /// One star's rhythm, in frames.
    struct DelayTime2
    {
        Handle<Image> spriteRenderer;
        int currentDelay = 0;
        int currentTime = 0;

        void Step();
    };

    void OnEnable() override { Show(); }
    void Update() override;

    std::vector<DelayTime2> delayTimes;
};
} // namespace glimmerpot
