#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/scene/Component.hpp"

#include <cstdint>

namespace glimmerpot
{
class TextHelper;

/// The jackpot panel, and the keeper of the profile's jackpot and of the eyes counted towards it.
class TigerEyeScript : public Component
{
public:
    static constexpr int EYES_FOR_JACKPOT = 20;

    static bool DoesNextEyeWin();

    /// A tenth of a paid bet.
    void AddToJackpot(std::int64_t bet);
    void AddTigerEye();
    /// Returns the jackpot, which begins again from nothing in the profile, as do the eyes.
    static std::int64_t TakeJackpot();
    /// Lets both labels show the profile's jackpot and eyes.
    void RefreshClear();
    /// In world space.
    Vec2 JackpotPosition() const;

private:
    void Awake() override;
    void ShowTigerAnimation();
    void ShowTigerAnimationRefreshText();

    TextHelper* JackpotText = nullptr;
    TextHelper* EyeCountText = nullptr;
};
} // namespace glimmerpot
