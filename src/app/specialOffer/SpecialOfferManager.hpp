#pragma once

#include "platform/core/Signal.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace glimmerpot
{
struct SpecialOfferDefinition;

/// Decides which offer to show at certain moments of play, and keeps the counts and timers that limit how often.
/// Each moment has a trigger, which shows the first possible offer of its list and returns whether there was one.
class SpecialOfferManager : public Object
{
public:
    using OfferIds = std::vector<std::string>;

    /// Made on first use, which must follow sign-in.
    static SpecialOfferManager& Instance();
    SpecialOfferManager();

    bool ActionStartApplication();
    /// A return after a long absence counts as a new session.
    bool ActionStartApplicationVirtual();
    bool ActionFocusedApplication();
    bool ActionNoCredits();
    bool ActionShopClose();
    bool ActionCollectHourlyBonus();
    bool ActionAfterSpin();
    bool ActionAfterReSpin() { return ActionAfterSpin(); }
    bool ActionDealOfFunButttonClick();
    bool ActionRespinButttonClick();
    bool ActionPigyFull();
    bool ActionOfferChoose3Close();

    /// Those of the remaining ids that may follow another offer are tried when its popup closes.
    bool CreateShowFirstOfferIfPossible(float delay, OfferIds ids);
    /// A running offer is shown again without being counted.
    bool CreateOfferIfPossible(float showDelay, const std::string& specialOfferId);
    /// Chances are drawn at every call, so two answers may differ.
    bool CanCreate(const std::string& specialOfferId);
    /// Counts and shows an offer whether or not its conditions hold.
    void CreateOffer(const std::string& specialOfferId, float showDelay);
    void CancelAllContinueActions();

    // A time-limited offer runs from its creation until it is bought or its time is up.
    static bool IsRunning(const std::string& specialOfferId);
    static std::optional<std::string> GetFirstIdOfTimeOffer();
    bool ShowOfferIfRuning();
    /// "29:59"; empty once the time is up, "n/a" for an offer that never ran.
    static std::string GetTimeLeftTimeOffer(const std::string& specialOfferId);
    /// The same in seconds; -1 for an offer that never ran.
    static float GetTimeLeftTimeOfferFloat(const std::string& specialOfferId);

    static void BuySpecialOffer(const std::string& gameProductId);
    /// Ends the offer that sells this product. Its cool-down goes on.
    void BuySpecialOfferComplete(const std::string& gameProductId);
    /// Empty for a product that no offer sells.
    static std::string GetSpecialOfferIdByGameProductId(const std::string& gameProductId);
    static bool IsFirstTimeDealShop();

    Signal<> SIGNAL_NEW_TIME_OFFER;
    /// Shortly after the popup of a new time-limited offer has closed.
    Signal<> SIGNAL_NEW_TIME_OFFER_AFTER_CLOSE_POPUP;
    /// The full piggy's popup was not opened by the player; that popup clears it.
    bool AutoShowPiggy = false;

private:
    struct SpecialOfferSessionInfo
    {
        int _SessionImpresion = 0; ///< Showings since launch.
    };

    /// The conditions of one kind in the first alternative that holds now.
    template <class Kind>
    std::vector<Kind> AllowingConditions(const SpecialOfferDefinition& definition);
    bool TryPseudoOffer(float showDelay, const std::string& id);
    bool ShowNextInQueue(float delay);
    void ClosePopUp(const std::string& screenId, bool actionCloseAll);
    /// A best deal that was declined often enough starts again from the balance to come.
    void ClearDealOfFun(const SpecialOfferDefinition& definition);
    void ShowScreen(const std::string& screenId, float showDelay);

    std::map<std::string, SpecialOfferSessionInfo> m_sessionInfos;
    /// Until its popup closes.
    std::optional<std::string> m_lastTimeOfferCreated;
    float m_LastDelay = 0;
    std::optional<std::string> m_LastSpecialOffer;
    /// Still to try when the popup of `m_LastSpecialOffer` closes.
    OfferIds m_OffersInQueue;
};
} // namespace glimmerpot
