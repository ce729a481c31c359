/*
 * Slides a reward card in, pays when it has arrived, holds it and slides it out again. m_owed
 * carries the unpaid sum: Show adds to it, and Pay or OnApplicationQuit takes it and leaves zero,
 * so no sum is paid by both.
 */
#include "app/screens/topBar/QuietLevelUpReward.hpp"

#include "External_Assets/Utils/StringHelper.hpp"
#include "app/components/EffectHelper.hpp"
#include "app/model/CurrencyDispatcher.hpp"
#include "app/model/ProfileHelper.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/tween/Sequence.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(QuietLevelUpReward);

namespace
{
constexpr float HIDDEN_Y = 90;
constexpr float SHOWN_Y = 42;
constexpr float SLIDE_SECONDS = 0.6f;
constexpr float STAY_SECONDS = 3.2f;
} // namespace

void QuietLevelUpReward::Show(std::int64_t reward)
{
    // Showing 100 and then 50 before the card arrives puts 150 on the card and pays it in one go.
    m_owed += reward;
    GetNode().SetActive(true);
    GetNode().Require<Text>("LevelUpCoinReward").SetText(StringHelper::FormatCurrency(m_owed));

    Node& card = GetNode().Require("LevelUpMask");
    // The earlier sequence has to go, or its payment and final deactivation would fall into the
    // new one.
    Tweens::Kill(*this);
    card.SetLocalY(HIDDEN_Y);
    Sequence(*this)
        .Append(Tweens::LocalMoveY(card, SHOWN_Y, SLIDE_SECONDS))
        .AppendCallback([this] { Pay(); })
        .AppendInterval(STAY_SECONDS)
        .Append(Tweens::LocalMoveY(card, HIDDEN_Y, SLIDE_SECONDS))
        .OnComplete([this] { GetNode().SetActive(false); });
}

void QuietLevelUpReward::Pay()
{
    const std::int64_t reward = std::exchange(m_owed, 0);
    ProfileHelper::ClearOwedLevelUpReward(reward);
    EffectHelper::Instance().FlyToTopBar(reward, GetNode().Require("LevelUpCoinIcon").WorldPosition());
}

void QuietLevelUpReward::OnApplicationQuit()
{
    // Coins still owed at quitting are credited directly, without the flight to the top bar.
    if (m_owed <= 0)
        return;
    const std::int64_t reward = std::exchange(m_owed, 0);
    ProfileHelper::ClearOwedLevelUpReward(reward);
    ProfileHelper::AddSoftCurrency(reward, CurrencyDispatcher::DEFAULT);
}
} // namespace glimmerpot
