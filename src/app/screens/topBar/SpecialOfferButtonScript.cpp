/*
 * Shows, hides and animates the offer button. ShowCountdown activates it and sets the timer text
 * and the urgent look, while Update2 moves the text strip through STOPS in a loop. GoToStop sets
 * the index and the time left together, so each stop starts with its full time.
 */
#include "app/screens/topBar/SpecialOfferButtonScript.hpp"

#include "External_Assets/QVFX/InfiniteMove.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(SpecialOfferButtonScript);

namespace
{
/// Where the strip rests, and for how long.
struct Pair
{
    float _PositionX;
    float _TimeToPosition;
};

// One round lasts 2 + 2 + 5 + 3 = 12 seconds.
constexpr Pair STOPS[] = {{0, 2}, {-122, 2}, {-257, 5}, {-387, 3}};
constexpr float REENTRY_X = 130;
// A share of the distance left: from 0 towards -122 the strip goes to -24.4, then to -43.92.
constexpr float APPROACH_PER_FRAME = 0.2f;

constexpr double URGENT_SECONDS = 60;
constexpr float CALM_STRIPE_SPEED = -0.09f;
constexpr float URGENT_STRIPE_SPEED = -0.2f;
} // namespace

void SpecialOfferButtonScript::ShowCountdown(double secondsLeft, std::string_view timeText)
{
    const bool urgent = secondsLeft <= URGENT_SECONDS;
    GetNode().SetActive(true);
    GetNode().Require("AletGlow").SetActive(urgent);
    GetNode().Require<InfiniteMove>("OfferStrip")._OffsetXSpeed = urgent ? URGENT_STRIPE_SPEED : CALM_STRIPE_SPEED;
    GetNode().Require<Text>("TimerTextButton").SetText(timeText);
}

void SpecialOfferButtonScript::Hide()
{
    GetNode().SetActive(false);
}

void SpecialOfferButtonScript::Configure(const Attributes& attributes)
{
    attributes.Read("resetOnEnable", _ResetAnimatioOnEnabled);
    textInfo = GetNode().Require("TextInfo");
    // Without this m_Time would start at 0 and the first update would already leave stop 0.
    GoToStop(0);
}

void SpecialOfferButtonScript::OnEnable()
{
    if (_ResetAnimatioOnEnabled)
        GoToStop(0);
}

void SpecialOfferButtonScript::Update2()
{
    textInfo->SetLocalX(std::lerp(textInfo->LocalPosition().x, STOPS[m_Index]._PositionX, APPROACH_PER_FRAME));
    m_Time -= GetDeltaTime();
    if (m_Time >= 0)
        return;
    GoToStop((m_Index + 1) % std::size(STOPS));
    // After the last stop the strip jumps to 130 and eases in to 0 from there, instead of running
    // back from -387.
    if (m_Index == 0)
        textInfo->SetLocalX(REENTRY_X);
}

void SpecialOfferButtonScript::GoToStop(std::size_t index)
{
    m_Index = index;
    m_Time = STOPS[index]._TimeToPosition;
}
} // namespace glimmerpot
