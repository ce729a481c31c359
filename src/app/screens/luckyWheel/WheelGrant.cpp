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

std::int64_t WheelGrant::Record()
{
    WheelLedger::Owe(WheelLedger::Quote(Type(), Product().GameProductId));
    // Until the next hourly bonus is due, the lobby offers the deal of fun.
    TimeManager::Instance()->CreateTimer(LuckyWheelButtonScript::DEAL_OF_FUN_TIMER_ID,
                                         LuckyWheelButtonScript::GetLuckyTimerFloat());
    if (Type() == WheelType::DEAL_OF_FUN)
        SpecialOfferManager::Instance().BuySpecialOfferComplete(Product().GameProductId);
    return 0;
}

bool WheelGrant::Present(std::int64_t)
{
    ScreenHolder::Instance().ShowScreen(WheelLedger::PopupIdOf(Type()));
    auto* popup = ScreenHolder::Instance().TopPopup<LuckyWheelPopUpView>();
    if (popup)
        popup->SpinOnPurchaseComplete();
    return popup != nullptr;
}
} // namespace glimmerpot
