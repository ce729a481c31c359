#pragma once

#include "External_Assets/QVFX/motion/DelayTime.hpp"
#include "platform/scene/Component.hpp"

#include <vector>

namespace glimmerpot
{
/// Makes the images below its node pulse and flash in turn. It starts whenever it is enabled.
class StarAnimationImage : public Component
{
public:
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
    /// One frame of a star's rhythm: a pulse of `time` frames, then a rest of `delay`.
    static void Pulse(DelayTime2& star);

    std::vector<Handle<Image>> sprites;
    std::vector<Handle<Image>> spritesToAnimate;
    std::vector<DelayTime2> delayTimes;
    int m_currentSpeed = 0;
    std::size_t m_currentIndex = 0;
    bool m_show = false;
};
} // namespace glimmerpot
