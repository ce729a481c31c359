/*
 * Pays the level-up reward and then gives control back to the machine. The object in m_offer
 * stands for the unpaid reward: Init makes it, and whichever of GetReward and OnApplicationQuit
 * comes first takes it, so that the other returns without paying. Both buttons, the back key, the
 * timer and the video's answer all end in GetReward, which pays and calls Leave to slide the panel
 * out.
 */
#include "app/screens/levelUpPopup/LevelUpPopupView.hpp"

#include "External_Assets/Utils/MathHelper.hpp"
#include "External_Assets/Utils/StringHelper.hpp"
#include "External_Assets/Utils/animation/AnimationBasic.hpp"
#include "External_Assets/Utils/time/CallBackManager.hpp"
#include "app/components/AnalyticsWrapper.hpp"
#include "app/components/ButtonBinding.hpp"
#include "app/components/EffectHelper.hpp"
#include "app/components/ads/AdsManager.hpp"
#include "app/definitions/AllDefinitions.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/SoundModel.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/levelScreen/LevelScreenView.hpp"
#include "app/screens/winPopup/MachineHandBack.hpp"
#include "game/ILevelEngine.hpp"
#include "game/LevelEngineBoss.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/services/Continuation.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(LevelUpPopupView);

namespace
{
constexpr std::string_view POPUP_ID = "LevelUpPopup";
constexpr std::string_view AUTOMATIC_COLLECT = "NormalButtonClick";
constexpr float TEST_COLLECT_SECONDS = 2;
constexpr float AUTOPLAY_COLLECT_SECONDS = 8;
} // namespace

void LevelUpPopupView::Awake()
{
    CloseButton = &GetNode().Require<Button>("CloseButton");
    CloseButton->SignalClick.AddListener(this, [this] { NormalButtonClick(); });
    DoubleButton = &BindButton(*this, "DoubleButton", "DoubleButtonClick", [this] { DoubleButtonClick(); });
}

void LevelUpPopupView::Init(const ViewParams&)
{
    ScreenView::Init({});
    AnalyticsWrapper::TrackLevelUp();
    // Each opening gets its own object. Replacing an old one also ends a timer or a video's answer
    // that was still tied to it.
    m_offer = std::make_unique<Object>();
    m_reward = ProfileHelper::LastLevelUpInfo().LevelUpReward;
    ShowAmounts();
    CloseButton->SetInteractable(true);
    DoubleButton->SetInteractable(true);
    // With no video ready, only the plain reward can be taken.
    DoubleButton->GetNode().SetActive(RewardedVideoAds::IsAvailable());
    GetNode().RequireComponent<AnimationBasic>().PlayOnIndex(0, true);
    ScheduleAutomaticCollect();
}

void LevelUpPopupView::FadeIn()
{
    PlaySound(&SoundModel::LevelUpFanfare);
    // Leave moves the panel up to 800, so a view that is shown again has to be put back first.
    Panel().SetLocalPosition({0, 0});
    PopupView::FadeIn();
}

void LevelUpPopupView::OnApplicationQuit()
{
    // Tests and takes the offer in one step; a reward that GetReward has already paid is not paid
    // again.
    if (!std::exchange(m_offer, nullptr))
        return;
    ProfileHelper::ClearOwedLevelUpReward(m_reward);
    ProfileHelper::AddSoftCurrency(m_reward, CurrencyDispatcher::DEFAULT);
}

void LevelUpPopupView::ShowAmounts()
{
    const int level = ProfileHelper::GetPlayerLevel();
    // Before any machine has been chosen, the bet is looked up under "default".
    const std::int64_t maxBet = ProfileHelper::GetMaxBetByPlayerLevel(level, LevelScreenView::CurrentSlotId("default"));
    GetNode().Require<Text>("LevelText").SetText(std::to_string(level));
    GetNode().Require<Text>("CreditsText").SetText(StringHelper::FormatCurrency(m_reward));
    GetNode().Require<Text>("MaxBetText").SetText(StringHelper::FormatCurrency(maxBet));
    GetNode().Require<Text>("DoubleButton/Label").SetText(StringHelper::FormatCurrency(RaisedReward()));
}

