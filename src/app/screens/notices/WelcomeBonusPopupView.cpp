/*
 * Offers the welcome gift and pays it out once. Init works out the amount and keeps it, so the sum
 * on the panel is the sum that flies to the top bar. The Collect button and the back key both end
 * in CollectButtonClick, where m_CanClose serves as the latch against a second payout.
 */
#include "app/screens/notices/WelcomeBonusPopupView.hpp"

#include "External_Assets/Utils/ColorHelper.hpp"
#include "External_Assets/Utils/MathHelper.hpp"
#include "External_Assets/Utils/StringHelper.hpp"
#include "app/components/AnalyticsWrapper.hpp"
#include "app/components/BlurredBackdrop.hpp"
#include "app/components/ButtonBinding.hpp"
#include "app/components/EffectHelper.hpp"
#include "app/components/LuckyWheelButtonScript.hpp"
#include "app/definitions/AllDefinitions.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/SoundModel.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>

namespace glimmerpot
{
REGISTER_COMPONENT(WelcomeBonusPopupView);

namespace
{
/// Half an hourly bonus, but no less than a million.
std::int64_t WelcomeBonus()
{
    // An hourly bonus of 5,270,000 halves to 2,635,000 and rounds to 2,600,000. One of 1,500,000
    // halves to 750,000 and is lifted to the million.
    const double half = static_cast<double>(ProfileHelper::GetIncomecHourlyCreditsBasic()) * 0.5;
    return std::max<std::int64_t>(MathHelper::Truncate(MathHelper::RoundToSignificantDigits(half, 2)),
                                  AllDefinitions::NEW_ECO_MULTIPLIER * 1000);
}
} // namespace

void WelcomeBonusPopupView::Awake()
{
    GetNode().Require<Button>("CollectButton").SignalClick.AddListener(this, [this] { CollectButtonClick(); });
}

void WelcomeBonusPopupView::Init(const ViewParams& initParams)
{
    // Locks the popup again for each showing, because collecting leaves the flag set.
    m_CanClose = false;
    m_WinCredits = WelcomeBonus();
    AnalyticsWrapper::TrackImpression("WelcomeBonusPopupView");
    GetNode().Require<Text>("WinText").SetText(StringHelper::FormatCurrency(m_WinCredits, true));
    PopupView::Init(initParams);
    PlaySound(&SoundModel::LevelUpFanfare);
}

void WelcomeBonusPopupView::RenderBackground(bool)
{
    PopupView::RenderBackground(false);
    // Set after the base class has drawn its background, so that this colour is the one that
    // stays.
    BackgroundImage->GetImage().SetColor(ColorHelper::UIntToColor(0x5A3838CE));
}

void WelcomeBonusPopupView::FadeIn()
{
    Node& panel = Panel();
    Tweens::Kill(panel);
    panel.SetScale(0);
    // The width settles later than the height, which makes the panel wobble out of proportion as
    // it springs open.
    Tweens::ScaleX(panel, 1, 1.35f).SetEase(Ease::OutElastic);
    Tweens::ScaleY(panel, 1, 1).SetEase(Ease::OutElastic);
}

void WelcomeBonusPopupView::CollectButtonClick()
{
    // One step does two jobs: a second click or back key finds true and returns, and CanClose()
    // now lets the popup go.
    if (std::exchange(m_CanClose, true))
        return;
    LuckyWheelButtonScript::SetBet();
    MathHelper::CountUp(ProfileHelper::Profile().WelcomeBonusCollected);
    ProfileHelper::Profile().Save();
    EffectHelper::Instance().FlyToTopBar(m_WinCredits, LuckyWheelButtonScript::Instance().GetCoinPosition());
    ReportClick(*this, "CollectButtonClick");
    ScreenHolder::Instance().CloseLastPopup(true);
}
} // namespace glimmerpot
