/*
 * Fills the popup that offers two coin packs beside the hourly bonus and its countdown. Awake ties
 * the buttons to product positions 0 and 1, and ShowProducts writes the prices and coins of the
 * same positions, so the chosen list must hold at least two products.
 */
#include "app/screens/specialOffer/Balance2View.hpp"

#include "app/components/LuckyWheelButtonScript.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(Balance2View);

void Balance2View::Awake()
{
    // Each pack's card is a button too.
    for (const char* name : {"BuyButton1", "BuyButton11"})
        BindBuyButton(name, "BuyButton1Click", 0);
    for (const char* name : {"BuyButton2", "BuyButton22"})
        BindBuyButton(name, "BuyButton2Click", 1);
    BindCloseButton("CloseButton", "CloseButtonClick");
}

ProfileHelper::ProductList Balance2View::ChooseProducts() const
{
    return ProfileHelper::GetActualOfferBallanceProductList();
}

void Balance2View::ShowProducts()
{
    SetText("CoinDescriptionInfoText", "Your next bonus: <size=17><color=#FF0000>" +
                                           LuckyWheelButtonScript::GetHourlyIncome() + "</color>!</size>");
    SetText("Price1Text", PriceOf(0));
    SetCoins("CoinInfo1Text", CoinsOf(0));
    SetText("Price2Text", PriceOf(1));
    SetCoins("CoinInfo2Text", CoinsOf(1));
    // Update writes this text again and again while the popup runs; the call here fills it in as
    // part of the showing itself.
    ShowTimeLeft();
}

void Balance2View::ShowTimeLeft() const
{
    SetText("TimerInfoText", LuckyWheelButtonScript::GetLuckyTimer());
}
} // namespace glimmerpot
