/*
 * Offers a product that matches the player's best balance, and holds back the close button until
 * the panel has finished its entrance. ShowProducts hides that button and FadeIn's tween brings it
 * back. The coin amount written on the popup is remembered, because Buy promises exactly that
 * amount before it starts the purchase.
 */
#include "app/screens/specialOffer/BestDealView.hpp"

#include "External_Assets/Utils/StringHelper.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "app/payments/GameProductIds.hpp"
#include "app/specialOffer/BestDealGrant.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/tween/Tweens.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(BestDealView);

namespace
{
constexpr float ENTRANCE_DELAY = 1;
}

void BestDealView::Awake()
{
    BindBuyButton("BuyButton", "BuyButtonClick", 0);
    BindCloseButton("CloseButton", "CloseButtonClick");
}

ProfileHelper::ProductList BestDealView::ChooseProducts() const
{
    ProfileHelper::ProductList products = ProfileHelper::GetActualOfferBestDealProducts();
    // The texts and the buy button read position 0, so an empty list is filled with a fixed
    // product.
    if (products.empty())
        products.push_back(*ProfileHelper::GetGameProductById(GameProductIds::OFFER_SPECIAL_DEAL1));
    return products;
}

void BestDealView::ShowProducts()
{
    const std::string best = StringHelper::FormatCurrency(ProfileHelper::Profile().CreditBestDealMaxAchieved);
    m_shownCoins = CoinsOf(0);
    SetText("PriceText", "for " + PriceOf(0));
    SetText("CoinDescriptionInfoText", "You achieved <size=32><color=#FFD84FFF>" + best + "</color>!</size>");
    SetCoins("CoinInfoText", m_shownCoins);
    GetNode().Require("CloseButton").SetActive(false);
}

void BestDealView::FadeIn()
{
    Node& panel = Panel();
    // A tween left from an earlier showing would go on scaling the panel, and could bring back the
    // close button too early.
    Tweens::Kill(panel);
    panel.SetScale(0);
    // The panel stays at scale 0 for the delay of one second and only then grows, so the close
    // button returns after the delay and the entrance together.
    Tweens::Scale(panel, 1, ENTRANCE_SECONDS).SetEase(Ease::OutBack).SetDelay(ENTRANCE_DELAY).OnComplete([this] {
        GetNode().Require("CloseButton").SetActive(true);
    });
}

void BestDealView::Buy(const std::string& gameProductId)
{
    // The promise is made first, so that it is already on record when the purchase begins.
    BestDealGrant::Promise(gameProductId, m_shownCoins);
    OfferView::Buy(gameProductId);
}
} // namespace glimmerpot
