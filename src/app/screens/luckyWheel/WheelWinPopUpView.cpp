/*
 * Shows the win of a wheel, pays it on the collecting click and then closes both the win and the
 * wheel. Init takes the amount and the wheel's type and bars closing; the button and back
 * navigation both lead to CollectButtonClick, which settles the spin with WheelLedger before it
 * closes anything.
 */
#include "app/screens/luckyWheel/WheelWinPopUpView.hpp"

#include "External_Assets/Utils/StringHelper.hpp"
#include "app/components/ButtonBinding.hpp"
#include "app/components/EffectHelper.hpp"
#include "app/components/LuckyWheelButtonScript.hpp"
#include "app/model/SoundModel.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/luckyWheel/WheelLedger.hpp"
#include "app/specialOffer/SpecialOfferManager.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(WheelWinPopUpView);

void WheelWinPopUpView::Awake()
{
    GetNode().Require<Button>("CollectButton").SignalClick.AddListener(this, [this] { CollectButtonClick(); });
}

void WheelWinPopUpView::Init(const ViewParams& initParams)
{
    m_CanClose = false;
    m_WinCredits = ParamOr<std::int64_t>(initParams, 0, 0);
    m_WheelType = ParamOr(initParams, 1, WheelType::SPIN);
    GetNode().Require<Text>("WinText").SetText(StringHelper::FormatCurrency(m_WinCredits, true));
    ScreenView::Init(initParams);
    PlaySound(&SoundModel::LevelUpFanfare);
}

void WheelWinPopUpView::FadeIn()
{
    Node& panel = GetNode().Require("Panel");
    Tweens::Kill(panel);
    panel.SetScale(0);
    Tweens::ScaleX(panel, 1, 1.35f).SetEase(Ease::OutElastic);
    Tweens::ScaleY(panel, 1, 1).SetEase(Ease::OutElastic);
    ScreenView::FadeIn();
}

void WheelWinPopUpView::CollectButtonClick()
{
    // One click gets through: a second tap or a back press finds the flag already true and
    // returns, so the win is not paid twice.
    if (std::exchange(m_CanClose, true))
        return;
    // Settle clears the owed spin, runs this callback and saves before it returns, so a single
    // save covers the payment and the end of the spin.
    WheelLedger::Settle(m_WinCredits, [this] {
        EffectHelper::Instance().FlyToTopBar(m_WinCredits, LuckyWheelButtonScript::Instance().GetCoinPosition());
    });
    ReportClick(*this, "CollectButtonClick");
    ScreenHolder::Instance().CloseLastPopup();
    // By its id: another popup may have opened between the two.
    ScreenHolder::Instance().ClosePopup(WheelLedger::PopupIdOf(m_WheelType));
    // A deal of fun matches neither branch, so no such action follows it.
    if (m_WheelType == WheelType::SPIN)
        SpecialOfferManager::Instance().ActionAfterSpin();
    else if (m_WheelType == WheelType::RESPIN)
        SpecialOfferManager::Instance().ActionAfterReSpin();
}
} // namespace glimmerpot
