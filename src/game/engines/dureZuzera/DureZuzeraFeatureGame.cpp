/*
 * Plays one round of a prize wheel. StartFeatureGame resets the wheel and slides it in,
 * FadeInComplete unlocks the button, and a press draws the field, announces the prize and turns
 * the disc to it. SpinComplete shows the prize, sends the wheel away and dispatches
 * SignalComplete. The result is fixed before the disc moves; the animation merely follows it.
 */
#include "game/engines/dureZuzera/DureZuzeraFeatureGame.hpp"

#include "External_Assets/Utils/StringHelper.hpp"
#include "External_Assets/Utils/TextHelper.hpp"
#include "app/model/SoundModel.hpp"
#include "game/LevelEngine.hpp"
#include "game/LevelEngineBoss.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/scene/Random.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(DureZuzeraFeatureGame);

namespace
{
constexpr int FIELDS = DureZuzeraFeatureGame::_multipliers.size();
constexpr int FULL_TURNS = 4;
constexpr float SECONDS_PER_FIELD = 0.1f;
constexpr float SLIDE_SECONDS = 0.4f;
/// The wheel rises from below the machine and leaves a little less far down.
constexpr float RISE_FROM_Y = -880;
constexpr float LEAVE_TO_Y = -800;
} // namespace

void DureZuzeraFeatureGame::InitTexts(const Node& disc, std::int64_t bet, const std::string& prefix)
{
    for (int field = 0; field < FIELDS; ++field)
        disc.Require<Text>("Field" + std::to_string(field))
            .SetText(prefix + StringHelper::FormatNumberToShortString(bet * _multipliers[field]));
}

void DureZuzeraFeatureGame::Awake()
{
    Koleso = &GetNode().Require("Koleso");
    // The disc is a node of its own, so the prize and the button rise and leave with Koleso but do
    // not turn with it.
    KolesoBot = &Koleso->Require("KolesoBot");
    m_prize = &Koleso->Require("Prize");
    SpinButton = &Koleso->Require<Button>("WheelButton");
    SpinButton->SignalClick.AddListener(this, [this] { SpinButtonClick(); });
    FeatureWindow::Awake();
}

void DureZuzeraFeatureGame::StartFeatureGame()
{
    SpinButton->SetInteractable(false);
    // The turn is worked out from the rest position, so a disc left at the last result would stop
    // on the wrong field.
    KolesoBot->SetRotation(0);
    m_prize->SetScale(0);
    m_prize->Require<TextHelper>("WinText").SetNumber(0);
    // Written anew for each round, because the prizes depend on the current bet.
    InitTexts(*KolesoBot, Machine()._bet);
    ShowPanel("Koleso");
    // The rise is a tween of its own, outside the machine's timelines, so that nothing that pauses them holds it.
    Koleso->SetLocalY(RISE_FROM_Y);
    Tweens::LocalMoveY(*Koleso, 0, SLIDE_SECONDS).SetEase(Ease::Linear).OnComplete([this] { FadeInComplete(); });
}

void DureZuzeraFeatureGame::FadeInComplete()
{
    SpinButton->SetInteractable(true);
    if (LevelEngineBoss::Instance().IS_AUTO_TEST_MODE)
        Machine().NewSequence().InsertCallback(1, [this] { SpinButtonClick(); });
}

void DureZuzeraFeatureGame::SpinButtonClick()
{
    // The automatic press calls this method directly and may come after a press by hand; the check
    // keeps the round to one draw.
    if (!SpinButton->IsInteractable())
        return;
    SpinButton->SetInteractable(false);
    PlaySound(&SoundModel::ChipChanceFeatureGame);
    const int field = Random::Range(0, FIELDS);
    const std::int64_t prize = Machine()._bet * _multipliers[field];
    SignalDrawn.Dispatch(prize);

    // Field 3 gives 4 x 12 + 3 = 51 steps of -30 degrees: four full turns and 90 degrees more, in
    // 5.1 seconds. That brings the fourth entry, 30 bets, under the pointer.
    const auto steps = static_cast<float>(FULL_TURNS * FIELDS + field);
    Machine()
        .NewSequence()
        .SetDelay(0.5f)
        .AppendCallback([this] { PlaySoundOn(*Koleso, &SoundModel::LuckyWheelSpin); })
        .Append(Tweens::Rotate(*KolesoBot, -360.0f / FIELDS * steps, steps * SECONDS_PER_FIELD).SetEase(Ease::OutCubic))
        .OnComplete([this, prize] { SpinComplete(prize); });
}

void DureZuzeraFeatureGame::SpinComplete(std::int64_t prize)
{
    StopSoundsOn(*Koleso);
    PlaySoundOn(*Koleso, &SoundModel::LuckyWheelSpinStop);
    // The times count from the start of the sequence, not from the step before. The prize is full
    // size at 0.7 and shrinks from 2.7, while the button grows back to full size, which
    // StartFeatureGame does not do. The wheel slides out from 3.3 to 3.7 and is hidden at 3.9, so
    // listeners of SignalComplete find it gone.
    Machine()
        .NewSequence()
        .Insert(0, Tweens::Scale(SpinButton->GetNode(), 0, 0.3f))
        .Insert(0.3f, Tweens::Scale(*m_prize, 1, 0.4f))
        .InsertCallback(0.7f, [=, this] { m_prize->Require<TextHelper>("WinText").SetNumberWithAnimation(prize, 1); })
        .Insert(2.7f, Tweens::Scale(*m_prize, 0, 0.3f))
        .Insert(2.7f, Tweens::Scale(SpinButton->GetNode(), 1, 0.6f))
        .Insert(3.3f, Tweens::LocalMoveY(*Koleso, LEAVE_TO_Y, SLIDE_SECONDS).SetEase(Ease::Linear))
        .InsertCallback(3.9f, [this] { HideAll(); })
        .InsertCallback(4, [=, this] { SignalComplete.Dispatch(prize); });
}
} // namespace glimmerpot