// In test mode the reward is collected after 2 seconds, even if autoplay is waiting too; with
// autoplay alone, after 8. In other cases there is no timer and the popup waits for the player.
void LevelUpPopupView::ScheduleAutomaticCollect()
{
    const bool testing = LevelEngineBoss::Instance().IS_AUTO_TEST_MODE;
    const ILevelEngine* machine = LevelScreenView::RunningMachine();
    if (testing || (machine && machine->_isWaitingToStartAutoSpin))
        CallBackManager::AddCallBack(
            testing ? TEST_COLLECT_SECONDS : AUTOPLAY_COLLECT_SECONDS, *m_offer, [this] { NormalButtonClick(); },
            AUTOMATIC_COLLECT);
}

void LevelUpPopupView::NormalButtonClick()
{
    // The timer and the back key come through here as well, so they are reported like a tap on the
    // button.
    ReportClick(*this, "NormalButtonClick");
    GetReward(false);
}

void LevelUpPopupView::DoubleButtonClick()
{
    // Otherwise the timer could take the plain reward while the video plays, and the video's
    // answer would find nothing left to raise.
    CallBackManager::RemoveCallBack(m_offer.get(), AUTOMATIC_COLLECT);
    // The close button stays usable: it pays the plain reward, and the video's answer then ends
    // with the offer.
    DoubleButton->SetInteractable(false);
    AdsManager::Instance().RewardedVideo().Show(
        Continuation(m_offer.get(), [this](bool rewarded) { GetReward(rewarded); }), AdsManager::POSITION_LEVEL_UP);
}

void LevelUpPopupView::GetReward(bool doubleReward)
{
    // Comes before everything else, so that a back key pressed while the panel slides out does not
    // pay twice.
    if (!std::exchange(m_offer, nullptr))
        return;
    CloseButton->SetInteractable(false);
    DoubleButton->SetInteractable(false);
    if (ILevelEngine* machine = LevelScreenView::RunningMachine())
        machine->SetMaxBet();

    const std::int64_t amount = doubleReward ? RaisedReward() : m_reward;
    const Node& source = GetNode().Require(doubleReward ? "PositionDoubleCoin" : "PositionNormalCoin");
    AnalyticsWrapper::ReportLevelUpReward(amount);
    // The debt is always cleared with the plain reward, even when the raised amount is the one
    // paid.
    ProfileHelper::ClearOwedLevelUpReward(m_reward);
    EffectHelper::Instance().FlyToTopBar(amount, source.WorldPosition());
    Leave(doubleReward);
}

void LevelUpPopupView::Leave(bool doubleReward)
{
    const MachineHandBack handBack(&ILevelEngine::LevelUpComplete);
    // The slide runs from 1 to 1.5 seconds, and the callback follows as it ends.
    Sequence(*this)
        .Insert(1, Tweens::LocalMoveY(Panel(), 800, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(1.5f, [=, this] {
            // The back key may have closed it, and the next level-up opened it again with its reward still to take.
            if (!m_offer)
                ScreenHolder::Instance().CloseAllPopups();
            // The level-up position is passed only after a plain collect; whoever has just been
            // rewarded for a video gets null instead.
            handBack.RunAfterAd(doubleReward ? nullptr : AdsManager::POSITION_LEVEL_UP);
        });
}

// The button's label and the payout both come from here, so the amount shown is the amount paid.
std::int64_t LevelUpPopupView::RaisedReward() const
{
    return MathHelper::Truncate(static_cast<float>(m_reward) * AllDefinitions::LEVEL_UP_DOUBLE);
}
} // namespace glimmerpot
