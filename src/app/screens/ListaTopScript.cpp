/*
 * Runs the top bar: it finds its displays by node name in Awake, binds the buttons, and passes
 * calls from the rest of the game on to those displays. Two signals and a timer keep the special
 * offer and the hints current. The hints share one node and one step number in the profile, so
 * ShowTutorialInfo and HideTutorialInfo both cancel the running timer before they change that
 * node. Buttons that open the shop, an offer or the piggy bank also stop the machine's auto spin.
 */
#include "app/screens/ListaTopScript.hpp"

#include "External_Assets/Utils/time/CallBackManager.hpp"
#include "app/components/AnalyticsWrapper.hpp"
#include "app/components/ButtonBinding.hpp"
#include "app/components/DailyShopBonusScript.hpp"
#include "app/components/EffectHelper.hpp"
#include "app/components/ads/AdsManager.hpp"
#include "app/model/PiggyBankHelper.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/levelScreen/LevelScreenView.hpp"
#include "app/screens/topBar/BalanceDisplay.hpp"
#include "app/screens/topBar/PiggyTopListaComponent.hpp"
#include "app/screens/topBar/QuietLevelUpReward.hpp"
#include "app/screens/topBar/SpecialOfferButtonScript.hpp"
#include "app/specialOffer/SpecialOfferManager.hpp"
#include "game/ILevelEngine.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"

#include <cmath>

