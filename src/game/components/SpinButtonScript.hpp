#pragma once

#include "platform/render/Sprite.hpp"
#include "platform/scene/Component.hpp"

namespace glimmerpot
{
/// The faces of the spin button. Reads the pictures "spinButton" and "autoSpinButton".
class SpinButtonScript : public Component
{
public:
    static constexpr int STATE_SPIN = 1;
    static constexpr int STATE_AUTO_SPIN = 2;
    static constexpr int STATE_COLLECT = 3;

    void SetState(int state);

private:
    void Configure(const Attributes& attributes) override;
    void Awake() override { SetState(STATE_SPIN); }

    Sprite SpinButton;
    Sprite AutoSpinButton;
};
} // namespace glimmerpot
