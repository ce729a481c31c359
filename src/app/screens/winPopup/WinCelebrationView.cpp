/*
 * Counts a win up amid fireballs and lights, then lets it be collected, or raised first by a
 * video. Init starts a showing at SKIP, Update runs the count until AnimationCompleted offers the
 * buttons at COLLECT, and Collect sets DONE, closes the popups and reports to the machine. The
 * amount lives in the running machine's _totalWin, which is read afresh each time and overwritten
 * after a rewarded video. m_showing ties the timers and the video's answer to one showing.
 */
#include "app/screens/winPopup/WinCelebrationView.hpp"

#include "External_Assets/QVFX/DynamicMaterial.hpp"
#include "External_Assets/Utils/ColorHelper.hpp"
#include "External_Assets/Utils/MathHelper.hpp"
#include "External_Assets/Utils/StringHelper.hpp"
#include "External_Assets/Utils/TextHelper.hpp"
#include "External_Assets/Utils/animation/AnimationBasic.hpp"
#include "External_Assets/Utils/time/CallBackManager.hpp"
#include "app/components/BlurredBackdrop.hpp"
#include "app/components/ButtonBinding.hpp"
#include "app/components/EffectHelper.hpp"
#include "app/components/ads/AdsManager.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/levelScreen/LevelScreenView.hpp"
#include "app/screens/winPopup/FireballSwarm.hpp"
#include "app/screens/winPopup/MachineHandBack.hpp"
#include "game/ILevelEngine.hpp"
#include "game/LevelEngineBoss.hpp"
#include "platform/scene/Random.hpp"
#include "platform/scene/Time.hpp"
#include "platform/services/Continuation.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
namespace
{
constexpr std::string_view AUTOMATIC_COLLECT = "Collect";
constexpr float TEST_SKIP_SECONDS = 2;
constexpr float TEST_COLLECT_SECONDS = 3.5f;
constexpr float AUTOPLAY_COLLECT_SECONDS = 13;
constexpr float FIRST_AMOUNT_SCALE = 0.7f;
constexpr float LAST_AMOUNT_SCALE = 1.4f;
/// Of its light, each frame.
constexpr float LIGHT_KEPT = 0.9f;

// With no machine running the celebration shows 0.
std::int64_t TotalWin()
{
    const ILevelEngine* machine = LevelScreenView::RunningMachine();
    return machine ? machine->_totalWin : 0;
}
} // namespace

void WinCelebrationView::Awake()
{
    Node& node = GetNode();
    Panel = &node.Require("Panel");
    CoinsText = &node.Require<TextHelper>("CoinsText");
    CoinsTextFinal = &node.Require<TextHelper>("CoinsTextFinal");
    Animations = &node.RequireComponent<AnimationBasic>();
    m_fireballs = &node.Require<FireballSwarm>("Fireballs");
    LeftLight = &node.Require<DynamicMaterial>("LeftLight");
    RightLight = &node.Require<DynamicMaterial>("RightLight");
    WinLight = &node.Require<DynamicMaterial>("WinLight");

    // Each landing lights WinLight fully, and DimLights fades it again while the count runs.
    m_fireballs->SignalLanded.AddListener(this, [this] { WinLight->SetAlpha(1); });
    // The timers and the back key use the same handlers, so these report their clicks themselves.
    node.Require<Button>("SkipButton").SignalClick.AddListener(this, [this] { Skip(); });
    node.Require<Button>("CollectButton").SignalClick.AddListener(this, [this] { Collect(); });
    BindButton(*this, "DoubleButton", "Double", [this] { Double(); });
}

void WinCelebrationView::Init(const ViewParams& initParams)
{
    // Must come before ScheduleAutomaticCollect, which ties its timers to this object. Replacing
    // it also ends what hung on an earlier showing.
    m_showing = std::make_unique<Object>();
    m_doubleRewardFromVideo = false;
    m_CanCloseStep = CloseStep::SKIP;
    ScreenView::Init(initParams);
    for (DynamicMaterial* light : {WinLight, LeftLight, RightLight})
        light->Init();
    StartAnimation();
    ScheduleAutomaticCollect();
}

