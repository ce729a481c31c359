/*
 * Runs the popup with three ways to get coins: a small reward after a wait, a larger one for a
 * rewarded video, and a product to buy. ShowProducts works out both free rewards, clears the
 * collected flag and creates the wait timer; Update then keeps the starter buttons in step with
 * that timer. Both free ways end in Collect, which closes the popup, shows the reward and credits
 * it. The purchase goes through OfferView and does not touch the flag.
 */
#include "app/screens/specialOffer/Choose3VideoPopupView.hpp"

#include "External_Assets/Utils/time/TimeManager.hpp"
#include "app/components/BlurredBackdrop.hpp"
#include "app/components/ButtonBinding.hpp"
#include "app/components/ads/AdsManager.hpp"
#include "app/definitions/AllDefinitions.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/shop/purchaseRewardPopup/PurchaseRewardPopupView.hpp"
#include "app/specialOffer/SpecialOfferManager.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/services/Continuation.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(Choose3VideoPopupView);

namespace
{
constexpr std::string_view ID = "SpecialOffer/Choose3VideoPopup";
constexpr const char* STARTER_WAIT_TIMER_ID = "STARTER_WAIT_TIMER_ID";
constexpr int STARTER_BETS = 2;
constexpr Color BACKDROP_TINT{64 / 255.0f, 26 / 255.0f, 12 / 255.0f, 1};

// Each option's card is a button too.
constexpr std::string_view STARTER_BUTTONS[] = {"BuyStarterButton", "BuyStarterButton2"};
constexpr std::string_view POPULAR_BUTTONS[] = {"BuyPopularButton", "BuyPopularButton2"};
constexpr std::string_view BEST_OFFER_BUTTONS[] = {"BuyBestOfferButton", "BuyBestOfferButton2"};
} // namespace

void Choose3VideoPopupView::Awake()
{
    // The handlers read the reward at the click, not here: Awake only binds them, and ShowProducts
    // sets the amounts for each showing.
    for (const std::string_view name : STARTER_BUTTONS)
        BindButton(*this, name, "BuyStarterButtonClick", [this] { Collect(_starterReward); });
    for (const std::string_view name : POPULAR_BUTTONS)
        BindButton(*this, name, "BuyPopularButtonClick", [this] { WatchVideo(); });
    for (const std::string_view name : BEST_OFFER_BUTTONS)
        BindBuyButton(name, "BuyBestOfferButtonClick", 0);
    BindButton(*this, "MoreCoinButton", "MoreCoinButtonClick", [] {
        // This popup is closed before the shop opens, since CloseLastPopup after it would hit the
        // shop instead.
        ScreenHolder::Instance().CloseLastPopup();
        ScreenHolder::Instance().ShowScreen("ShopPopup");
    });
    BindButton(*this, "CloseButton", "CloseButtonClick", [] {
        ScreenHolder::Instance().CloseLastPopup();
        SpecialOfferManager::Instance().ActionOfferChoose3Close();
    });
}

void Choose3VideoPopupView::RenderBackground(bool normal)
{
    OfferView::RenderBackground(normal);
    // The tint is applied after the base class has rendered the backdrop, so that it has the last
    // word on the colour.
    BackgroundImage->GetImage().SetColor(BACKDROP_TINT);
}

ProfileHelper::ProductList Choose3VideoPopupView::ChooseProducts() const
{
    return ProfileHelper::GetActualOffer3OptionsProductList();
}

void Choose3VideoPopupView::ShowProducts()
{
    // With a minimum bet of 500, the starter reward is 2 * 500 = 1000 coins.
    _starterReward = STARTER_BETS * ProfileHelper::BetInfo().MinBet;
    _popularReward = ProfileHelper::GetIncomecHourlyCreditsBasic();
    // The view can be shown more than once, and without this reset a reward collected earlier
    // would block both free options.
    m_isCollected = false;
    SetCoins("StarterCoinInfoText", _starterReward);
    SetCoins("PopularCoinInfoText", _popularReward);
    SetCoins("BestOfferCoinInfoText", CoinsOf(0));
    SetText("BestOfferPriceText", PriceOf(0));
    // The timer is created before RefreshStarter asks whether it is running, so the starter
    // buttons are locked from the start of the showing.
    TimeManager::Instance()->CreateTimer(STARTER_WAIT_TIMER_ID, AllDefinitions::CHOOSE_3_STARTER_BONUS_WAIT_TIME_SCS);
    RefreshStarter();
}

void Choose3VideoPopupView::RefreshStarter() const
{
    TimeManager& timers = *TimeManager::Instance();
    const bool mustWait = timers.IsRunning(STARTER_WAIT_TIMER_ID);
    SetText("StarterTimerText",
            mustWait ? "wait " + timers.GetTimerInfoExpireTimeSecondsString(STARTER_WAIT_TIMER_ID) : "");
    // The end of the wait alone does not enable the buttons: once a reward has been collected they
    // stay off until the next showing.
    for (const std::string_view name : STARTER_BUTTONS)
        GetNode().Require<Button>(name).SetInteractable(!mustWait && !m_isCollected);
}

void Choose3VideoPopupView::WatchVideo()
{
    // Without a reward the collected flag stays clear, so the player can try the video again or
    // take another option. The amount is read when the answer comes.
    const auto onAnswer = [this](bool rewarded) {
        rewarded ? Collect(_popularReward) : ScreenHolder::Instance().ShowScreen("NoAdsPopup");
    };
    AdsManager::Instance().RewardedVideo().Show(Continuation(*this, onAnswer), AdsManager::POSITION_CHOOSE3_VIDEO);
}

void Choose3VideoPopupView::Collect(std::int64_t reward)
{
    // The exchange sets the flag and returns its old value, so only the first call of a showing
    // gets past this line. The flag covers both free options: if the starter reward was collected
    // first, a video's answer that comes later pays nothing.
    if (std::exchange(m_isCollected, true))
        return;
    // By its id: another popup may have opened during the video.
    ScreenHolder::Instance().ClosePopup(ID);
    PurchaseRewardPopupView::ShowInTurn(reward);
    ProfileHelper::AddSoftCurrency(reward, CurrencyDispatcher::OFFER_CHOOS3_VIDEO);
}
} // namespace glimmerpot
