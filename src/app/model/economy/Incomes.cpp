/*
 * Derives the free coin incomes from one amount per cycle that depends on the player's level. The
 * hourly bonus is a share of that amount, the daily bonus a multiple of the hourly one, and the
 * lucky wheel gets what the hourly bonuses leave over. The deal-of-fun wheel instead multiplies
 * the coin value of a product.
 */
#include "app/model/ProfileHelper.hpp"

#include "External_Assets/Utils/MathHelper.hpp"
#include "External_Assets/Utils/extensions/ListExtensions.hpp"
#include "app/components/AnalyticsWrapper.hpp"
#include "app/definitions/LevelProgressIntervalVo.hpp"
#include "app/definitions/WheelDefinition.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "app/payments/GameProductVo.hpp"

#include <fmt/format.h>

#include <cmath>

namespace glimmerpot
{
namespace
{
constexpr int HOURLY_BONUSES_BEFORE_WHEEL = 4;
constexpr float DAILY_BONUS_IN_HOURS = 1.5f;
constexpr int PRIZE_DIGITS = 2;

std::int64_t IncomePerCycle(int playerLevel)
{
    return LevelProgressIntervalVo::GetIntervalValueByPlayerLevel(playerLevel,
                                                                  AllDefinitions::GetIncomeHourlyProgressIntervals());
}

// Returns the zero prize itself, so a caller can report and leave in one statement.
std::int64_t ReportNoPrize(std::string_view operation, int id, std::string_view reason)
{
    AnalyticsWrapper::TrackException(fmt::format("Profilehelper/{}/ error: selected id: {}{}", operation, id, reason));
    return 0;
}
} // namespace

std::int64_t ProfileHelper::GetIncomecHourlyCreditsBasic(int playerLevel)
{
    // A level of zero or below stands for the player's current level.
    const std::int64_t cycle = IncomePerCycle(playerLevel > 0 ? playerLevel : GetPlayerLevel());
    return MathHelper::Truncate(static_cast<double>(cycle) * AllDefinitions::GetIncomeHourlyPercBasic());
}

std::int64_t ProfileHelper::GetIncomecDailyBonussBasic()
{
    return MathHelper::Truncate(static_cast<float>(GetIncomecHourlyCreditsBasic()) * DAILY_BONUS_IN_HOURS);
}

std::int64_t ProfileHelper::GetIncomeCreditsLuckyWeheelBase()
{
    // With a cycle of 1000 and an hourly share of 0.15, the hourly bonus is 150 and the wheel's
    // base is 1000 - 4 * 150 = 400. The share has to stay below a quarter for the base to be
    // positive.
    return IncomePerCycle(GetPlayerLevel()) - HOURLY_BONUSES_BEFORE_WHEEL * GetIncomecHourlyCreditsBasic();
}

std::int64_t ProfileHelper::GetIncomeCreditsLuckyWheelById(int id)
{
    // The segments depend on SpinCollected, so the same id can mean another prize after it
    // changes.
    const auto* segment =
        FindBy(AllDefinitions::GetLuckyWheelDefinitionList(Profile().SpinCollected), &WheelDefinition::_Id, id);
    if (!segment)
        return ReportNoPrize(__func__, id, "nemam definiciu kolesa");
    const float prize = segment->_BaseCreditsMultiplicator * static_cast<float>(GetIncomeCreditsLuckyWeheelBase());
    return MathHelper::RoundCoins(prize, PRIZE_DIGITS);
}

std::int64_t ProfileHelper::GetIncomeCreditsDealOfFunById(int id)
{
    const ProductList products = GetActualDealOfFunProducts();
    // Without a product the id is empty, which the overload below reports and pays as 0.
    return GetIncomeCreditsDealOfFunById(id, products.empty() ? "" : products.front().GameProductId);
}

std::int64_t ProfileHelper::GetIncomeCreditsDealOfFunById(int id, std::string_view gameProductId)
{
    const auto* segment = FindBy(AllDefinitions::GetWheelDealOfFunDefinitionList(), &WheelDefinition::_Id, id);
    if (!segment || gameProductId.empty())
        return ReportNoPrize(__func__, id, "nemam definiciu kolesa alebo produktov deal odf fun");
    const auto coins = static_cast<float>(GetCreditsValueByGameProductId(gameProductId));
    return MathHelper::RoundCoins(std::trunc(segment->_BaseCreditsMultiplicator * coins), PRIZE_DIGITS);
}
} // namespace glimmerpot
