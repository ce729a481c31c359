#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace glimmerpot
{
struct BestDealDefinition;
struct BetsConfigVo;
struct GameProductVo;
struct LevelExpDefinition;
struct LevelProgressIntervalVo;
struct PiggyDefinition;
struct SpecialOfferDefinition;
struct WheelDefinition;

/// The game's tuning. Every table is built on first use and never changes; include a row's header to read it.
/// `forceRegen` builds a table again, with the same rows, in the same list object.
class AllDefinitions
{
public:
    using LevelTable = std::vector<LevelProgressIntervalVo>;

    AllDefinitions() = delete;

    /// The tables are written in thousands of coins and scaled by this when built.
    static constexpr std::int64_t NEW_ECO_MULTIPLIER = 1000;
    static constexpr std::int64_t WELCOME_BONUS = 1'000'000;

    // The purchase tier: it decays with impressions and rises with purchases close together.
    static constexpr int DEFAULT_PURCHASE_TIER = 1;
    static constexpr std::int64_t IMPRESSSIONS_PURCHASE_TIER_DECREASE = 100;
    static constexpr float PURCHASE_TIER_DECREASE_PERCENT_MAX = 0.69f;
    static constexpr int TRANSACTIONS_PURCHASE_TIER_INCREASE = 3;
    static constexpr int IMPRESSSIONS_PURCHASE_TIER_INCREASE = 10;

    // An offer aims at the tier: multiplier x the player's tier + addend.
    static constexpr float PURCHASE_TIER_MULTIPLIER_SPECIAL_OFFER = 1;
    static constexpr float PURCHASE_TIER_ADD_SPECIAL_OFFER = 0;
    static constexpr float PURCHASE_TIER_MULTIPLIER_SPECIAL_OFFER_BIG = 1;
    static constexpr float PURCHASE_TIER_ADD_SPECIAL_OFFER_BIG = 1;
    static constexpr float PURCHASE_TIER_MULTIPLIER_DEAL_OF_FUN = 1;
    static constexpr float PURCHASE_TIER_ADD_DEAL_OF_FUN = 0;
    static constexpr float PURCHASE_TIER_MULTIPLIER_PIGGY = 1;
    static constexpr float PURCHASE_TIER_ADD_PIGGY = 0;
    static constexpr float PURCHASE_TIER_MULTIPLIER_SHOP = 1;
    static constexpr float PURCHASE_TIER_ADD_SHOP = 0;
    static constexpr float PURCHASE_TIER_MULTIPLIER_3_OPTIONS_OFFER = 1;
    static constexpr float PURCHASE_TIER_ADD_3_OPTIONS_OFFER = 0;

    // Wins by their total multiplier, and what watching a video multiplies a reward by.
    static constexpr int FIRE_WIN_MULTIPLIER_MIN = 5;
    static constexpr int BIG_WIN_MULTIPLIER_MIN = 10;
    static constexpr int MEGA_WIN_MULTIPLIER_MIN = 20;
    static constexpr float BIG_WIN_DOUBLE = 1.2f;
    static constexpr float MEGA_WIN_DOUBLE = 1.2f;
    static constexpr float LEVEL_UP_DOUBLE = 4;

    // The brain: balances in maximum bets that switch the loose one, and the levels of scripted wins.
    static constexpr int LOOSE_BRAIN_ON_MULTIPLIER = 20;
    static constexpr int LOOSE_BRAIN_OFF_MULTIPLIER = 5;
    static constexpr int LOOSE_BRAIN_OFF_UNTIL_LEVEL = 30;
    static constexpr int LOOSE_BRAIN_OFF_SPINS_AFTER_PURCHASE = 200;
    static constexpr std::array BIGWIN_LEVELS{3};
    static constexpr std::array MEGAWIN_LEVELS{5};
    static constexpr std::array FEATURE_GAME_LEVELS{7};

    // The experience curve passes through MULTIPLIKATOR x CUSTOM_BET at CUSTOM_LEVEL.
    static constexpr float LEVEL_BET_MULTIPLIKATOR = 4;
    static constexpr std::int64_t LEVEL_CUSTOM_BET = 4000 * NEW_ECO_MULTIPLIER;
    static constexpr std::int64_t LEVEL_CUSTOM_LEVEL = 12;
    static constexpr float LEVEL_BASE_BET = 1.5f;
    static constexpr int MAX_PLAYER_LEVEL_DEFINED = 1000;
    /// A level filled by fewer spins than this is celebrated without a popup.
    static constexpr int LEVEL_UP_QUIET_MIN_SPINS = 6;

    // Bets.
    static constexpr float BET_PERCENT_ON_START = 0.025f;
    static constexpr float BET_RECOMEDATION = 0.05f;
    static constexpr std::int64_t AUTOSET_MAX_BET_LITMIT = 300'000;
    static constexpr int SUPERBET_UNLOCK_CREDIT_MULTIPLIER = 10;
    static constexpr int SUPERBET_UNLOCK_PLAYER_LEVEL = 20;

    /// Up to this level a collected bonus re-arms the automatic bet and the collect tutorials show.
    static constexpr int ONBOARDING_COLLECT = 25;
    static constexpr int CHOOSE_3_STARTER_BONUS_WAIT_TIME_SCS = 10;

    /// The share of the hourly table's value that one hourly bonus pays.
    static constexpr double GetIncomeHourlyPercBasic() { return 1.0 / 14.0; }
    static constexpr std::int64_t GetTimeForLuckyWheelSeconds() { return 3600; }
    static constexpr std::int64_t GetShopDailyBonusSeconds() { return 79'200; }

    /// The machine's own bet table, or the default one when it has none.
    static const std::vector<BetsConfigVo>& GetBetsConfigList(std::string_view slotDefinitionId,
                                                              bool forceRegen = false);
    static const std::vector<LevelExpDefinition>& GetLevelExperienceOverrideList(bool forceRegen = false);

    // Amounts by player level; read them with LevelProgressIntervalVo::GetIntervalValueByPlayerLevel.
    static const LevelTable& GetShopProgressIntervals(bool forceRegen = false);
    static const LevelTable& GetOfferProgressIntervals(bool forceRegen = false);
    static const LevelTable& GetDealOfFunProgressIntervals(bool forceRegen = false);
    static const LevelTable& GeBestDealCreditsLimitIntervals(bool forceRegen = false);
    static const LevelTable& GetPiggyLevelIntervals(bool forceRegen = false);
    static const LevelTable& GetIncomeLevelUpProgressIntervals(bool forceRegen = false);
    static const LevelTable& GetIncomeHourlyProgressIntervals(bool forceRegen = false);

    static const std::vector<GameProductVo>& GetAllGameProducts();
    static const std::vector<SpecialOfferDefinition>& GetSpecialOfferDefinitions(bool forceRegen = false);
    static const std::vector<BestDealDefinition>& GetBestDealDefinitions();
    /// By product, then by rising level.
    static const std::vector<PiggyDefinition>& GetPiggyDefinitions(bool forceRegen = false);
    /// A player who has collected no spin yet can only land on the three best segments.
    static const std::vector<WheelDefinition>& GetLuckyWheelDefinitionList(int collectedSpin);
    static const std::vector<WheelDefinition>& GetWheelDealOfFunDefinitionList(bool forceRegen = false);
};
} // namespace glimmerpot
