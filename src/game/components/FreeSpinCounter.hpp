#pragma once

#include "platform/scene/Component.hpp"
#include "platform/tween/Tween.hpp"

namespace glimmerpot
{
/// The panel that counts the spins left in a feature, on its `TextHelper` "Spins". It starts hidden.
class FreeSpinCounter : public Component
{
public:
    void SetSpins(int spins);
    /// Slides in from below, unless it is shown already.
    void Show();
    void Hide();

protected:
    void Awake() override;

private:
    float m_restingY = 0;
    Tween m_entrance;
};
} // namespace glimmerpot
