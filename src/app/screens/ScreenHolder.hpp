#pragma once

#include "app/screens/ScreenItem.hpp"
#include "platform/scene/Singleton.hpp"

namespace glimmerpot
{
class ListaTopScript;

/// The navigator: shows one screen and a stack of popups above it, each by the path of its template, and answers the
/// back key. Views are made on first use and kept. Whenever the stack is left empty, the next purchase is granted.
class ScreenHolder : public Component, public Singleton<ScreenHolder>
{
public:
    static constexpr std::string_view LOBBY_ID = "MainMenuScreen";
    static constexpr std::string_view LEVEL_ID = "LevelScreen";

    using Item = std::shared_ptr<ScreenItem>;

    /// An id that is not registered is a popup. The popup on top is left alone; one lower down moves to the top, so
    /// that each popup has one place in the stack and one close takes it away.
    void ShowScreen(std::string_view screenId, ViewParams initParams = {});
    void CloseLastPopup(bool forceClose = false);
    /// Wherever it lies in the stack, without asking it.
    void ClosePopup(std::string_view popUpId);
    void CloseAllPopups();
    void NavigationBackClicked();
    void DisableBackButton(bool disabled) { m_DisableBackButton = disabled; }

    void ShowLoading();
    void HideLoading();

    void AddCustomScreenItem(ScreenItem item);
    /// Makes and registers a screen that is no popup, unless it is registered already.
    void RegisterScreen(std::string_view screenId, bool initPreloader = false);
    Item GetScreenById(std::string_view screenId) const;
    void DestroyScreenById(std::string_view screenId);
    /// Makes the lobby and the level screen ahead of their use.
    void InitScreensAfterLoading();
    /// The shared top bar, made on first use.
    ListaTopScript& GetListTop();

    /// Empty while there is none.
    std::string_view CurrentScreenId() const;
    std::string_view TopPopupId() const;
    bool IsPopupOpen(std::string_view popUpId) const;

    /// The view of the top popup, if it is a `T`.
    template <class T>
    T* TopPopup() const
    {
        return _openedPopups.empty() ? nullptr : ViewOf<T>(_openedPopups.back());
    }

    /// The view of that id, shown or not, if it has been made and is a `T`.
    template <class T>
    T* FindView(std::string_view screenId) const
    {
        return ViewOf<T>(GetScreenById(screenId));
    }

    /// The loading overlay, handed over by start-up.
    Handle<Node> PreloaderContailer;
    std::vector<Item> _screens;
    Item _currentScreenItem;
    /// The last one is on top.
    std::vector<Item> _openedPopups;

    /// A screen or popup was asked for.
    Signal<const std::string&> SIGNAL_SCREEN_ALOCATED;
    /// Another screen or popup is now the one in front.
    Signal<const std::string&> SIGNAL_SCREEN_CHANGED;
    /// With whether `CloseAllPopups` closed it.
    Signal<const std::string&, bool> SIGNAL_CLOSE_POPUP;
    bool m_DisableBackButton = false;

protected:
    void Awake() override;

private:
    template <class T>
    static T* ViewOf(const Item& item)
    {
        return item && item->Screen ? item->Screen->GetComponent<T>() : nullptr;
    }

    void Update() override;

    void MoveToTop(const Item& popup);
    Item FindOrRegisterPopup(std::string_view screenId);
    void BehindOverlayIf(bool wanted, std::function<void()> step);
    bool CreateView(ScreenItem& item);
    void AdoptView(Node& view);
    void OpenPopup(const Item& item, const ViewParams& initParams);
    void OpenScreen(const Item& item, const ViewParams& initParams);
    void HideViewsUnder(const Item& popup);
    void RevealViewsUnder(const ScreenItem& popup, bool shown);
    void ClosePopUp(Item item, bool actionCloseAll);
    void ShowFrontView(bool announceEvenIfShown);
    void RetakeOutdatedBackdrop(const Item& popup);
    void AdvancePurchasesIfIdle() const;

    Handle<ListaTopScript> _listaTop;
};
} // namespace glimmerpot
