#pragma once

#include "platform/core/Signal.hpp"

#include <cstdint>

namespace glimmerpot
{
struct PiggyDefinition;

/// The piggy bank: every bet adds to it, up to a cap, and only a purchase gets the coins out. It lives in the profile.
class PiggyBankHelper
{
public:
    /// Runs while the piggy is full; when it has run out, the piggy grows.
    static constexpr const char* PIGGY_LEVEL_UP_TIMER_ID = "PIGGY_LEVEL_UP_TIMER_ID";

    PiggyBankHelper() = delete;

    static Signal<>& SIGNAL_PIGGY_BREAK();
    /// Set by the bet that fills the piggy; whoever shows the offer clears it.
    static bool& IsWaitingToShowOffer();

    /// Chooses a piggy if the profile has none, and lets it grow if its time has come.
    static PiggyDefinition GetCurrentPiggyDefinition();
    /// Which of the four sizes it is, from 0.
    static int GetPiggyIndexDefinition();
    /// Never less than the piggy's start amount at the player's level.
    static std::int64_t GetCreditsInPiggy();
    static bool IsPiggyBankFull();

    /// Adds a share of the bet, which shrinks as the piggy fills.
    static void AddCreditsToPiggy(std::int64_t betCredits);
    /// Credits the coins and puts a new piggy in the place of this one.
    static void BreakPiggy(std::int64_t credits);

private:
    static void ActivateSleepingPig();
    static void RegenPiggyDefinition();
    static void PiggyLevelUp();
};
} // namespace glimmerpot
