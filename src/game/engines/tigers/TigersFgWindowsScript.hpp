#pragma once

#include "game/components/FeatureWindow.hpp"
#include "platform/core/Signal.hpp"

namespace glimmerpot
{
class Button;

/// Tigers' windows; of these, the choice among the three bonus games needs code of its own.
class TigersFgWindowsScript final : public FeatureWindow
{
public:
    /// Waits for the player, also in autoplay.
    void ShowBonusStartWindow();

    /// With the game's type, 1 to 3, once the window has closed.
    Signal<int> SignalChosen;

private:
    void Awake() override;
    void SetChoosable(bool choosable) const;
    void Choose(int type);

    std::vector<Button*> m_choices;
};
} // namespace glimmerpot
