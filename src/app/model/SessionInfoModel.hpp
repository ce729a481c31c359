#pragma once

#include "platform/scene/PerRun.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

namespace glimmerpot
{
/// The balances seen during one run of the application.
struct SessionInfoModel
{
    std::int64_t _CurrencyOnStart = 0;
    std::int64_t _CurrencySessionMax = 0;
    std::string LastActiveSlot = "default";

    static SessionInfoModel& Instance() { return PerRun<SessionInfoModel>(); }

    void SetCurrencyBalance(int balance) { _CurrencySessionMax = std::max<std::int64_t>(_CurrencySessionMax, balance); }

    /// Spending is not tracked per session.
    std::int64_t GetCurrencySpentOnSession() const { return 0; }
};
} // namespace glimmerpot
