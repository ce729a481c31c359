/*
 * Fills the popup from the current piggy definition: picture, needle, price and coins held. Init
 * does this and reports a "show" conversion, while the buy button reports a "click" and then
 * starts the purchase. Both reports go through TrackConversion, so a subclass that wants a suffix
 * on them must set GetAutoInfo before it calls this Init.
 */
#include "app/screens/piggyBank/PigyEmptyPopupView.hpp"

#include "External_Assets/Utils/StringHelper.hpp"
#include "app/components/AnalyticsWrapper.hpp"
#include "app/components/ButtonBinding.hpp"
#include "app/definitions/PiggyDefinition.hpp"
#include "app/model/PiggyBankHelper.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/payments/PurchaseScriptV2.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "platform/core/TypeName.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>

namespace glimmerpot
{
REGISTER_COMPONENT(PigyEmptyPopupView);

namespace
{
/// Where the needle points for each size of piggy, in degrees.
constexpr float TACHOMETER_ANGLES[] = {80, 10, -57, -128};

// Looked up afresh on each call, so a click buys the piggy that is current at that moment, not one
// remembered from Init.
std::string ProductId()
{
    return PiggyBankHelper::GetCurrentPiggyDefinition().GameProductId;
}
} // namespace

void PigyEmptyPopupView::Awake()
{
    // The lambda calls a virtual method, so an override in a subclass takes effect here without
    // binding the button again.
    BindButton(*this, "CloseButton", "CloseButtonClick", [this] { CloseButtonClick(); });
    BindButton(*this, "BuyButton", "BuyButtonClick", [this] {
        TrackConversion("click");
        PurchaseScriptV2::Instance().BuyProductById(ProductId());
    });
}

void PigyEmptyPopupView::Init(const ViewParams& initParams)
{
    const Node& node = GetNode();
    const int index = PiggyBankHelper::GetPiggyIndexDefinition();
    const auto& piggies = node.Require("PiggyList").Children();
    // A piggy without a picture of its own shows the largest one.
    const int shown = std::min(index, static_cast<int>(std::ssize(piggies)) - 1);
    for (int i = 0; Node * piggy : piggies)
        piggy->SetActive(i++ == shown);
    node.Require("Tachometer").SetRotation(TACHOMETER_ANGLES[index]);
    TrackConversion("show");
    node.Require<Text>("PriceText")
        .SetText("Break now for " + ProfileHelper::GetLocalizedPriceStringByGameProcutId(ProductId()));
    node.Require<Text>("CoinInfoText").SetText(StringHelper::FormatCurrency(PiggyBankHelper::GetCreditsInPiggy()));
    PopupView::Init(initParams);
}

void PigyEmptyPopupView::CloseButtonClick()
{
    ScreenHolder::Instance().CloseLastPopup();
}

void PigyEmptyPopupView::TrackConversion(const std::string& type) const
{
    // typeid(*this) gives the run-time class, so a subclass reports under its own name. With
    // "_auto" in GetAutoInfo, "show" goes out as "show_auto".
    AnalyticsWrapper::TrackOfferConversion(TypeName(typeid(*this)), ProductId(), type + GetAutoInfo);
}
} // namespace glimmerpot
