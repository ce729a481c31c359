/*
 * Takes one spin from the offer to the win popup. Init fills m_spin with the spin that the ledger
 * owes this popup, or else with a quote for a paid one. A tap, a finished purchase or FadeIn then
 * starts the wheel, whose signal leads to SpinCompleted and, after a pause, to the win screen.
 * StartSpin sets m_LockedClick and Init clears it; in between, taps, closing and further purchases
 * have no effect on the wheel. Derived popups change the offer, the segments and the end of a spin
 * through the virtual methods.
 */
#include "app/screens/luckyWheel/LuckyWheelPopUpView.hpp"

#include "External_Assets/Utils/time/CallBackManager.hpp"
#include "app/components/AnalyticsWrapper.hpp"
#include "app/components/ButtonBinding.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "app/payments/GameProductIds.hpp"
#include "app/payments/PurchaseScriptV2.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/luckyWheel/LuckyWheel.hpp"
#include "app/screens/luckyWheel/WheelLedger.hpp"
#include "app/screens/luckyWheel/WheelTable.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>

namespace glimmerpot
{
REGISTER_COMPONENT(LuckyWheelPopUpView);

namespace
{
constexpr float WIN_POPUP_DELAY = 2.5f;
constexpr std::string_view WIN_POPUP_CALL = "ShowWinPopup";
} // namespace

void LuckyWheelPopUpView::Awake()
{
    const Node& node = GetNode();
    Panel = node.Require("Panel");
    m_table = node.Require<WheelTable>("Table");
    _WheelEngine = node.Require<LuckyWheel>("Wheel");
    _WheelEngine->_SIGNAL_COMPLETED.AddListener(this, [this](int id) { SpinCompleted(id); });
    node.Require<Button>("SpinButton").SignalClick.AddListener(this, [this] { SpinButtonClick(); });
    node.Require<Button>("CloseButton").SignalClick.AddListener(this, [this] { CloseButtonClick(); });
}

void LuckyWheelPopUpView::Init(const ViewParams& initParams)
{
    // Stops whatever the last showing left running before its state is reset.
    Halt();
    m_LockedClick = false;
    _WinCredits = 0;
    // An owed spin goes before any new offer, so that it is not lost when the popup is opened
    // again.
    if (const WheelSpinVO* owed = OwnOwedSpin())
        m_spin = *owed;
    else
        SetSettings();
    TrackConversion("show");
    if (m_spin.IsPaid())
        ProfileHelper::AddImpressionBuySomething();

    // The controls and the prizes are both drawn from m_spin, which has to be settled by now.
    ShowControls();
    ShowPrizes();
    _WheelEngine->OpenAnimation();
    ScreenView::Init(initParams);
}

// Null if nothing is owed or the spin belongs to another popup. Popup ids are compared rather than
// types, so that any type the ledger assigns to this popup counts, not just PaidType().
const WheelSpinVO* LuckyWheelPopUpView::OwnOwedSpin() const
{
    const WheelSpinVO* owed = WheelLedger::Owed();
    return owed && WheelLedger::PopupIdOf(owed->Type) == WheelLedger::PopupIdOf(PaidType()) ? owed : nullptr;
}

/// A free spin is always owed by the time that the popup opens, so what is left to offer is the paid one.
void LuckyWheelPopUpView::SetSettings()
{
    m_spin = WheelLedger::Quote(PaidType(), GameProductIds::LUCKY_WHEEL_RESPIN_1);
}

const std::vector<WheelDefinition>& LuckyWheelPopUpView::Segments() const
{
    return AllDefinitions::GetLuckyWheelDefinitionList(ProfileHelper::Profile().SpinCollected);
}

// A copy with the highest multiplier first, for the table alone; the wheel keeps the order of its
// own ids.
std::vector<WheelDefinition> LuckyWheelPopUpView::SortedIdsByMultyplicator() const
{
    std::vector<WheelDefinition> segments = Segments();
    std::ranges::sort(segments, std::greater(), &WheelDefinition::_BaseCreditsMultiplicator);
    return segments;
}

void LuckyWheelPopUpView::ShowPrizes()
{
    _WheelEngine->ShowPrizes(m_spin);
    m_table->RefreshPositions(SortedIdsByMultyplicator(), m_spin);
}

void LuckyWheelPopUpView::ShowControls()
{
    std::string label = "<size=50>SPIN</size>";
    if (m_spin.IsPaid())
        label += '\n' + ProfileHelper::GetLocalizedPriceStringByGameProcutId(m_spin.GameProductId);
    GetNode().Require<Text>("SpinText").SetText(label);
    // On a free spin the arrow shows only to a player who has not collected any spin yet.
    m_AllowedArrow = m_spin.IsPaid() || ProfileHelper::Profile().SpinCollected == 0;

    // A paid offer can be declined, but a free spin has to be taken.
    SetShown("CloseButton", m_spin.IsPaid());
    SetShown("SpinButton", true);
    for (const char* name : {"ArrowAnimation", "LightInSpinning", "LightOnEndSpin"})
        SetShown(name, false);
}

void LuckyWheelPopUpView::SetShown(std::string_view nodeName, bool shown) const
{
    GetNode().Require(nodeName).SetActive(shown);
}

void LuckyWheelPopUpView::FadeIn()
{
    Panel->SetLocalPosition({0, -600});
    Tweens::LocalMoveY(*Panel, 0, 0.65f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete([this] {
        // Decided when the slide ends, because a spin may have started in the meantime.
        SetShown("ArrowAnimation", m_AllowedArrow && !m_LockedClick);
    });
    // A spin that is paid for, or that was interrupted, needs no further tap.
    if (OwnOwedSpin() && (m_spin.IsPaid() || m_spin.WinId != 0))
        StartSpin();
    ScreenView::FadeIn();
}

void LuckyWheelPopUpView::FadeOut()
{
    Halt();
    ScreenView::FadeOut();
}

// Leaves no tween, turning wheel or waiting win popup behind. Init and FadeOut both call it, often
// with nothing running.
void LuckyWheelPopUpView::Halt()
{
    Tweens::Kill(*Panel);
    _WheelEngine->Halt();
    CallBackManager::RemoveCallBack(this, WIN_POPUP_CALL);
}

void LuckyWheelPopUpView::SpinButtonClick()
{
    if (m_LockedClick)
        return;
    ReportClick(*this, "SpinButtonClick");
    if (!m_spin.IsPaid())
        return StartSpin();
    // A paid spin does not start here. The purchase first makes it owed, and
    // SpinOnPurchaseComplete then turns the wheel.
    TrackConversion("click");
    PurchaseScriptV2::Instance().BuyProductById(m_spin.GameProductId);
}

void LuckyWheelPopUpView::CloseButtonClick()
{
    if (!CanClose())
        return;
    ReportClick(*this, "CloseButtonClick");
    ScreenHolder::Instance().CloseLastPopup();
}

void LuckyWheelPopUpView::SpinOnPurchaseComplete()
{
    const WheelSpinVO* bought = OwnOwedSpin();
    if (!bought || m_LockedClick)
        return;
    // The exchange stores the bought spin and hands back the one on show, so the comparison is
    // between old and new prizes. Labels and table are redrawn only if they differ.
    if (std::exchange(m_spin, *bought).Prizes != bought->Prizes)
        ShowPrizes();
    StartSpin();
}

void LuckyWheelPopUpView::StartSpin()
{
    m_LockedClick = true;
    // The winning id is drawn inside this call, before the wheel moves; the animation only leads
    // up to it.
    _WheelEngine->Spin();
    SetShown("LightInSpinning", true);
    for (const char* name : {"LightOnEndSpin", "ArrowAnimation", "SpinButton", "CloseButton"})
        SetShown(name, false);
}

void LuckyWheelPopUpView::SpinCompleted(int id)
{
    m_table->Highlight(id);
    SetShown("LightInSpinning", false);
    SetShown("LightOnEndSpin", true);
    // Set before ReportWin and the delayed call, which both read it.
    _WinCredits = m_spin.PrizeOf(id);
    WheelLedger::Count();
    ReportWin(id);
    // The call has a name so that Halt can cancel it if the popup fades out within the 2.5
    // seconds.
    CallBackManager::AddCallBack(
        WIN_POPUP_DELAY, this,
        [this] {
            ScreenHolder::Instance().ShowScreen("WheelWinPopUp", {_WinCredits, m_spin.Type});
        },
        WIN_POPUP_CALL);
}

void LuckyWheelPopUpView::ReportWin(int id) const
{
    // A free spin is reported on its own. For a paid one the win is added to the last payment's
    // data, if there is any, before the "buy" step is tracked.
    if (!m_spin.IsPaid())
        return AnalyticsWrapper::TrackSpinCompleted(_WinCredits, id);
    if (auto& payment = AnalyticsWrapper::LastRealPaymentData())
    {
        (*payment)["win_credit"] = _WinCredits;
        (*payment)["win_id"] = std::int64_t{id};
    }
    TrackConversion("buy");
}

void LuckyWheelPopUpView::TrackConversion(std::string_view step) const
{
    const char* paidName = m_spin.Type == WheelType::DEAL_OF_FUN ? "DealOfFunPopUpView" : "LuckyWheelPopUpView_Respin";
    AnalyticsWrapper::TrackOfferConversion(m_spin.IsPaid() ? paidName : "LuckyWheelPopUpView", m_spin.GameProductId,
                                           step);
}
} // namespace glimmerpot
