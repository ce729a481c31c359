/*
 * Runs the shop from filling its rows to buying the selected one. Init fills and collapses the
 * table, FadeIn slides the panel in, and on arrival the table is revealed, unless the lesson about
 * the daily bonus is due. In that case it stays collapsed until InvokeCollectDailyBonusButton. A
 * click on a row only selects it; the buy button acts on the row kept in m_lastSelectedItem.
 */
#include "app/screens/shop/ShopPopupView.hpp"

#include "app/components/AnalyticsWrapper.hpp"
#include "app/components/ButtonBinding.hpp"
#include "app/components/DailyShopBonusScript.hpp"
#include "app/components/ads/AdsManager.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "app/payments/GameProductVo.hpp"
#include "app/payments/PurchaseScriptV2.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/shop/ShopItemScript.hpp"
#include "app/screens/shop/ShopPopupTableTitleScrip.hpp"
#include "app/specialOffer/SpecialOfferManager.hpp"
#include "app/tutorial/TutorialController.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(ShopPopupView);

namespace
{
constexpr const char* CONVERSION_ID = "ShopPopupView";
// Counted from 0, so this is the fourth row. Awake reads it with at(), which throws if the view
// has fewer than four rows.
constexpr std::size_t FIRST_SELECTED_ROW = 3;
constexpr float SLIDE_FROM_Y = 800;
constexpr float SLIDE_SECONDS = 0.4f;
constexpr float SLIDE_DELAY_SECONDS = 0.2f;

bool IsBonusLessonDue()
{
    const UserProfileVo& profile = ProfileHelper::Profile();
    // Besides an enabled tutorial and a bonus that is ready, it takes either a low level or a
    // bonus never collected. A player above the onboarding level who has collected once is left
    // alone.
    return TutorialController::Instance().IsEnabled() && DailyShopBonusScript::IsReady() &&
           (profile.PlayerLevel <= AllDefinitions::ONBOARDING_COLLECT || profile.ShopBonusCollected == 0);
}
} // namespace

void ShopPopupView::Awake()
{
    Panel = GetNode().Require("Panel");
    TableTitle = GetNode().Require<ShopPopupTableTitleScrip>("TableTitle");
    BindButton(*this, "CloseButton", "OnCloseButtonClick", OnCloseButtonClick);
    BindButton(*this, "BuyButton", "OnBuySelected", [this] { OnBuySelected(); });
    BindButton(*this, "RestorePurchasesButton", "RestorePurchasesButtonClick",
               [] { PurchaseScriptV2::Instance().RestoreTransactions(); });

    ShopItemList = GetNode().GetComponentsInChildren<ShopItemScript>();
    for (ShopItemScript* row : ShopItemList)
        row->SignalButtonClick.AddListener(*this, std::bind_front(&ShopPopupView::CurrencyPackButtonClick, this));
    // Done in Awake and not in Init, which would undo the player's choice whenever the shop is
    // shown again.
    Select(*ShopItemList.at(FIRST_SELECTED_ROW));
    // A purchase can change whether the player sees ads, so the note about them is checked again
    // while the shop is open.
    ProfileHelper::SIGNAL_PURCHASE_SUCCESS().AddListener(*this, [this] { RefrehsInapInfo(); });
}

void ShopPopupView::Init(const ViewParams& initParams)
{
    ProfileHelper::AddImpressionBuySomething();
    GetNode().Require<Text>("LevelText").SetText(std::to_string(ProfileHelper::GetPlayerLevel()));
    FillRows();
    // Reports the first row's product for the whole shop, so FillRows must have given that row its
    // id.
    AnalyticsWrapper::TrackOfferConversion(CONVERSION_ID, ShopItemList.front()->GameProductId, "show");
    TableTitle->Collapse();
    RefrehsInapInfo();
    ScreenView::Init(initParams);
}

/// A row for which there is no product stays hidden.
void ShopPopupView::FillRows()
{
    const ProfileHelper::ProductList products = ProfileHelper::GetActualShopProductList();
    // Runs over the rows, not the products: with three products, rows 3 and 4 are hidden, and
    // products beyond the last row are not shown.
    for (std::size_t index = 0; index < ShopItemList.size(); ++index)
    {
        ShopItemScript& row = *ShopItemList[index];
        row.GetNode().SetActive(index < products.size());
        if (index < products.size())
            row.InitProduct(products[index], static_cast<int>(index));
        row.Collapse();
    }
}

void ShopPopupView::FadeIn()
{
    // A slide left over from an earlier showing would pull at the panel along with the new one.
    Tweens::Kill(*Panel);
    // Moved out before the tween is made, because the tween waits 0.2 s and the panel would
    // otherwise stand in its final place until then. It arrives after 0.6 s.
    Panel->SetLocalPosition({0, SLIDE_FROM_Y});
    Tweens::LocalMoveY(*Panel, 0, SLIDE_SECONDS)
        .SetEase(Ease::OutBack)
        .SetDelay(SLIDE_DELAY_SECONDS)
        .OnComplete([this] { OnPanelArrived(); });
    ScreenView::FadeIn();
}

void ShopPopupView::OnPanelArrived()
{
    // The shop may have been closed or covered while it slid in.
    if (ScreenHolder::Instance().TopPopupId() == ID && IsBonusLessonDue())
        TutorialController::Instance().ShowTutorialGameObject(TutorialController::COLLECT_SHOP_BONUS);
    else
        Reveal();
}

void ShopPopupView::InvokeCollectDailyBonusButton()
{
    // Sends the button's own click signal, so its listeners act as they do for a real press, and
    // then opens the table that OnPanelArrived left shut.
    DailyShopBonusScript::Instance().CollectButton->SignalClick.Dispatch();
    Reveal();
}

void ShopPopupView::Reveal()
{
    TableTitle->Reveal();
    for (ShopItemScript* row : ShopItemList)
        row->Reveal();
}

void ShopPopupView::Select(ShopItemScript& row)
{
    m_lastSelectedItem = row;
    // Goes over all the rows and compares addresses, so the former selection is cleared in the
    // same pass.
    for (ShopItemScript* each : ShopItemList)
        each->SetSelected(each == &row);
}

void ShopPopupView::RefrehsInapInfo()
{
    GetNode().Require("RemoveAdsInfo").SetActive(!AdsManager::IsPlayerAdFree());
}

void ShopPopupView::CurrencyPackButtonClick(ShopItemScript& row, const std::string& gameProductId)
{
    ReportClick(*this, "CurrencyPackButtonClick/" + gameProductId);
    Select(row);
}

void ShopPopupView::OnBuySelected()
{
    // The row is kept, not its product, so this is the id that the latest FillRows gave it.
    AnalyticsWrapper::TrackOfferConversion(CONVERSION_ID, m_lastSelectedItem->GameProductId, "click");
    PurchaseScriptV2::Instance().BuyProductById(m_lastSelectedItem->GameProductId);
}

void ShopPopupView::OnCloseButtonClick()
{
    // The shop goes first: a popup opened by the special offers before this call would be the last
    // one and be closed instead.
    ScreenHolder::Instance().CloseLastPopup();
    SpecialOfferManager::Instance().ActionShopClose();
}
} // namespace glimmerpot
