#pragma once

#include "platform/core/DateTime.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace glimmerpot
{
// Records that are part of the data model although no feature fills them at present.

/// The player's variant of one A/B test.
struct ABTestVO
{
    std::string TestId;
    std::string TestVariant;
};

/// A purchase by its store product alone.
struct BoughtProductVO
{
    std::string _ProductId;
    double _BasePrice = 0;
    DateTime _DateTime = DateTime::Earliest();
    int _Session = 0;
};

/// The users seen on a device.
struct CookieVo
{
    std::vector<std::string> UserIds;
};

/// One row of a fixed level table.
struct PlayerLevelVO
{
    int LevelID = 0;
    int NeedXp = 0;
    int RewardCoins = 0;
    int UnlockTableId = 0;
    int MaxBet = 0;
    bool IsMaxLevel = false;
};

/// The outcome of one spin.
struct BetWinStatVO
{
    std::int64_t Bet = 0;
    float WinMultiplier = 0;
    std::int64_t CreditsWin = 0;
    std::int64_t CreditsBallanceChange = 0;
};
} // namespace glimmerpot
