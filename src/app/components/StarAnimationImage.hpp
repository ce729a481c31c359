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
    /// One star's rhythm, in frames: after `currentDelay` it pulses for `time` frames, then rests for `delay`.
    struct DelayTime2
    {
        int delay = 0;
        int currentDelay = 0;
        int time = 0;
        int currentTime = 0;
        Handle<Image> spriteRenderer;
    };

    /// Starts every star's rhythm again.
    void Show();
    void Hide();

    /// The frames between two stars of the count that records them one by one.
    int speed = 5;

private:
    /// Reads "speed".
    void Configure(const Attributes& attributes) override;
    void OnEnable() override { Show(); }
    void Update() override;
    void ResetStars();
    static void Pulse(DelayTime2& star);

    std::vector<Handle<Image>> sprites;
    std::vector<Handle<Image>> spritesToAnimate;
    std::vector<DelayTime2> delayTimes;
    int m_currentSpeed = 0;
    std::size_t m_currentIndex = 0;
    bool m_show = false;
};
} // namespace glimmerpot
