#pragma once

#include "app/model/BetInfoVo.hpp"
#include "app/model/CurrencyDispatcher.hpp"
#include "app/model/LevelUpVo.hpp"
#include "platform/core/Signal.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace glimmerpot
{
struct GameProductVo;
struct SlotsStatsVO;
struct UserProfileVo;

/// The rules of the economy, applied to the profile in force. It is the only path by which coins move.
/// Each topic below is implemented in its own file under economy/.
class ProfileHelper
{
public:
    using ProductList = std::vector<GameProductVo>;
    /// The signed change, its CurrencyDispatcher source, and whether an animation will show it.
    using BalanceSignal = Signal<std::int64_t, const std::string&, bool>;

    ProfileHelper() = delete;

    /// The profile in force. Sign-in can replace its contents, so keep no reference into it.
    static UserProfileVo& Profile();

    // Balance

    static Signal<>& SIGNAL_USER_PROFILE_CHANGED();
    static BalanceSignal& SIGNAL_SOFTCURRENCY_BALANCE_CHANGED();

    /// Credits or charges coins. There is no floor: whoever charges checks the balance first.
    /// With onlyRealCurrency, flying coins will raise the shown balance, so displays must not jump.
    static void AddSoftCurrency(std::int64_t valueChange, const std::string& currencyDispatcher,
                                bool onlyRealCurrency = false);
    static std::int64_t GetSoftCurrency();
    static int GetPlayerLevel();
    static int GetPlayerSession();

    // Bets

    /// Recomputed after every balance change and at every machine start.
    static const BetInfoVo& BetInfo();
    /// The ladder: every amount in the machine's bet table, ascending.
    static std::vector<std::int64_t> GetBetList(std::string_view slotDefinitionId);
    static std::int64_t GetMinBetByPlayerLevel(int playerLevel, std::string_view slotDefinitionId = "default");
    static std::int64_t GetMaxBetByPlayerLevel(int playerLevel, std::string_view slotDefinitionId = "default");
    static void RefreshBetInfo(bool onInit, std::string_view currencyDispatcher);
    /// The bet that the machine on the level screen starts with: the selected one, brought within reach and stored.
    static std::int64_t GetLastUsedBet(std::string_view slotDefinitionId);

    // Experience

    /// A level-up that has not been shown yet is added to, never replaced.
    static LevelUpVo& LastLevelUpInfo();
    static std::int64_t GetRewardExperienceByBet(std::int64_t bet) { return bet; }
    static std::int64_t GetExperienceNeedForNextLevel(int currentPlayerLevel);
    /// The share of the current level already gathered.
    static float GetLevelProgress();
    static std::int64_t GetLevelUpRewardByPlayerLevel(int playerLevel);
    /// Raises the level as often as the experience fills it. The reward is left in LastLevelUpInfo, and owed.
    static void AddExperience(std::int64_t experience, std::string_view levelId = {});
    static void RecountLevelUp(std::int64_t lastExperience);
    /// Logs the whole experience curve, for tuning.
    static void TestLog();

    // Owed coins: won, and not credited yet. The profile keeps them beside the balance, which lacks them, until they
    // are paid; whoever pays them clears them in the same frame, so that one save carries both.

    /// Records what the running machine owes now: the win in its bar, on its way there or at stake in the card game.
    static void KeepOwedWin(std::int64_t coins);
    /// Takes a level-up's reward off what is owed. The caller credits it.
    static void ClearOwedLevelUpReward(std::int64_t reward);
    /// Pays what a game that was killed left owing. Start-up calls it once, before the lobby opens.
    static void PayOwedCoins();

    // Purchase tier: the price level at which the player is made offers

    static int GetCurrentPurchaseTier();
    /// Counts one showing of something to buy; a long run without a purchase lowers the tier.
    static void AddImpressionBuySomething();
    /// Follows a purchase that is already in the profile's list.
    static void RefreshPurchaseTier(const GameProductVo& gameProduct);
    static bool IsPremiumMember() { return false; }

    // Products

    /// Whole families, by rising tier.
    static ProductList GetActualShopProductList();
    static ProductList GetActualOffer3OptionsProductList();
    static ProductList GetActualOfferBallanceProductList();
    /// The one product of a family that suits the player's tier.
    static ProductList GetActualSpecialOfferProducts();
    static ProductList GetActualSpecialOfferBigProducts();
    static ProductList GetActualDealOfFunProducts();
    /// As above, but at most one step above the dearest piggy the player has bought.
    static ProductList GetActualPiggyProducts();
    /// The product whose bracket holds the best balance reached, if any does.
    static ProductList GetActualOfferBestDealProducts();

    /// The first such row of the catalogue, or null.
    static const GameProductVo* GetGameProductById(std::string_view gameProductId);
    static const GameProductVo* GetGameProductByPurchaseProductId(std::string_view purchaseProductId);
    /// The coins that a product gives at the player's level, with its bonus or without; 0 for an unknown one.
    static std::int64_t GetCreditsValueByGameProductId(std::string_view gameProductId,
                                                       bool getOnlyBaseIntervalValue = false);
    /// The store's own price text, or the list price in dollars until the store has answered.
    static std::string GetLocalizedPriceStringByGameProcutId(std::string_view gameProductId);
    /// The same for the crossed-out price.
    static std::string GetLocalizedSalePriceStringByGameProcutId(std::string_view gameProductId);
    static double GetBasePriceDynamicByGameProductId(std::string_view gameProductId);

    // Purchase grants

    static Signal<>& SIGNAL_PURCHASE_SUCCESS();
    /// Queues a validated purchase. Purchases are granted one at a time, in order of arrival, and no transaction twice.
    /// `onSaved` runs once the grant is on the disk.
    static void ProcessValidPurchase(const GameProductVo& gameProduct, const std::string& transactionId,
                                     std::function<void()> onSaved = nullptr);
    /// Whether that transaction is queued or has been granted.
    static bool IsPurchaseKnown(const std::string& transactionId);
    /// Grants nothing; a failure without a product is reported.
    static void ProcessFailedPurchase(const GameProductVo* gameProduct);
    /// Called whenever the last popup has closed: the grant in progress is over and the next may begin.
    static void PurchaseSuccessComplete();

    // Incomes

    /// The hourly bonus at a level; 0 or less means the player's own.
    static std::int64_t GetIncomecHourlyCreditsBasic(int playerLevel = 0);
    static std::int64_t GetIncomecDailyBonussBasic();
    /// What is left of the hourly table's value after the four hourly bonuses that lead to the wheel.
    static std::int64_t GetIncomeCreditsLuckyWeheelBase();
    /// The prize of a wheel segment. An unknown segment is reported and pays 0.
    static std::int64_t GetIncomeCreditsLuckyWheelById(int id);
    static std::int64_t GetIncomeCreditsDealOfFunById(int id);
    /// The same for a given product, whatever the player's tier.
    static std::int64_t GetIncomeCreditsDealOfFunById(int id, std::string_view gameProductId);

    // Spin statistics

    /// Counts one paid spin.
    static void ReportSpin(std::string_view slotId);
    /// A copy of the machine's record, which is added to the profile on first use.
    static SlotsStatsVO GetSlotsStats(std::string_view slotId);
    static std::int64_t GetTotalSpins();
    /// Paid spins since the application started.
    static std::int64_t GetTotalSpinsOnSession();
};
} // namespace glimmerpot
