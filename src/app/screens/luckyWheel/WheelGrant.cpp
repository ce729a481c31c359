#include "app/screens/luckyWheel/WheelGrant.hpp"

#include "External_Assets/Utils/time/TimeManager.hpp"
#include "app/components/LuckyWheelButtonScript.hpp"
#include "app/payments/ProductCategoryIds.hpp"
#include "app/screens/PrizePopups.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/luckyWheel/LuckyWheelPopUpView.hpp"
#include "app/screens/luckyWheel/WheelLedger.hpp"
#include "app/specialOffer/SpecialOfferManager.hpp"

namespace glimmerpot
{
WheelType WheelGrant::Type() const
{
    return Product().CategoryId == ProductCategoryIds::CATEGORY_RESPIN ? WheelType::RESPIN : WheelType::DEAL_OF_FUN;
}

bool WheelGrant::MustWait() const
{
    // With no spin owed, an open wheel is only an offer.
    return WheelLedger::Owed() || PrizePopups::IsPrizeAtStake({WheelLedger::PopupIdOf(WheelType::RESPIN),
                                                               WheelLedger::PopupIdOf(WheelType::DEAL_OF_FUN)});
}

/// It credits nothing: the coins are the wheel's win.
PurchaseGrant::Handed WheelGrant::Hand()
{
    WheelLedger::Owe(WheelLedger::Quote(Type(), Product().GameProductId));
    // Until the next hourly bonus is due, the lobby offers the deal of fun.
    TimeManager::Instance()->CreateTimer(LuckyWheelButtonScript::DEAL_OF_FUN_TIMER_ID,
                                         LuckyWheelButtonScript::GetLuckyTimerFloat());
    const bool isPresenting = Spin();
    if (Type() == WheelType::DEAL_OF_FUN)
        SpecialOfferManager::Instance().BuySpecialOfferComplete(Product().GameProductId);
    return {0, isPresenting};
}

bool WheelGrant::Spin() const
{
    ScreenHolder::Instance().ShowScreen(WheelLedger::PopupIdOf(Type()));
    auto* popup = ScreenHolder::Instance().TopPopup<LuckyWheelPopUpView>();
    if (popup)
        popup->SpinOnPurchaseComplete();
    return popup != nullptr;
}
} // namespace glimmerpot
