#pragma once

#include "External_Assets/QVFX/ShinyEffect.hpp"
#include "External_Assets/Utils/time/ProgressTWithSequence.hpp"
#include "platform/core/Signal.hpp"

namespace glimmerpot
{

/// Flashes the brightness of its node's image and sweeps a light over it, from each enabling or reset on.
class DynamicMaterialAnimator : public ShinyEffect
{
public:
    enum class ANIMATION_TYPE
    {
        SIN,     ///< Up and down again.
        BLINK,   ///< Full at once, then fading.
        DIGITAL, ///< On for the first half.
    };

    // Values of `_DefautltType`. With any other the curve's value always shows.
    static constexpr int PLAIN_WHEN_COMPLETED = 1;
    static constexpr int PLAIN_WHEN_IDLE = 2;

    /// Restarts both channels from their settings.
    void Refresh() override;
    void ResetBrightnessAnimation() { Refresh(); }
    void ResetShinyAnimation() { Refresh(); }
    /// Shows the image as configured, without the light or the flash, until `Resume`; while running only. A still
    /// picture of the scene is taken meanwhile, in which a light caught on its way would stay as a smear.
    void Rest();
    /// Shows the light and the flash again as they stood.
    void Resume();

    bool IsBrightnessCompleted() const { return m_CompletedBrightness; }
    bool IsShinyCompleted() const { return m_CompletedShiny; }

    /// Once a run, when every animated channel has completed.
    Signal<> SIGNAL_COMPLTED;

    bool _AutoAnimationBrightness = false;
    ANIMATION_TYPE _BrightnessType = ANIMATION_TYPE::SIN;
    bool _BrightnessM = false;  ///< Flashes the multiplicative brightness in place of the additive.
    float _SpeedBrightness = 1; ///< Seconds to a flash.
    int _RepeatsBrightness = ProgressT::ENDLESS;
    float _FirstDelayBrightness = 0;
    float _DelayBrightness = 0;
    int _RepeatSequenceBrightness = 0;
    float _TimesSequenceDelayBrightness = 0;
    Vec2 _BrightnessOverride{0, 1}; ///< What is added at the curve's 0 and at its 1.

    bool _AutoAnimationShiny = false;
    bool _AnimateColor = false; ///< Blends the light's colour to `_ColorShiny2` during a sweep.
    Color _ColorShiny2;
    float _SpeedShiny = 1; ///< Seconds to a sweep.
    int _RepeatsShiny = ProgressT::ENDLESS;
    float _FirstDelayShiny = 0;
    float _DelayShiny = 0;
    int _RepeatSequenceShiny = 0;
    float _TimesSequenDelayceShiny = 0;
    Vec2 _ShinyOverride{1.55f, -1.5f}; ///< Where the light starts and ends.

    int _DefautltType = PLAIN_WHEN_IDLE;

private:
    void Configure(const Attributes& attributes) override;
    void Update2() override;

    void ConfigureBrightness(const Attributes& attributes);
    void ConfigureShiny(const Attributes& attributes);
    void UpdateBrightness();
    void UpdateShiny();
    bool ShowsPlain(const ProgressTWithSequence& sequence) const;
    void RefreshBrightness(float added);
    void ShowBrightness(float added) const;
    void MoveLight(bool on, float added);

    ProgressTWithSequence m_BrightnessSequence;
    ProgressTWithSequence m_ShinySequence;
    float m_AddBrightness = 0;
    float m_AddDistortion = 0;
    bool m_CompletedBrightness = false;
    bool m_CompletedShiny = false;
    bool m_allAnimationCompletedDispatch = false;
    bool m_resting = false;
    bool m_litBeforeRest = false;
};

} // namespace glimmerpot
