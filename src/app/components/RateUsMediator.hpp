#pragma once

#include "platform/scene/Component.hpp"
#include "platform/scene/Singleton.hpp"

namespace glimmerpot
{
/// Decides when the player may be asked to rate the game: not too early, not too often, and at some point never again.
class RateUsMediator : public Component, public Singleton<RateUsMediator>
{
public:
    /// True when the prompt was opened.
    bool TryShowRateDialog() const;
    bool CanRateUse() const;

    void RateClicked();
    void LaterClicked();
    void NeverClicked() { LaterClicked(); }

private:
    static constexpr double FIRST_WAIT_SECONDS = 240;
    static constexpr double LATER_WAIT_SECONDS = 300;

    void Update() override;

    /// Real seconds until the prompt may be shown.
    double m_RrateSessionTime = FIRST_WAIT_SECONDS;
    int m_CurrentSessionShowCount = 0;
    bool m_SessionRated = false;
};
} // namespace glimmerpot
