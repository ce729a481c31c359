/*
 * Turns the wheel to a segment that is chosen before it moves. Spin gets the id from the virtual
 * GetRandomId and plays a wind-up and a long turn, after which SpinCompleted dispatches the id.
 * Halt kills the turn, so no id is sent.
 */
#include "app/screens/luckyWheel/WheelEngine.hpp"

#include "External_Assets/Utils/Randomizer.hpp"
#include "app/model/SoundModel.hpp"
#include "platform/scene/Node.hpp"
#include "platform/tween/Tweens.hpp"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace glimmerpot
{
namespace
{
constexpr int FULL_TURN = 360;
constexpr float WIND_UP_SECONDS = 0.7f;
} // namespace

void WheelEngine::Awake()
{
    BodyWheel = GetNode().Require("BodyWheel");
    // Ten ids give parts of 36 degrees. The division is whole, so the number of ids must divide
    // 360 and must not be zero.
    m_AngleOfPart = FULL_TURN / static_cast<int>(_Ids.size());
}

int WheelEngine::GetRandomId()
{
    return Randomizer::RandomFromArray(_Ids);
}

void WheelEngine::Spin()
{
    _isSpining = true;
    // The drawn id has to be in _Ids; otherwise the index is one past the end and at() throws in
    // SpinCompleted.
    m_SelectedIdByIndex = static_cast<int>(std::ranges::find(_Ids, GetRandomId()) - _Ids.begin());
    // For example, index 3 of ten with five whole turns gives 36 * 3 + 360 * 5 = 1908 degrees.
    const auto degrees = static_cast<float>(m_AngleOfPart * m_SelectedIdByIndex + FULL_TURN * m_timesRotation);

    // Without the whole turns of the spin before, or the wheel would hardly move.
    const float start = std::remainder(BodyWheel->Rotation(), static_cast<float>(FULL_TURN));
    const float windUp = std::sin(glm::radians(start / 2)) + static_cast<float>(m_AngleOfPart) / 2;
    BodyWheel->SetRotation(start);
    m_turn = Sequence(*this)
                 .Append(Tweens::Rotate(*BodyWheel, start + windUp, WIND_UP_SECONDS))
                 .Append(Tweens::Rotate(*BodyWheel, -degrees, m_RotationTimeCoef * degrees).SetEase(Ease::OutCubic))
                 .OnComplete([this] { SpinCompleted(); });
}

void WheelEngine::Halt()
{
    m_turn.Kill();
    StopSoundsOn(GetNode());
    _isSpining = false;
}

void WheelEngine::SpinCompleted()
{
    StopSoundsOn(GetNode());
    PlaySoundOn(GetNode(), &SoundModel::LuckyWheelSpinStop);
    _isSpining = false;
    _SIGNAL_COMPLETED.Dispatch(_Ids.at(m_SelectedIdByIndex));
}
} // namespace glimmerpot
