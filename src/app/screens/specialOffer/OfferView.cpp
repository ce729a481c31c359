/*
 * Carries out the steps common to the offer popups. Init picks the products, reports the showing,
 * lets the subclass write its texts and then hands over to PopupView. Prices, coins, clicks and
 * purchases all refer to a position in the list picked there.
 */
#include "app/screens/specialOffer/OfferView.hpp"

#include "External_Assets/Utils/StringHelper.hpp"
#include "app/components/AnalyticsWrapper.hpp"
#include "app/components/ButtonBinding.hpp"
#include "app/specialOffer/SpecialOfferManager.hpp"
#include "platform/core/TypeName.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
void OfferView::Init(const ViewParams& initParams)
{
    ProfileHelper::AddImpressionBuySomething();
    // The list must be filled before the next two calls, which look products up in it. It needs at
    // least one entry, as the showing is reported for position 0 and ProductId throws for a
    // position outside the list.
    _actualProductList = ChooseProducts();
    TrackConversion(0, "show");
    ShowProducts();
    PopupView::Init(initParams);
}

void OfferView::Buy(const std::string& gameProductId)
{
    SpecialOfferManager::BuySpecialOffer(gameProductId);
}

std::string OfferView::PriceOf(std::size_t index) const
{
    return ProfileHelper::GetLocalizedPriceStringByGameProcutId(ProductId(index));
}

std::int64_t OfferView::CoinsOf(std::size_t index) const
{
    return ProfileHelper::GetCreditsValueByGameProductId(ProductId(index));
}

void OfferView::SetText(std::string_view nodeName, std::string_view text) const
{
    GetNode().Require<Text>(nodeName).SetText(text);
}

void OfferView::SetCoins(std::string_view nodeName, std::int64_t coins) const
{
    SetText(nodeName, StringHelper::FormatCurrency(coins));
}

void OfferView::BindBuyButton(std::string_view buttonName, std::string_view handlerName, std::size_t index)
{
    // The handler keeps the position rather than the id, so buttons bound once in Awake sell
    // whatever the latest showing has chosen. Buy is virtual, which lets a subclass act before the
    // purchase.
    BindButton(*this, buttonName, handlerName, [this, index] {
        TrackConversion(index, "click");
        Buy(ProductId(index));
    });
}

void OfferView::TrackConversion(std::size_t index, std::string_view type) const
{
    // As the class is polymorphic, typeid gives the concrete view, so each offer is reported under
    // its own class name.
    AnalyticsWrapper::TrackOfferConversion(TypeName(typeid(*this)), ProductId(index), type);
}
} // namespace glimmerpot
