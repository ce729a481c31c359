/*
 * Applies each coin change to the profile and then tells the rest of the game. AddSoftCurrency
 * updates the balance and its highest mark, feeds the piggy bank on a spin and saves. Only then
 * does it dispatch the signals, refresh the bets and report to analytics, so listeners find the
 * new balance and piggy content in the profile.
 */
#include "app/model/ProfileHelper.hpp"

#include "External_Assets/Utils/MathHelper.hpp"
#include "app/components/AnalyticsWrapper.hpp"
#include "app/model/PiggyBankHelper.hpp"
#include "app/model/user/UserModel.hpp"
#include "platform/scene/PerRun.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{
constexpr const char* CURRENCY_NAME = "credits";

struct ProfileSignals
{
    Signal<> profileChanged;
    ProfileHelper::BalanceSignal balanceChanged;
};

void TrackBalanceChange(std::int64_t change, const std::string& source)
{
    // A change of 0 is not reported; a charge is passed on with its minus sign.
    if (change > 0)
    {
        AnalyticsWrapper::TrackEarnVirtualCurrency(CURRENCY_NAME, change, source);
    }
    else if (change < 0)
    {
        AnalyticsWrapper::TrackSpendVirtualCurrency(CURRENCY_NAME, change, source);
    }
}
} // namespace

UserProfileVo& ProfileHelper::Profile()
{
    return UserModel::Instance().UserProfileVo;
}

Signal<>& ProfileHelper::SIGNAL_USER_PROFILE_CHANGED()
{
    return PerRun<ProfileSignals>().profileChanged;
}

ProfileHelper::BalanceSignal& ProfileHelper::SIGNAL_SOFTCURRENCY_BALANCE_CHANGED()
{
    return PerRun<ProfileSignals>().balanceChanged;
}

void ProfileHelper::AddSoftCurrency(std::int64_t valueChange, const std::string& currencyDispatcher,
                                    bool onlyRealCurrency)
{
    UserProfileVo& profile = Profile();
    profile.SoftCurrency = MathHelper::SaturatingAdd(profile.SoftCurrency, valueChange);
    // Spending does not lower this mark, so it stays at the best balance reached.
    profile.CreditBestDealMaxAchieved = std::max(profile.CreditBestDealMaxAchieved, profile.SoftCurrency);
    // A spin's charge arrives negative: a bet of 500 comes as -500 and reaches the piggy as 500.
    if (currencyDispatcher == CurrencyDispatcher::SLOT_SPIN)
        PiggyBankHelper::AddCreditsToPiggy(-valueChange);
    profile.Save();

    SIGNAL_USER_PROFILE_CHANGED().Dispatch();
    SIGNAL_SOFTCURRENCY_BALANCE_CHANGED().Dispatch(valueChange, currencyDispatcher, onlyRealCurrency);
    RefreshBetInfo(false, currencyDispatcher);
    TrackBalanceChange(valueChange, currencyDispatcher);
}

std::int64_t ProfileHelper::GetSoftCurrency()
{
    return Profile().SoftCurrency;
}

int ProfileHelper::GetPlayerLevel()
{
    return Profile().PlayerLevel;
}

int ProfileHelper::GetPlayerSession()
{
    return Profile().SessionCounter;
}
} // namespace glimmerpot
