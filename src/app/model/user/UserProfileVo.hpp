#pragma once

#include "External_Assets/Utils/time/TimeManagerVO.hpp"
#include "app/definitions/AllDefinitions.hpp"
#include "app/definitions/PiggyDefinition.hpp"
#include "app/model/CrossPromoAppVO.hpp"
#include "app/model/user/BoughtGameProductVO.hpp"
#include "app/model/user/CheckUpdateVO.hpp"
#include "app/model/user/SlotsStatsVO.hpp"
#include "app/model/user/SpecialOfferVO.hpp"
#include "app/model/user/WheelSpinVO.hpp"

namespace glimmerpot
{
/// Everything that follows the player from device to device. The field names are the stored keys.
struct UserProfileVo
{
    std::int64_t Version = 0; ///< Counts changes; the higher one wins a merge.
    bool ForceOverrideVersion = false;
    std::int64_t SoftCurrency = AllDefinitions::WELCOME_BONUS; ///< Change it through ProfileHelper only.
    int SessionCounter = 0;                                    ///< Completed sign-ins on any device.
    int OrderingType = 0;                                      ///< Which of the two lobby orders.
    int CrossPromoLastEndSession = 0;
    int LuckySpinPointer = 0; ///< Position 0 to 4 in the hourly-bonus cycle.
    std::int64_t ExperienceCurrentLevel = 0;
    std::int64_t ExperienceTotal = 0;
    int PlayerLevel = 1;
    int RateUsDialogShowCount = 0;
    int RateUsDialogRated = 0;
    int TutorialListaTopStep = 0;
    int TutorialStep = 0;
    DateTime ApplicationFirstTimeStart = DateTime::Earliest();
    std::vector<BoughtGameProductVO> ProductsOwnedList; ///< Oldest first. While it is empty the player sees ads.
    std::vector<SpecialOfferVO> SpecialOffers;
    std::vector<CrossPromoAppVO> CrossPromoApps;
    std::vector<SlotsStatsVO> SlotsStats;
    std::int64_t TigersJackpot = 0;
    int TigersJackpotCounter = 0;
    int TigersEyeNextCounter = 0;
    TimeManagerVO TimeManagerState;
    CheckUpdateVO CheckUpdateState;
    int PlayerPurchaseTier = AllDefinitions::DEFAULT_PURCHASE_TIER;
    int SpinCollected = 0; ///< Spins of the wheel of fortune.
    std::optional<WheelSpinVO> OwedWheelSpin;
    int HourlyCollected = 0;
    int WelcomeBonusCollected = 0;
    int ShopBonusCollected = 0;
    std::int64_t CreditBestDealMaxAchieved = 0; ///< The highest balance reached.
    std::int64_t CreditsInPiggyBank = 0;
    std::optional<PiggyDefinition> CurrentPiggydefinition;
    std::int64_t ImpressionBuySomethingCounter = 0;
    std::int64_t ImpressionsToDecreasePurchaseTier = AllDefinitions::IMPRESSSIONS_PURCHASE_TIER_DECREASE;
    int SpinsAfterPurchaseCounter = 0;              ///< Spins left without the loose brain.
    std::vector<std::string> GrantedTransactionIds; ///< So that a purchase delivered again is not granted again.
    /// By product: the coins that the best deal showed when Buy was last pressed.
    std::map<std::string, std::int64_t> PromisedBestDeals;
    /// Won and not collected: the win in a machine's bar or on its way there, a stake of the card game, or what a
    /// feature has gathered. The balance lacks it; the next launch pays what a killed game left here.
    std::int64_t OwedWin = 0;
    /// The rewards of level-ups that have not been taken yet, shown or not. Paid like `OwedWin`.
    std::int64_t OwedLevelUpReward = 0;

    /// Not stored: counts the calls of `Save` on this object. It goes on where `Version` cannot rise, so that a
    /// profile whose version stands at a limit is still saved after a change.
    std::uint64_t ChangeCount = 0;

    /// Marks the profile for the next autosave. Call it after every change.
    void Save();

    /// The stored form; empty, after an exception report, when the profile cannot be written.
    std::string GetJson() const;

    void MapJson(JsonMapper& json);
};
} // namespace glimmerpot