void WinCelebrationView::RenderBackground(bool normal)
{
    ScreenView::RenderBackground(normal);
    BackgroundImage->GetImage().SetColor(ColorHelper::UIntToColor(m_kind.backdropColor));
}

void WinCelebrationView::FadeIn()
{
    PlaySound(m_kind.entranceSound);
    Panel->SetScale(0);
    Tweens::Scale(*Panel, 1, 0.4f).SetEase(Ease::OutBack);
}

void WinCelebrationView::NavigationBackClicked()
{
    // Back does what the step allows: it skips during the count and collects after it. Once DONE,
    // Collect returns at its first test.
    m_CanCloseStep == CloseStep::SKIP ? Skip() : Collect();
}

void WinCelebrationView::StartAnimation()
{
    PlayMusic(&SoundModel::MegaWinMusic);
    PlaySound(m_kind.countSound);
    ShowButtons(false, false);
    CoinsTextFinal->SetNumber(TotalWin());
    CoinsTextFinal->GetNode().SetActive(false);
    CoinsText->SetNumber(0);
    CoinsText->SetNumberWithAnimation(TotalWin(), m_kind.countSeconds);
    CoinsText->GetNode().SetScale(FIRST_AMOUNT_SCALE);
    Tweens::Scale(CoinsText->GetNode(), LAST_AMOUNT_SCALE, m_kind.countSeconds).SetEase(Ease::Linear);
    m_StarTime = Time::Now();
    m_Start = true;
    Animations->PlayOnIndex(0, true);
}

// Testing skips at 2 seconds and collects at 3.5; a waiting autoplay collects at 13. Only the
// collect timer carries the AUTOMATIC_COLLECT tag, so it can be removed without touching the skip.
void WinCelebrationView::ScheduleAutomaticCollect()
{
    const bool testing = LevelEngineBoss::Instance().IS_AUTO_TEST_MODE;
    const ILevelEngine* machine = LevelScreenView::RunningMachine();
    if (testing)
        CallBackManager::AddCallBack(TEST_SKIP_SECONDS, *m_showing, [this] { Skip(); });
    if (testing || (machine && machine->_isWaitingToStartAutoSpin))
        CallBackManager::AddCallBack(
            testing ? TEST_COLLECT_SECONDS : AUTOPLAY_COLLECT_SECONDS, *m_showing, [this] { Collect(); },
            AUTOMATIC_COLLECT);
}

void WinCelebrationView::Update()
{
    // Fireballs thicken as this rises. With Random::Value even over 0 to 1, a frame at 2 of 4
    // seconds has progress 0.5 and launches with a chance of 0.5 * 0.7 = 0.35.
    const auto progress = static_cast<float>((Time::Now() - m_StarTime) / m_kind.countSeconds);
    if (m_Start && progress > 1)
        AnimationCompleted();
    else if (m_Start && progress >= Random::Value() && Random::Value() > 0.3f)
        LaunchFireball(progress);
    DimLights();
}

void WinCelebrationView::LaunchFireball(float progress)
{
    // The side lights flare anew only once the right one has faded to half; from 1 that takes
    // seven frames, as 0.9 to the seventh is about 0.48.
    if (RightLight->GetColor().a <= 0.5f)
    {
        LeftLight->SetAlpha(Random::Value());
        RightLight->SetAlpha(Random::Value());
    }
    m_fireballs->CreateFireBall(progress);
}

void WinCelebrationView::DimLights()
{
    // After the count WinLight keeps the full alpha that AnimationCompleted gives it.
    if (m_Start)
        WinLight->SetAlpha(WinLight->GetColor().a * LIGHT_KEPT);
    const float sides = RightLight->GetColor().a * LIGHT_KEPT;
    LeftLight->SetAlpha(sides);
    RightLight->SetAlpha(sides);
}

