/*
 * Runs two independent channels, a brightness flash and a moving light, each timed by its own
 * sequence. Refresh restarts both; Update2 then advances those that are switched on until they
 * complete, and dispatches the signal once. The values in m_AddBrightness and m_AddDistortion come
 * on top of the configured ones and never change them. Rest and Resume hide and restore what is
 * shown without touching the sequences.
 */
#include "External_Assets/QVFX/DynamicMaterialAnimator.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Time.hpp"

#include <algorithm>
#include <cmath>

namespace glimmerpot
{
REGISTER_COMPONENT(DynamicMaterialAnimator);

namespace
{

using Curve = DynamicMaterialAnimator::ANIMATION_TYPE;

constexpr float HALF_TURN = 3.1415f;
constexpr float QUARTER_TURN = 1.57079f;

// At t = 0, 0.5 and 1, SIN gives about 0, 1 and 0, BLINK 1, 0.71 and 0, and DIGITAL 1, 1 and 0.
float FlashAt(Curve curve, float t)
{
    if (curve == Curve::DIGITAL)
        return t > 0.5f ? 0 : 1;
    return curve == Curve::SIN ? std::sin(t * HALF_TURN) : std::cos(t * QUARTER_TURN);
}

// The range may run downwards: {1.55, -1.5} with a share of 0.5 gives 1.55 - 1.525 = 0.025.
// Clamping keeps the result between the two ends.
float Within(Vec2 range, float share)
{
    return range.x + std::clamp(share, 0.0f, 1.0f) * (range.y - range.x);
}

// The first argument is a share of a run, the second plain seconds: a frame of 0.1 seconds in a
// run of 2 seconds advances it by 0.05.
float Advance(ProgressTWithSequence& sequence, float secondsPerRun)
{
    return sequence.Update(Time::Delta() / secondsPerRun, Time::Delta());
}

} // namespace

void DynamicMaterialAnimator::Refresh()
{
    if (!m_DynamicMaterial)
        return;
    // Clearing the dispatch flag along with the others lets the signal fire again for the new run.
    m_CompletedBrightness = m_CompletedShiny = m_allAnimationCompletedDispatch = false;
    m_BrightnessSequence.SetSettings(_RepeatsBrightness, _DelayBrightness, _FirstDelayBrightness,
                                     _RepeatSequenceBrightness, _TimesSequenceDelayBrightness);
    m_ShinySequence.SetSettings(_RepeatsShiny, _DelayShiny, _FirstDelayShiny, _RepeatSequenceShiny,
                                _TimesSequenDelayceShiny);
    SwitchLight(_AutoAnimationShiny);
    // A frame may be drawn before the next update: the light waits at its start, not in the middle of the picture.
    m_ShinyWrapper.Distortion(_Distortion + _ShinyOverride.x);
}

void DynamicMaterialAnimator::Rest()
{
    // The exchange stands last so that the flag is set only when a rest really begins. A second
    // call stops here and can't overwrite m_litBeforeRest with the light already off.
    if (!IsRunning() || !m_DynamicMaterial || std::exchange(m_resting, true))
        return;
    m_litBeforeRest = m_DynamicMaterial->_Shiny;
    if (m_litBeforeRest)
        m_DynamicMaterial->SetShiny(false);
    // Goes round RefreshBrightness, which would overwrite m_AddBrightness, the value Resume needs.
    if (m_AddBrightness != 0)
        ShowBrightness(0);
}

void DynamicMaterialAnimator::Resume()
{
    if (!std::exchange(m_resting, false) || !m_DynamicMaterial)
        return;
    // The material keeps the light's place and colour while it is off.
    if (m_litBeforeRest)
        m_DynamicMaterial->SetShiny(true);
    if (m_AddBrightness != 0)
        ShowBrightness(m_AddBrightness);
}

void DynamicMaterialAnimator::Configure(const Attributes& attributes)
{
    ConfigureBrightness(attributes);
    ConfigureShiny(attributes);
    attributes.Read("defaultType", _DefautltType);
}

void DynamicMaterialAnimator::ConfigureBrightness(const Attributes& attributes)
{
    attributes.Read("autoAnimationBrightness", _AutoAnimationBrightness);
    attributes.Read("brightnessType", _BrightnessType,
                    {{"sin", Curve::SIN}, {"blink", Curve::BLINK}, {"digital", Curve::DIGITAL}});
    attributes.Read("brightnessM", _BrightnessM);
    attributes.Read("speedBrightness", _SpeedBrightness);
    attributes.Read("repeatsBrightness", _RepeatsBrightness);
    attributes.Read("firstDelayBrightness", _FirstDelayBrightness);
    attributes.Read("delayBrightness", _DelayBrightness);
    attributes.Read("repeatSequenceBrightness", _RepeatSequenceBrightness);
    attributes.Read("sequenceDelayBrightness", _TimesSequenceDelayBrightness);
    attributes.Read("brightnessOverride", _BrightnessOverride);
}

void DynamicMaterialAnimator::ConfigureShiny(const Attributes& attributes)
{
    ShinySettings::Read(attributes);
    attributes.Read("autoAnimationShiny", _AutoAnimationShiny);
    attributes.Read("animateColor", _AnimateColor);
    attributes.Read("colorShiny2", _ColorShiny2);
    attributes.Read("speedShiny", _SpeedShiny);
    attributes.Read("repeatsShiny", _RepeatsShiny);
    attributes.Read("firstDelayShiny", _FirstDelayShiny);
    attributes.Read("delayShiny", _DelayShiny);
    attributes.Read("repeatSequenceShiny", _RepeatSequenceShiny);
    attributes.Read("sequenceDelayShiny", _TimesSequenDelayceShiny);
    attributes.Read("shinyOverride", _ShinyOverride);
}

void DynamicMaterialAnimator::Update2()
{
    if (!m_DynamicMaterial)
        return;
    // A channel switched off in mid-flash is set back once: RefreshBrightness(0) also zeroes
    // m_AddBrightness, so the second branch isn't taken again.
    if (_AutoAnimationBrightness && !m_CompletedBrightness)
        UpdateBrightness();
    else if (!_AutoAnimationBrightness && m_AddBrightness != 0)
        RefreshBrightness(0);

    if (_AutoAnimationShiny && !m_CompletedShiny)
        UpdateShiny();
    else if (!_AutoAnimationShiny && m_AddDistortion != 0)
        MoveLight(false, 0);

    // A channel that isn't animated counts as done. With neither animated, the signal goes out at
    // the first update after a Refresh.
    const bool finished =
        (m_CompletedBrightness || !_AutoAnimationBrightness) && (m_CompletedShiny || !_AutoAnimationShiny);
    if (finished && !std::exchange(m_allAnimationCompletedDispatch, true))
        SIGNAL_COMPLTED.Dispatch();
}

void DynamicMaterialAnimator::UpdateBrightness()
{
    const float t = Advance(m_BrightnessSequence, _SpeedBrightness);
    RefreshBrightness(ShowsPlain(m_BrightnessSequence) ? 0 : Within(_BrightnessOverride, FlashAt(_BrightnessType, t)));
    // Read after the value is shown, so the completing update still draws its last state before
    // Update2 stops calling this.
    m_CompletedBrightness = m_BrightnessSequence.IsCompleted();
}

void DynamicMaterialAnimator::UpdateShiny()
{
    const float t = Advance(m_ShinySequence, _SpeedShiny);
    const bool lit = !ShowsPlain(m_ShinySequence);
    // The sine makes the light start fast and slow down: with {1.55, -1.5}, t = 0.5 gives a share
    // of 0.71 and an offset of about -0.61, well past the middle.
    MoveLight(lit, lit ? Within(_ShinyOverride, std::sin(t * QUARTER_TURN)) : 0);
    // Has to follow MoveLight, which writes all the settings again when it switches the light on.
    if (lit && _AnimateColor)
        m_ShinyWrapper.SetColorShiny(_ColorShiny + (_ColorShiny2 - _ColorShiny) * std::clamp(t, 0.0f, 1.0f));
    m_CompletedShiny = m_ShinySequence.IsCompleted();
}

// For the flash, plain means that nothing is added; for the light, that it is off.
bool DynamicMaterialAnimator::ShowsPlain(const ProgressTWithSequence& sequence) const
{
    return (_DefautltType == PLAIN_WHEN_IDLE && !sequence.IsProgressing()) ||
           (_DefautltType == PLAIN_WHEN_COMPLETED && sequence.IsCompleted());
}

void DynamicMaterialAnimator::RefreshBrightness(float added)
{
    m_AddBrightness = added;
    ShowBrightness(added);
}

void DynamicMaterialAnimator::ShowBrightness(float added) const
{
    // Passing false leaves the material's fields as the base. With a base of 0.2, adding 0.5 shows
    // 0.7, and adding 0.1 next shows 0.3, not 0.8. The kind of brightness not in use is shown as
    // 0.
    m_DynamicMaterial->SetBrightness(_BrightnessM ? 0 : added + m_DynamicMaterial->_Brightness, false);
    m_DynamicMaterial->SetBrightnessMultiply(_BrightnessM ? added + m_DynamicMaterial->_BrightnessM : 0, false);
}

void DynamicMaterialAnimator::MoveLight(bool on, float added)
{
    m_AddDistortion = added;
    // Switching only on a change avoids writing the settings at every update. The position comes
    // afterwards, when the wrapper has been given the material.
    if (on != m_DynamicMaterial->_Shiny)
        SwitchLight(on);
    m_ShinyWrapper.Distortion(_Distortion + added);
}

} // namespace glimmerpot
