#pragma once

#include "app/screens/ScreenView.hpp"
#include "platform/scene/Singleton.hpp"

namespace glimmerpot
{
class ShopItemScript;
class ShopPopupTableTitleScrip;

/// The coin shop: five packs, of which the player selects one and buys it with the one button, and the daily bonus.
/// The selection is kept from one showing to the next.
class ShopPopupView : public ScreenView, public Singleton<ShopPopupView>
{
public:
    static constexpr std::string_view ID = "ShopPopup";

    void Init(const ViewParams& initParams) override;
    void FadeIn() override;

    /// For the tutorial, which holds the table shut until the daily bonus is collected: does both.
    void InvokeCollectDailyBonusButton();

private:
    void Awake() override;

    void FillRows();
    void OnPanelArrived();
    void Reveal();
    void Select(ShopItemScript& row);
    void RefrehsInapInfo();

    void CurrencyPackButtonClick(ShopItemScript& row, const std::string& gameProductId);
    void OnBuySelected();
    static void OnCloseButtonClick();

    Handle<Node> Panel;
    Handle<ShopPopupTableTitleScrip> TableTitle;
    /// Top to bottom.
    std::vector<ShopItemScript*> ShopItemList;
    Handle<ShopItemScript> m_lastSelectedItem;
};
} // namespace glimmerpot
