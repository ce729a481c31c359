/*
 * Shows one product at its sale price beside the price before, with a countdown. The two virtual
 * methods, OfferId and ChooseProducts, decide which offer is timed and what is sold, so a subclass
 * that changes one should keep the other in line.
 */
#include "app/screens/specialOffer/SpecialOfferView.hpp"

#include "app/specialOffer/SpecialOfferIds.hpp"
#include "app/specialOffer/SpecialOfferManager.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(SpecialOfferView);

std::string SpecialOfferView::OfferId() const
{
    return SpecialOfferIds::SPECIAL_OFFER;
}

ProfileHelper::ProductList SpecialOfferView::ChooseProducts() const
{
    return ProfileHelper::GetActualSpecialOfferProducts();
}

void SpecialOfferView::Awake()
{
    BindBuyButton("BuyButton", "BuyButtonClick", 0);
    BindCloseButton("CloseButton", "CloseButtonClick");
}

void SpecialOfferView::ShowProducts()
{
    SetText("PriceText", PriceOf(0));
    // Both prices are asked for the same product id, so they belong to the same product.
    SetText("PriceBeforeText", ProfileHelper::GetLocalizedSalePriceStringByGameProcutId(ProductId(0)));
    SetCoins("CoinInfoText", CoinsOf(0));
    ShowTimeLeft();
}

void SpecialOfferView::ShowTimeLeft() const
{
    // Only the text depends on the time left; nothing here disables the buy button or closes the
    // popup at the end.
    SetText("TimerText", SpecialOfferManager::GetTimeLeftTimeOffer(OfferId()));
}
} // namespace glimmerpot