void WinCelebrationView::AnimationCompleted()
{
    // Cleared first, so that Update does not complete the count a second time.
    m_Start = false;
    LevelScreenView::PlaySoundTrack();
    // A skip arrives here in mid-count, so the number and scale tweens are stopped before the
    // final values are set; otherwise they could overwrite them.
    CoinsText->StopTweeen();
    CoinsText->SetNumber(TotalWin());
    Tweens::Kill(CoinsText->GetNode());
    CoinsText->GetNode().SetScale(LAST_AMOUNT_SCALE);
    GetNode().Require<Text>("DoubleButton/Label").SetText(StringHelper::FormatCurrency(GetDoubleReward()));
    ShowButtons(true, RewardedVideoAds::IsAvailable());
    if (m_kind.rainsCoins)
        EffectHelper::Instance().ShowParticlesCoinsFall();
    Animations->PlayOnIndex(1, true);
    WinLight->SetAlpha(1);
    m_fireballs->SetAllFireballToPool();
    m_CanCloseStep = CloseStep::COLLECT;
}

void WinCelebrationView::ShowButtons(bool collect, bool video)
{
    GetNode().Require("SkipButton").SetActive(false);
    GetNode().Require("CollectButton").SetActive(collect);
    GetNode().Require("DoubleButton").SetActive(video);
}

std::int64_t WinCelebrationView::GetDoubleReward() const
{
    // Were the factor 1.5, a win of 1250 would give 1875, which two significant digits round to
    // 1900. The button's label and the payout both use this result.
    const float raised = static_cast<float>(TotalWin()) * m_kind.videoFactor;
    return MathHelper::Truncate(MathHelper::RoundToSignificantDigits(raised, 2));
}

void WinCelebrationView::Skip()
{
    ReportClick(*this, "Skip");
    // A skip calls the automatic collect off and leaves collecting to the player. Test mode keeps
    // it, as its own timer does the skipping.
    if (!LevelEngineBoss::Instance().IS_AUTO_TEST_MODE)
        CallBackManager::RemoveCallBack(m_showing.get(), AUTOMATIC_COLLECT);
    // Puts the start far enough back for the next Update to end the count: with 4 seconds,
    // progress becomes 5 / 4 = 1.25. After the count m_Start is false and this changes nothing.
    m_StarTime = Time::Now() - m_kind.countSeconds - 1;
}

void WinCelebrationView::Collect()
{
    // The button, the back key, the timer and the video all lead here; the first call drops
    // m_showing, and later ones stop at this test.
    if (!m_showing)
        return;
    m_showing.reset();
    ReportClick(*this, "Collect");
    // The timer may come while another popup has held the count up.
    if (m_Start)
        AnimationCompleted();
    // CanClose turns true here, before the popups are told to close.
    m_CanCloseStep = CloseStep::DONE;
    ScreenHolder::Instance().CloseAllPopups();
    // A rewarded video stands in for the interstitial, so null makes the report go out at once.
    MachineHandBack(&ILevelEngine::BigWinComplete).RunAfterAd(m_doubleRewardFromVideo ? nullptr : m_kind.adPosition);
}

void WinCelebrationView::Double()
{
    // Hidden so that a second video cannot be asked for, and the timer is removed so that it
    // cannot collect while the video plays.
    GetNode().Require("DoubleButton").SetActive(false);
    CallBackManager::RemoveCallBack(m_showing.get(), AUTOMATIC_COLLECT);
    AdsManager::Instance().RewardedVideo().Show(
        Continuation(m_showing.get(), [this](bool rewarded) { OnVideoEnded(rewarded); }), m_kind.adPosition);
}

void WinCelebrationView::OnVideoEnded(bool rewarded)
{
    // Without a reward the win stays as it was and can still be collected.
    if (!rewarded)
        return ScreenHolder::Instance().ShowScreen("NoAdsPopup");
    m_doubleRewardFromVideo = true;
    // Written before Collect, so the machine holds the raised sum when it is told the win is
    // complete. GetDoubleReward reads the same field, so calling it again after this would raise
    // the sum twice.
    if (ILevelEngine* machine = LevelScreenView::RunningMachine())
        machine->_totalWin = GetDoubleReward();
    Collect();
}
} // namespace glimmerpot
