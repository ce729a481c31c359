/*
 * Keeps the piggy's definition and content in the profile and repairs them as they are read.
 * GetCurrentPiggyDefinition replaces an unusable definition and applies an expired timer, and
 * GetCreditsInPiggy lifts the content to the start amount, so even the getters can write and save.
 * A bet raises the content; a full piggy starts the timer, whose expiry moves it to a higher level
 * of the same product. Breaking it pays the caller's amount and begins again from 0. Definitions
 * count in units, the content in coins.
 */
#include "app/model/PiggyBankHelper.hpp"

#include "External_Assets/Utils/time/TimeManager.hpp"
#include "app/definitions/LevelProgressIntervalVo.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "app/payments/GameProductIds.hpp"
#include "app/payments/GameProductVo.hpp"
#include "app/screens/ListaTopScript.hpp"
#include "platform/scene/PerRun.hpp"

#include <algorithm>
#include <limits>

namespace glimmerpot
{
namespace
{
// The position here is the index that GetPiggyIndexDefinition returns, so the order matters.
constexpr std::string_view PRODUCTS_BY_SIZE[] = {GameProductIds::PIGGY_BANK_BREAK1, GameProductIds::PIGGY_BANK_BREAK2,
                                                 GameProductIds::PIGGY_BANK_BREAK3, GameProductIds::PIGGY_BANK_BREAK4};

struct PiggyState
{
    Signal<> broken;
    bool isWaitingToShowOffer = false;
};

/// The coins that one unit of a definition stands for at the player's level.
std::int64_t Unit()
{
    return LevelProgressIntervalVo::GetIntervalValueByPlayerLevel(ProfileHelper::GetPlayerLevel(),
                                                                  AllDefinitions::GetPiggyLevelIntervals());
}

/// Whether the amounts of a stored definition can be expressed in coins.
bool FitsInCoins(const PiggyDefinition& piggy)
{
    // Dividing the limit keeps the check itself from overflowing, and the floor of 1 avoids a
    // division by zero. Unit depends on the player's level, so a definition that fitted once can
    // fail later.
    return piggy.StartCredits >= 0 &&
           piggy.CapCredits <= std::numeric_limits<std::int64_t>::max() / std::max<std::int64_t>(Unit(), 1);
}

/// A straight line from the start to the cap. The amounts depend on single precision and on this order of operations.
float ShareOfBet(const PiggyDefinition& piggy, std::int64_t content)
{
    const auto unit = static_cast<float>(Unit());
    const auto span = static_cast<float>((piggy.CapCredits - piggy.StartCredits) * Unit());
    const float offset = (piggy.StartPercent * static_cast<float>(piggy.CapCredits) * unit -
                          piggy.CapPercent * static_cast<float>(piggy.StartCredits) * unit) /
                         span;
    // With a unit of 1, a start of 100 at 0.10 and a cap of 1100 at 0.02, the offset is (110 - 2)
    // / 1000 = 0.108. A content of 600 then gives 0.108 - 0.048 = 0.06, halfway between the two
    // shares.
    return (piggy.CapPercent - piggy.StartPercent) / span * static_cast<float>(content) + offset;
}

/// Stores the product's next level, if it has one.
void MoveAbove(int level, std::string_view gameProductId)
{
    const auto& all = AllDefinitions::GetPiggyDefinitions();
    // The first match in list order wins, so a product's levels must be listed ascending: from
    // level 2, rows 1, 2, 3, 4 give 3.
    const auto next = std::ranges::find_if(all, [&](const PiggyDefinition& piggy) {
        return piggy.GameProductId == gameProductId && piggy.PiggyLevel > level;
    });
    if (next == all.end())
        return;
    ProfileHelper::Profile().CurrentPiggydefinition = *next;
    ProfileHelper::Profile().Save();
}

void SetContent(std::int64_t coins)
{
    ProfileHelper::Profile().CreditsInPiggyBank = coins;
    ProfileHelper::Profile().Save();
}

/// The content has changed, so the piggy is not lying full.
void WakeUp()
{
    TimeManager::Instance()->RemoveTimer(PiggyBankHelper::PIGGY_LEVEL_UP_TIMER_ID);
    if (ListaTopScript* topBar = ListaTopScript::Find())
        topBar->AnimationAddCoinsToPigy();
}
} // namespace

Signal<>& PiggyBankHelper::SIGNAL_PIGGY_BREAK()
{
    return PerRun<PiggyState>().broken;
}

bool& PiggyBankHelper::IsWaitingToShowOffer()
{
    return PerRun<PiggyState>().isWaitingToShowOffer;
}

PiggyDefinition PiggyBankHelper::GetCurrentPiggyDefinition()
{
    // A reference, so that it shows what the calls below store. If they find no definition for an
    // empty profile, value() throws.
    const std::optional<PiggyDefinition>& stored = ProfileHelper::Profile().CurrentPiggydefinition;
    if (!stored || !stored->IsDefinedCorrectly() || !FitsInCoins(*stored))
        RegenPiggyDefinition();
    if (TimeManager::Instance()->IsExpired(PIGGY_LEVEL_UP_TIMER_ID))
    {
        // Without the removal, each later read would raise the level again.
        TimeManager::Instance()->RemoveTimer(PIGGY_LEVEL_UP_TIMER_ID);
        PiggyLevelUp();
    }
    return stored.value();
}

void PiggyBankHelper::RegenPiggyDefinition()
{
    MoveAbove(0, ProfileHelper::GetActualPiggyProducts().at(0).GameProductId);
}

void PiggyBankHelper::PiggyLevelUp()
{
    const PiggyDefinition current = ProfileHelper::Profile().CurrentPiggydefinition.value();
    MoveAbove(current.PiggyLevel, current.GameProductId);
}

int PiggyBankHelper::GetPiggyIndexDefinition()
{
    const auto* found = std::ranges::find(PRODUCTS_BY_SIZE, GetCurrentPiggyDefinition().GameProductId);
    return found == std::end(PRODUCTS_BY_SIZE) ? 0 : static_cast<int>(found - PRODUCTS_BY_SIZE);
}

std::int64_t PiggyBankHelper::GetCreditsInPiggy()
{
    const std::int64_t start = GetCurrentPiggyDefinition().StartCredits * Unit();
    if (ProfileHelper::Profile().CreditsInPiggyBank < start)
        SetContent(start);
    return ProfileHelper::Profile().CreditsInPiggyBank;
}

bool PiggyBankHelper::IsPiggyBankFull()
{
    const std::int64_t content = GetCreditsInPiggy();
    return content >= GetCurrentPiggyDefinition().CapCredits * Unit();
}

void PiggyBankHelper::AddCreditsToPiggy(std::int64_t betCredits)
{
    const PiggyDefinition piggy = GetCurrentPiggyDefinition();
    const std::int64_t content = GetCreditsInPiggy();
    const std::int64_t room = piggy.CapCredits * Unit() - content;
    // A bet cannot overfill the piggy: with room for 30 and a share of 50, 30 are added, which
    // equals the room and so asks for the offer.
    const std::int64_t added =
        std::min(room, static_cast<std::int64_t>(ShareOfBet(piggy, content) * static_cast<float>(betCredits)));
    if (added > 0)
    {
        // This removes the timer, so it must precede ActivateSleepingPig, which may start it anew.
        WakeUp();
        SetContent(content + added);
        IsWaitingToShowOffer() |= added == room;
    }
    if (IsPiggyBankFull())
        ActivateSleepingPig();
}

void PiggyBankHelper::ActivateSleepingPig()
{
    const int seconds = GetCurrentPiggyDefinition().TimeToLevelUpAfterCapSecs;
    // Later bets on a full piggy come here too and must not restart the countdown. With 0 seconds
    // or less no timer starts.
    if (seconds > 0 && !TimeManager::Instance()->IsExist(PIGGY_LEVEL_UP_TIMER_ID))
        TimeManager::Instance()->CreateTimer(PIGGY_LEVEL_UP_TIMER_ID, static_cast<float>(seconds));
    if (ListaTopScript* topBar = ListaTopScript::Find())
        topBar->AnimationPigyFull();
}

void PiggyBankHelper::BreakPiggy(std::int64_t credits)
{
    ProfileHelper::AddSoftCurrency(credits, CurrencyDispatcher::SHOP_CREDITS);
    WakeUp();
    // The next GetCreditsInPiggy lifts this to the start amount of the piggy then in force.
    SetContent(0);
    RegenPiggyDefinition();
    SIGNAL_PIGGY_BREAK().Dispatch();
}
} // namespace glimmerpot
