/*
 * Keeps one current screen and a stack of popups above it, whose last entry is the front one.
 * ShowScreen puts a popup on the stack at once, makes its view if it has none, and ends in
 * OpenPopup or OpenScreen, with the loading overlay in between where the item asks for it. The
 * closing methods go through ClosePopUp, then bring back the view that is now in front, and let
 * waiting purchases go on once the stack is empty. The lists share their items by pointer, so a
 * change to an item shows in all of them.
 */
#include "app/screens/ScreenHolder.hpp"

#include "External_Assets/Utils/time/CallBackManager.hpp"
#include "app/components/AnalyticsWrapper.hpp"
#include "app/components/BlurredBackdrop.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/screens/ListaTopScript.hpp"
#include "app/screens/levelScreen/LevelScreenView.hpp"
#include "platform/core/Resources.hpp"
#include "platform/scene/Input.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Image.hpp"

#include <algorithm>
#include <utility>

namespace glimmerpot
{
namespace
{
/// Long enough for the overlay to be drawn before the slow work starts.
constexpr float OVERLAY_SECONDS = 0.1f;
constexpr float OVERLAY_BRIGHTNESS = 0.4f;

ScreenHolder::Item FindById(const std::vector<ScreenHolder::Item>& items, std::string_view id)
{
    const auto found = std::ranges::find(items, id, &ScreenItem::ScreenId);
    return found == items.end() ? nullptr : *found;
}

// Accepts an empty item, as before the first screen is opened, and one whose view has not been
// made yet.
void Hide(const ScreenHolder::Item& item)
{
    if (item && item->Screen)
        item->Screen->SetActive(false);
}
} // namespace

void ScreenHolder::Awake()
{
    SIGNAL_SCREEN_CHANGED.AddListener(this, [](const std::string& id) { AnalyticsWrapper::TrackScreenOpen(id); });
}

void ScreenHolder::Update()
{
    if (Input::WasBackPressed())
        NavigationBackClicked();
}

void ScreenHolder::ShowScreen(std::string_view screenId, ViewParams initParams)
{
    // A second request for the popup in front, such as a double tap, is dropped together with its
    // parameters.
    if (!_openedPopups.empty() && TopPopupId() == screenId)
        return;
    const Item item = FindOrRegisterPopup(screenId);
    if (!item)
        return;
    // One lower in the stack moves to the top. A second place would outlive the close by id that the view expects.
    if (item->IsPopup)
        MoveToTop(item);
    SIGNAL_SCREEN_ALOCATED.Dispatch(item->ScreenId);

    // The steps may run later, from the overlay's callback, so they hold their own copies of the
    // item and the parameters.
    BehindOverlayIf(!item->Screen && item->FirstTimePreloader, [=, this] {
        // The view is tested again, because another request may have made it while the overlay was
        // being drawn.
        if (item->Screen || CreateView(*item))
            return BehindOverlayIf(item->InitPreloader, [=, this] {
                item->IsPopup ? OpenPopup(item, initParams) : OpenScreen(item, initParams);
            });
        // The popup was stacked before its view existed, so a failure has to take it off again and
        // remove the overlay.
        std::erase(_openedPopups, item);
        HideLoading();
    });
}

/// Those that it passes over were pictured with it under them, and take a new picture when they come back to the front.
void ScreenHolder::MoveToTop(const Item& popup)
{
    // With A, B, C on the stack, showing A marks B and C as outdated and leaves B, C, A. A popup
    // that is not stacked yet marks nothing and is simply added.
    if (const auto place = std::ranges::find(_openedPopups, popup); place != _openedPopups.end())
        for (auto above = std::next(place); above != _openedPopups.end(); ++above)
            (*above)->IsBackdropOutdated = true;
    std::erase(_openedPopups, popup);
    _openedPopups.push_back(popup);
}

ScreenHolder::Item ScreenHolder::FindOrRegisterPopup(std::string_view screenId)
{
    if (Item known = GetScreenById(screenId))
        return known;
    auto item = std::make_shared<ScreenItem>(ScreenItem{std::string(screenId)});
    // An item is registered only once its view exists, so an id whose template is lacking stays
    // unknown and is tried again at the next request.
    return CreateView(*item) ? _screens.emplace_back(item) : nullptr;
}

void ScreenHolder::BehindOverlayIf(bool wanted, std::function<void()> step)
{
    // Without the overlay the step runs at once, before this call returns.
    if (!wanted)
        return step();
    ShowLoading();
    CallBackManager::AddCallBack(OVERLAY_SECONDS, this, std::move(step));
}

bool ScreenHolder::CreateView(ScreenItem& item)
{
    try
    {
        // Made inactive, so the view is not seen before Init has prepared it. A ResourceError is
        // reported and becomes false, while other exceptions pass through.
        item.Screen = Templates::Instantiate(item.ScreenId, GetNode(), Templates::Activity::Inactive);
        AdoptView(*item.Screen);
        return true;
    }
    catch (const ResourceError& error)
    {
        AnalyticsWrapper::TrackException(std::string("ScreenHolder/CreateView/ error: ") + error.what());
        return false;
    }
}

void ScreenHolder::AdoptView(Node& view)
{
    view.SetParent(GetNode());
    view.SetLayer(true);
    view.SetActive(false);
}

void ScreenHolder::OpenPopup(const Item& item, const ViewParams& initParams)
{
    // The view's own steps may close it, or open another popup above it.
    const auto isOnTop = [&] { return !_openedPopups.empty() && _openedPopups.back() == item; };
    // The overlay has to go before the picture is taken, or the popup would have it in its
    // backdrop. The popup itself is still inactive and stays out of the picture as well.
    HideLoading();
    IScreenView& view = item->GetScreenView();
    view.RenderBackground(false);
    item->IsBackdropOutdated = false;
    view.Init(initParams);
    // When Init has closed this popup or opened another above it, showing it now would bring it
    // back or cover the newer one.
    if (!isOnTop())
        return;
    item->Screen->SetActive(true);
    item->Screen->SetAsLastSibling();
    view.FadeIn();
    if (!isOnTop())
        return;
    // Comes after RenderBackground, since the hidden views are what the backdrop shows.
    if (item->HideScreensUnder)
        HideViewsUnder(item);
    SIGNAL_SCREEN_CHANGED.Dispatch(item->ScreenId);
}

void ScreenHolder::HideViewsUnder(const Item& popup)
{
    Hide(_currentScreenItem);
    // Walks a copy, so the loop does not depend on the stack staying as it is while views are
    // switched off.
    for (const Item& lower : std::vector(_openedPopups))
        if (lower != popup)
            Hide(lower);
    // The callback holds the item weakly. A strong pointer would let the backdrop keep alive the
    // item that its own view belongs to.
    if (auto* backdrop = popup->Screen->GetComponentInChildren<BlurredBackdrop>())
        backdrop->SetRevealBehind([this, weak = std::weak_ptr(popup)](bool shown) {
            if (const Item shownPopup = weak.lock())
                RevealViewsUnder(*shownPopup, shown);
        });
}

/// The views under a popup that hides them stay hidden while it is open.
void ScreenHolder::RevealViewsUnder(const ScreenItem& popup, bool shown)
{
    // With a stack of A, P, B and P as the popup, this gathers the current screen and A. B lies
    // above P and is left alone.
    std::vector<Item> under{_currentScreenItem};
    for (auto lower = _openedPopups.begin(); lower != _openedPopups.end() && lower->get() != &popup; ++lower)
        under.push_back(*lower);
    for (const Item& view : under)
        if (view && view->Screen)
            view->Screen->SetActive(shown);
}

void ScreenHolder::OpenScreen(const Item& item, const ViewParams& initParams)
{
    HideLoading();
    if (_currentScreenItem && _currentScreenItem->Screen)
        _currentScreenItem->GetScreenView().FadeOut();
    // Hidden while it is still the current item. When the same screen is opened again, it is put
    // away, initialised and shown anew.
    Hide(_currentScreenItem);

    // Set before Init, so that code called from there already sees the new screen as the current
    // one.
    _currentScreenItem = item;
    item->GetScreenView().Init(initParams);
    // Screens stay behind the popups, in whatever order the views were made.
    item->Screen->SetAsFirstSibling();
    item->Screen->SetActive(true);
    item->GetScreenView().FadeIn();
    SIGNAL_SCREEN_CHANGED.Dispatch(item->ScreenId);
}

void ScreenHolder::CloseLastPopup(bool forceClose)
{
    // An unforced request respects the view's refusal, and then nothing at all changes.
    if (auto* view = TopPopup<IScreenView>(); view && !forceClose && !view->CanClose())
        return;
    if (!_openedPopups.empty())
        ClosePopUp(_openedPopups.back(), false);
    // The argument is taken after the close. If popups remain, the next one is announced even
    // though it may have been visible all along. If none remain, the screen is announced only when
    // it had been hidden.
    ShowFrontView(!_openedPopups.empty());
    AdvancePurchasesIfIdle();
}

void ScreenHolder::ClosePopup(std::string_view popUpId)
{
    if (const Item item = FindById(_openedPopups, popUpId))
    {
        ClosePopUp(item, false);
        // Closing a popup below the front one leaves the front as it was, so a view that is
        // already shown is not announced again.
        ShowFrontView(false);
    }
    AdvancePurchasesIfIdle();
}

void ScreenHolder::CloseAllPopups()
{
    // Closes from the top down over a copy, because ClosePopUp removes entries from the stack
    // itself.
    for (const Item& item : std::vector(_openedPopups.rbegin(), _openedPopups.rend()))
        ClosePopUp(item, true);
    ShowFrontView(true);
    AdvancePurchasesIfIdle();
}

// Takes the item by value: CloseLastPopup passes the stack's own last entry, and a reference to it
// would not survive the erase below.
void ScreenHolder::ClosePopUp(Item item, bool actionCloseAll)
{
    // A view or a listener may have closed it already during CloseAllPopups, and this keeps it
    // from fading out and being reported twice.
    if (!IsPopupOpen(item->ScreenId))
        return;
    if (item->Screen)
        item->GetScreenView().FadeOut();
    Hide(item);
    // Removed before the signal, so listeners that ask for open popups no longer find this one.
    std::erase(_openedPopups, item);
    SIGNAL_CLOSE_POPUP.Dispatch(item->ScreenId, actionCloseAll);
}

void ScreenHolder::ShowFrontView(bool announceEvenIfShown)
{
    const Item front = _openedPopups.empty() ? _currentScreenItem : _openedPopups.back();
    if (!front || !front->Screen || (front->Screen->IsActive() && !announceEvenIfShown))
        return;
    if (front->IsPopup)
        RetakeOutdatedBackdrop(front);
    front->Screen->SetActive(true);
    SIGNAL_SCREEN_CHANGED.Dispatch(front->ScreenId);
}

/// A popup never comes back to the front over black, nor over a picture of one that has since moved above it: should
/// its backdrop have been freed or outdated while it stayed open, it takes a new one of what lies under it.
void ScreenHolder::RetakeOutdatedBackdrop(const Item& popup)
{
    const auto* backdrop = popup->Screen->GetComponentInChildren<BlurredBackdrop>();
    // The mark is cleared in any case, because the popup either takes a new picture now or has no
    // backdrop to renew.
    const bool isOutdated = std::exchange(popup->IsBackdropOutdated, false);
    if (!backdrop || (backdrop->GetImage().IsEnabled() && !isOutdated))
        return;
    // The views under it are switched on just for the picture, which would otherwise lack them,
    // and are hidden again afterwards.
    const bool hidesUnder = popup->HideScreensUnder;
    if (hidesUnder)
        RevealViewsUnder(*popup, true);
    popup->GetScreenView().RenderBackground(false);
    if (hidesUnder)
        RevealViewsUnder(*popup, false);
}

void ScreenHolder::AdvancePurchasesIfIdle() const
{
    if (_openedPopups.empty())
        ProfileHelper::PurchaseSuccessComplete();
}

void ScreenHolder::NavigationBackClicked()
{
    if (m_DisableBackButton)
        return;
    // The top popup gets the key first. Without one, the lobby asks whether to leave the game, and
    // the level screen acts like its back button while a machine runs. Elsewhere the key does
    // nothing.
    if (auto* view = TopPopup<IScreenView>())
        view->CanClose() ? CloseLastPopup() : view->NavigationBackClicked();
    else if (CurrentScreenId() == LOBBY_ID)
        ShowScreen("ExitGamePopup");
    else if (CurrentScreenId() == LEVEL_ID && LevelScreenView::RunningMachine())
        GetListTop().BackButtonClick();
}

void ScreenHolder::ShowLoading()
{
    if (!PreloaderContailer)
        return;
    // An overlay that is still up would end up in its own backdrop, so it is hidden before the
    // capture.
    HideLoading();
    auto* backdrop = PreloaderContailer->GetComponentInChildren<BlurredBackdrop>();
    (backdrop ? *backdrop : BlurredBackdrop::CreateBehind(*PreloaderContailer)).Capture(OVERLAY_BRIGHTNESS);
    PreloaderContailer->SetActive(true);
}

void ScreenHolder::HideLoading()
{
    if (PreloaderContailer)
        PreloaderContailer->SetActive(false);
}

void ScreenHolder::AddCustomScreenItem(ScreenItem item)
{
    // Unlike the other reports, this one has no "/" between the class and the method.
    if (GetScreenById(item.ScreenId))
        return AnalyticsWrapper::TrackException(
            "ScreenHolderAddCustomScreenItem/ error:Pozor pridavas screenItem ktory uz exituje ScreenId:" +
            item.ScreenId);
    // A view that was made elsewhere is moved under this node and hidden. An item may also come
    // without one, and ShowScreen makes it when first needed.
    if (item.Screen)
        AdoptView(*item.Screen);
    _screens.push_back(std::make_shared<ScreenItem>(std::move(item)));
}

void ScreenHolder::RegisterScreen(std::string_view screenId, bool initPreloader)
{
    ScreenItem item{
        .ScreenId = std::string(screenId), .IsPopup = false, .HideScreensUnder = false, .InitPreloader = initPreloader};
    // The id is tested before the view is made, so that a known id does not leave a second view
    // behind that no item refers to.
    if (!GetScreenById(screenId) && CreateView(item))
        AddCustomScreenItem(std::move(item));
}

void ScreenHolder::InitScreensAfterLoading()
{
    RegisterScreen(LOBBY_ID);
    // The level screen sets InitPreloader, so the overlay covers its Init at every opening and not
    // just the first.
    RegisterScreen(LEVEL_ID, true);
}

ListaTopScript& ScreenHolder::GetListTop()
{
    // The bar is made at the first call and the same one is returned from then on.
    if (!_listaTop)
        _listaTop = Templates::Instantiate("Prefabs/ListaTop", GetNode()).RequireComponent<ListaTopScript>();
    return *_listaTop;
}

ScreenHolder::Item ScreenHolder::GetScreenById(std::string_view screenId) const
{
    return FindById(_screens, screenId);
}

void ScreenHolder::DestroyScreenById(std::string_view screenId)
{
    const Item item = GetScreenById(screenId);
    if (!item)
        return;
    // Unlike ClosePopUp, this neither fades the view out nor sends SIGNAL_CLOSE_POPUP. A popup
    // shown again later gets a new view from its template.
    if (item->Screen)
        item->Screen->Destroy();
    std::erase(_screens, item);
    std::erase(_openedPopups, item);
}

std::string_view ScreenHolder::CurrentScreenId() const
{
    // The result points into the item's own string, so it must not be kept longer than the item.
    // It is empty before the first screen.
    return _currentScreenItem ? _currentScreenItem->ScreenId : std::string_view();
}

std::string_view ScreenHolder::TopPopupId() const
{
    return _openedPopups.empty() ? std::string_view() : _openedPopups.back()->ScreenId;
}

bool ScreenHolder::IsPopupOpen(std::string_view popUpId) const
{
    // A popup counts as open from the moment ShowScreen stacks it, even while its view still waits
    // behind the overlay.
    return FindById(_openedPopups, popUpId) != nullptr;
}
} // namespace glimmerpot