namespace glimmerpot
{
REGISTER_COMPONENT(ListaTopScript);

namespace
{
// The one-time hints, in the order of the profile's TutorialListaTopStep.
constexpr int OFFER_HINT_STEP = 0;
constexpr int PIGGY_HINT_STEP = 1;
constexpr float OFFER_HINT_SECONDS = 12;
constexpr float PIGGY_HINT_SECONDS = 20;

// The countdown is renewed twice a second.
constexpr float OFFER_REFRESH_SECONDS = 0.5f;

constexpr std::string_view PIGGY_FULL_POPUP = "PiggyBankFullPopup";
constexpr std::string_view PIGGY_EMPTY_POPUP = "PiggyBankEmptyPopup";
} // namespace

void ListaTopScript::Awake()
{
    // The handles are resolved first, because the listeners and the refresh at the end of this
    // method use them without a check.
    m_balance = GetNode().Require<BalanceDisplay>("Balance");
    SpecialOffer = GetNode().Require<SpecialOfferButtonScript>("SpecialOffer");
    _PiggyTopListaComponent = GetNode().Require<PiggyTopListaComponent>("PigyButton");
    _TutorialInfo = GetNode().Require("TutorialInfo");
    Gift = GetNode().Require("Gift");
    BindButtons();
    ScreenHolder::Instance().SIGNAL_CLOSE_POPUP.AddListener(
        this, [this](const std::string& id, bool) { CloseLastPopUp(id); });
    SpecialOfferManager::Instance().SIGNAL_NEW_TIME_OFFER_AFTER_CLOSE_POPUP.AddListener(
        this, [this] { CreateNewTimeSpecialOffer(); });
    CallBackManager::AddUpdate(
        this, "RefreshSpecialOffer", [this] { RefreshSpecialOffer(); }, OFFER_REFRESH_SECONDS);
    // Sets the offer button right away instead of leaving it as the prefab has it until the timer
    // first fires.
    RefreshSpecialOffer();
}

void ListaTopScript::Update()
{
    Gift->SetActive(DailyShopBonusScript::IsReady());
}

void ListaTopScript::BindButtons()
{
    // Shared by the two buy buttons, which also report their clicks under the same handler name.
    const auto openShop = [] {
        StopAutoSpin();
        ScreenHolder::Instance().ShowScreen("ShopPopup");
    };
    MenuButton =
        BindButton(*this, "MenuButton", "MenuButtonClick", [] { ScreenHolder::Instance().ShowScreen("OptionsPopup"); });
    BuyCreditsButton = BindButton(*this, "BuyCreditsButton", "BuyCreditsButtonClick", openShop);
    BindButton(*this, "BuyCredits2Button", "BuyCreditsButtonClick", openShop);
    BindButton(*this, "SpecialOffer", "SpecialOfferButtonClick", [] {
        SpecialOfferManager::Instance().ShowOfferIfRuning();
        StopAutoSpin();
    });
    BindButton(*this, "PigyButton", "PigyButtonClick", [] {
        StopAutoSpin();
        ScreenHolder::Instance().ShowScreen(PiggyBankHelper::IsPiggyBankFull() ? PIGGY_FULL_POPUP : PIGGY_EMPTY_POPUP);
    });
    // Bound by hand, since BackButtonClick sends its own click report. ScreenHolder calls the same
    // method for the back key, and that press is then reported too.
    BackButton = GetNode().Require<Button>("BackButton");
    BackButton->SignalClick.AddListener(this, [this] { BackButtonClick(); });
}

void ListaTopScript::MoveTo(Node& screen)
{
    // The parent comes first, because the sibling order counts among the children of the new
    // parent.
    GetNode().SetParent(screen);
    GetNode().SetAsLastSibling();
}

void ListaTopScript::SetSkinMenu()
{
    SetSkin("shell/top-bar-menu", "shell/well-menu", false);
}

void ListaTopScript::SetSkinLevel()
{
    SetSkin("shell/top-bar-level", "shell/well", true);
}

void ListaTopScript::SetSkin(std::string_view background, std::string_view well, bool hasBackButton)
{
    GetNode().Require<Image>("BG").SetSprite(background);
    GetNode().Require<Image>("CoinInfoBar").SetSprite(well);
    GetNode().Require<Image>("LevelUpBar").SetSprite(well);
    // A machine that was left in the middle of a spin may have locked these two.
    for (const auto& [button, shown] : {std::pair(BackButton, hasBackButton), std::pair(MenuButton, true)})
    {
        button->SetInteractable(true);
        button->GetNode().SetActive(shown);
    }
}

Vec2 ListaTopScript::GetCoinPosition() const
{
    return m_balance->CoinPosition();
}

void ListaTopScript::AddSoftVirutalCurrency(std::int64_t currency)
{
    m_balance->AddShare(currency);
}

std::int64_t ListaTopScript::ShownBalance() const
{
    return m_balance->Shown();
}

void ListaTopScript::AnimateLevelUpReward()
{
    GetNode().Require<QuietLevelUpReward>("LevelUpInfo").Show(ProfileHelper::LastLevelUpInfo().LevelUpReward);
}

void ListaTopScript::AnimationAddCoinsToPigy()
{
    _PiggyTopListaComponent->AnimationAddCoinsToPigy();
}

void ListaTopScript::AnimationPigyFull()
{
    _PiggyTopListaComponent->AnimationPigyFull();
}

void ListaTopScript::RefreshSpecialOffer()
{
    // Without a running time offer there is no id, and the button is hidden.
    // CreateNewTimeSpecialOffer reads that state.
    if (const auto id = SpecialOfferManager::GetFirstIdOfTimeOffer())
        SpecialOffer->ShowCountdown(SpecialOfferManager::GetTimeLeftTimeOfferFloat(*id),
                                    SpecialOfferManager::GetTimeLeftTimeOffer(*id));
    else
        SpecialOffer->Hide();
}

void ListaTopScript::CreateNewTimeSpecialOffer()
{
    // Brings the button up to date first, because the next check takes its active state as the
    // sign that an offer still runs.
    RefreshSpecialOffer();
    // It may have been bought before its popup closed; the hint is then kept for the next one.
    if (!SpecialOffer->GetNode().IsActive())
        return;
    EffectHelper::Instance().ShowParticlesSpecialOfferActivated(SpecialOffer->GetNode().WorldPosition());
    ShowTutorialInfo(OFFER_HINT_STEP, SpecialOffer->GetNode(), OFFER_HINT_SECONDS);
}

void ListaTopScript::BackButtonClick()
{
    AnalyticsWrapper::TrackSpinEnd("button_back");
    ReportClick(*this, "BackButtonClick");
    StopAutoSpin();
    // The lock on the button tells whether the machine may be left. The back key gets here even
    // while the button is locked, so the state has to be tested and not assumed. A locked button
    // without a running machine does nothing.
    if (BackButton->IsInteractable())
    {
        ScreenHolder::Instance().ShowScreen(ScreenHolder::LOBBY_ID);
        AdsManager::Instance().Interstitial().Show(AdsManager::POSITION_BACK_BUTTON);
    }
    else if (ILevelEngine* machine = LevelScreenView::RunningMachine())
    {
        machine->SpinButtonClick();
    }
}

void ListaTopScript::CloseLastPopUp(const std::string& screenId)
{
    // Every closing popup takes the present hint away, even before its time is up. Fullness is
    // read anew after the close, so the popup for an empty bank can lead to the hint as well.
    HideTutorialInfo();
    if ((screenId == PIGGY_FULL_POPUP || screenId == PIGGY_EMPTY_POPUP) && PiggyBankHelper::IsPiggyBankFull())
        ShowTutorialInfo(PIGGY_HINT_STEP, _PiggyTopListaComponent->GetNode(), PIGGY_HINT_SECONDS);
}

void ListaTopScript::ShowTutorialInfo(int step, const Node& target, float duration)
{
    UserProfileVo& profile = ProfileHelper::Profile();
    // The steps run strictly in order. At 0 the offer hint shows and stores 1, then the piggy hint
    // shows and stores 2, after which neither matches again. A piggy hint asked for at step 0 is
    // dropped, not queued.
    if (profile.TutorialListaTopStep != step)
        return;
    // Saved before the hint appears, so a game that ends while it is on screen does not show it
    // again.
    profile.TutorialListaTopStep = step + 1;
    profile.Save();

    // Cancels the timer of an earlier hint, which would otherwise hide this one too soon.
    Tweens::Kill(*_TutorialInfo);
    _TutorialInfo->SetActive(true);
    // The tip must be in place before the bubble is turned, because LeanTutorialInfoInside reads
    // this position.
    _TutorialInfo->SetLocalX(target.LocalPosition().x);
    LeanTutorialInfoInside();
    Tweens::Delay(*_TutorialInfo, duration, [this] { HideTutorialInfo(); });
}

/// To the right of its tip, unless that would take the bubble past the bar's right end.
void ListaTopScript::LeanTutorialInfoInside()
{
    Node& bubble = _TutorialInfo->Require("Bubble");
    // The last call may have left the offset negative, so its size alone is used.
    const float lean = std::abs(bubble.LocalPosition().x);
    // With a bar 1000 wide, a bubble 200 wide and an offset of 80, a tip at 300 reaches 480 and
    // stays on the right, within 500. A tip at 350 would reach 530, so the bubble goes to -80.
    const bool fitsRight = _TutorialInfo->LocalPosition().x + lean + bubble.Size().x / 2 <= GetNode().Size().x / 2;
    bubble.SetLocalX(fitsRight ? lean : -lean);
}

void ListaTopScript::HideTutorialInfo()
{
    Tweens::Kill(*_TutorialInfo);
    _TutorialInfo->SetActive(false);
}

void ListaTopScript::StopAutoSpin()
{
    // There may be no running machine, and then there is nothing to stop.
    if (ILevelEngine* machine = LevelScreenView::RunningMachine())
        machine->StopAutoSpin(false);
}
} // namespace glimmerpot
