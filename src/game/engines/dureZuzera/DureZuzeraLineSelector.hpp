#pragma once

#include "platform/scene/Node.hpp"
#include "platform/tween/Sequence.hpp"

#include <string_view>

namespace glimmerpot
{
/// The lights and the title that announce three chips on the middle line.
class DureZuzeraLineSelector : public Component
{
public:
    /// Its own, so that pausing the machine's tweens leaves the lights running.
    static constexpr std::string_view TweenId = "DureZuzeraLineSelector";

    void ShowAnimation();

private:
    void OnEnable() override { seq.SetPaused(false); }
    void OnDisable() override { seq.SetPaused(true); }

    void AnimateStrip(Node& strip, float direction);
    void AnimateTitle(Node& title);

    Sequence seq;
};
} // namespace glimmerpot
