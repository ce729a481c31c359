/*
 * Gives the base wheel its flames, prize labels and opening whirl, and lets WheelLedger draw the
 * winning id. Spin and SpinCompleted set only where the flames should go, and Update takes them
 * there frame by frame. Halt sets both values to zero, so that no glow lingers.
 */
#include "app/screens/luckyWheel/LuckyWheel.hpp"

#include "External_Assets/QVFX/DynamicMaterial.hpp"
#include "External_Assets/Utils/StringHelper.hpp"
#include "app/model/SoundModel.hpp"
#include "app/screens/luckyWheel/WheelLedger.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(LuckyWheel);

namespace
{
/// The share of the way to their goal that the flames go in a frame.
constexpr float FIRE_APPROACH = 0.1f;
// The approach to zero gets ever slower, so the flames are switched off once they are this faint.
constexpr float FAINTEST_FIRE = 0.004f;
} // namespace

void LuckyWheel::Awake()
{
    WheelEngine::Awake();
    WheelContainer = GetNode().Require("WheelContainer");
    for (DynamicMaterial* fire : GetNode().Require("Fires").GetComponentsInChildren<DynamicMaterial>())
        m_fires.emplace_back(fire);
}

void LuckyWheel::Update()
{
    // Each frame covers a tenth of what is left: towards a goal of 1 the value goes 0, 0.1, 0.19,
    // 0.271.
    m_CurrentAlpha += (m_GoalAlpha - m_CurrentAlpha) * FIRE_APPROACH;
    for (const Handle<DynamicMaterial>& fire : m_fires)
    {
        fire->SetAlpha(m_CurrentAlpha);
        fire->GetNode().SetActive(m_CurrentAlpha > FAINTEST_FIRE);
    }
}

void LuckyWheel::ShowPrizes(const WheelSpinVO& spin)
{
    // Labels are numbered by place on the wheel, not by id: if _Ids starts 1, 4, 8, then Prize1
    // shows the prize of id 4.
    for (std::size_t index = 0; index < _Ids.size(); ++index)
        BodyWheel->Require<Text>("Prize" + std::to_string(index))
            .SetText(StringHelper::FormatNumberToShortString(static_cast<double>(spin.PrizeOf(_Ids[index]))));
}

void LuckyWheel::OpenAnimation()
{
    // A tween left from an earlier opening would pull against the new ones.
    Tweens::Kill(*WheelContainer);
    WheelContainer->SetScale(0);
    WheelContainer->SetRotation(-1000);
    Tweens::Rotate(*WheelContainer, 0, 1).SetEase(Ease::OutSine).SetDelay(0.6f);
    Tweens::Scale(*WheelContainer, 1, 0.65f).SetEase(Ease::OutSine).SetDelay(0.5f);
}

void LuckyWheel::Spin()
{
    PlaySoundOn(GetNode(), &SoundModel::HotWheelSpin);
    m_GoalAlpha = 1;
    m_CurrentAlpha = 0;
    WheelEngine::Spin();
}

void LuckyWheel::Halt()
{
    WheelEngine::Halt();
    m_GoalAlpha = m_CurrentAlpha = 0;
}

int LuckyWheel::GetRandomId()
{
    return WheelLedger::Draw();
}

void LuckyWheel::SpinCompleted()
{
    WheelEngine::SpinCompleted();
    m_GoalAlpha = 0;
}
} // namespace glimmerpot
