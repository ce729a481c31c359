#include "app/tutorial/TutorialController.hpp"

#include "External_Assets/Utils/storage/LoadResourcesCache.hpp"
#include "app/components/AnalyticsWrapper.hpp"
#include "app/components/LuckyWheelButtonScript.hpp"
#include "app/definitions/AllDefinitions.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "app/screens/ListaTopScript.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/cityBuilder/defSlots/SlotsFactory.hpp"
#include "app/screens/levelScreen/LevelScreenView.hpp"
#include "app/screens/shop/ShopPopupView.hpp"
#include "app/tutorial/RectView.hpp"
#include "game/ILevelEngine.hpp"
#include "platform/ui/Button.hpp"

namespace glimmerpot
{
namespace
{
void ReachStep(TutorialController::Step step)
{
    // A sign-in may have brought a profile that is further on than the overlay.
    int& reached = ProfileHelper::Profile().TutorialStep;
    reached = std::max<int>(reached, step);
}

void OpenFirstMachine()
{
    ReachStep(TutorialController::CHOSE_MACHINE);
    LuckyWheelButtonScript::Instance().CreateNewNotification();
    ScreenHolder::Instance().CloseAllPopups();
    LevelScreenView::Open(*SlotsFactory::GetDefinitions().front());
}

void PressSpin()
{
    ReachStep(TutorialController::SPUN);
    if (ILevelEngine* machine = LevelScreenView::RunningMachine())
        machine->SpinButtonClick();
}

void PressHourlyBonus()
{
    ReachStep(TutorialController::COLLECTED);
    const LuckyWheelButtonScript& bonus = LuckyWheelButtonScript::Instance();
    if (bonus.GetState() == LuckyWheelButtonScript::STATE_SPIN)
        bonus.SpinButton->SignalClick.Dispatch();
    else if (bonus.GetState() == LuckyWheelButtonScript::STATE_COLLECT)
        bonus.CollectButton->SignalClick.Dispatch();
}

void PressShopBonus()
{
    if (auto* shop = ScreenHolder::Instance().TopPopup<ShopPopupView>())
        shop->InvokeCollectDailyBonusButton();
}

void PressShopButton()
{
    ListaTopScript::Instance().BuyCreditsButton->SignalClick.Dispatch();
}

constexpr std::pair<std::string_view, void (*)()> ACTIONS[] = {
    {TutorialController::SELECT_GAME, OpenFirstMachine},
    {TutorialController::FIRST_SPIN, PressSpin},
    {TutorialController::COLLECT, PressHourlyBonus},
    {TutorialController::COLLECT_SHOP_BONUS, PressShopBonus},
    {TutorialController::FIRST_COLLECT_SHOP_BONUS, PressShopButton},
};
} // namespace

void TutorialController::Awake()
{
    ScreenHolder& navigator = ScreenHolder::Instance();
    navigator.SIGNAL_SCREEN_CHANGED.AddListener(this, [this](const std::string& id) {
        SetScreen(id);
        // At once: a popup that closes may uncover the overlay's view in the middle of the frame.
        if (auto* view = _CurrentTutorial ? _CurrentTutorial->GetComponent<RectView>() : nullptr)
            view->Refresh();
    });
    navigator.SIGNAL_CLOSE_POPUP.AddListener(this, [this](const std::string& id, bool) { CloseWithPopup(id); });
}

void TutorialController::ActionStartApplication()
{
    SetScreen(ScreenHolder::LOBBY_ID);
}

void TutorialController::SetScreen(std::string_view screenId)
{
    if (screenId == ScreenHolder::LOBBY_ID && IsTutorialSelectGameAvaiable())
        ShowTutorialGameObject(SELECT_GAME);
    else if (screenId == ScreenHolder::LOBBY_ID && IsTutorialCollectFreeSpinAvaiable())
        ShowTutorialGameObject(COLLECT);
    // A machine that could not be loaded leaves no SPIN to point at.
    else if (screenId == ScreenHolder::LEVEL_ID && ProfileHelper::Profile().TutorialStep == CHOSE_MACHINE &&
             LevelScreenView::RunningMachine())
        ShowTutorialGameObject(FIRST_SPIN);
}

void TutorialController::OnDisable()
{
    const bool wasUp = _CurrentTutorial.Get() != nullptr;
    HideOverlay();
    if (wasUp)
        ReleaseBackKey();
}

void TutorialController::ShowTutorialGameObject(const std::string& path)
{
    if (!IsEnabled() || path == std::exchange(m_LastPrefaId, path))
        return;
    AnalyticsWrapper::TrackTutorialStep("show_" + path);
    Node* overlay = OverlayFor(path);
    if (!overlay)
        return;
    if (_CurrentTutorial)
        _CurrentTutorial->SetActive(false);
    _CurrentTutorial = overlay;
    overlay->SetActive(true);
    ScreenHolder::Instance().DisableBackButton(true);
}

void TutorialController::ClickOnPortView(const std::string& tutorialPrefrabId)
{
    HideOverlay();
    AnalyticsWrapper::TrackTutorialStep("click_" + tutorialPrefrabId);
    for (const auto& [path, action] : ACTIONS)
        if (path == tutorialPrefrabId)
            action();
    ReleaseBackKey();
    ProfileHelper::Profile().Save();
}

bool TutorialController::IsTutorialSelectGameAvaiable() const
{
    return IsEnabled() && ProfileHelper::Profile().TutorialStep == NEW_PLAYER;
}

bool TutorialController::IsTutorialCollectFreeSpinAvaiable() const
{
    return IsEnabled() && ProfileHelper::Profile().TutorialStep >= SPUN && LuckyWheelButtonScript::IsReady() &&
           ProfileHelper::GetPlayerLevel() <= AllDefinitions::ONBOARDING_COLLECT;
}

Node* TutorialController::OverlayFor(const std::string& path)
{
    Handle<Node>& overlay = _Tutorials[path];
    if (overlay)
        return overlay.Get();
    overlay = LoadResourcesCache::Instance().LoadAndInit(path, GetNode());
    if (auto* view = overlay ? overlay->GetComponent<RectView>() : nullptr)
        view->VIEW_PORT_CLICK.AddListener(this, [this, path] { ClickOnPortView(path); });
    return overlay.Get();
}

/// An overlay in a popup points at a control of that one showing of it. Once the popup is closed, by a reward that
/// closes every popup for one, nothing of it is left to point at: the overlay goes too, the back key works again, and
/// the popup asks for the overlay anew the next time that it opens, if it is still due then.
void TutorialController::CloseWithPopup(const std::string& popupId)
{
    const auto* overlay = _CurrentTutorial ? _CurrentTutorial->GetComponent<RectView>() : nullptr;
    const ScreenHolder::Item popup = ScreenHolder::Instance().GetScreenById(popupId);
    if (!overlay || !popup || !popup->Screen || overlay->DarkenedView() != popup->Screen.Get())
        return;
    HideOverlay();
    ReleaseBackKey();
}

void TutorialController::HideOverlay()
{
    m_LastPrefaId.clear();
    if (_CurrentTutorial)
        _CurrentTutorial->SetActive(false);
    _CurrentTutorial = nullptr;
}

/// Unless an overlay has come up meanwhile: the action of a tap may bring up the next one.
void TutorialController::ReleaseBackKey() const
{
    if (ScreenHolder* navigator = ScreenHolder::Find(); navigator && !_CurrentTutorial)
        navigator->DisableBackButton(false);
}
} // namespace glimmerpot
