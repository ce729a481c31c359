#pragma once

#include "app/model/ProfileHelper.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "platform/host/services/AnalyticsFile.hpp"
#include "tests/support/GameTest.hpp"

#include <fmt/core.h>

namespace glimmerpot
{
/// The whole game, for tests that spend money or watch ads.
class StoreTest : public GameTest
{
protected:
    /// What the smallest pack of the shop gives at level 1.
    static constexpr std::int64_t SMALL_PACK = 10'000'000;

    static UserProfileVo& Profile() { return ProfileHelper::Profile(); }

    /// Pays on the sheet and waits for a prompt delivery.
    void Buy(std::string_view product = "SHOP_ITEM_1")
    {
        Drive(fmt::format("buy {}\n tap SandboxBuy\n wait 0.3", product));
    }

    /// Collects the parameters of every analytics event of that name into `m_events`, until the game ends.
    void RecordEvents(std::string_view wanted)
    {
        Services::Get<AnalyticsFile>().SignalEventLogged.AddListener(
            nullptr, [=, this](std::string_view name, const AnalyticsParameterList& parameters) {
                if (name == wanted)
                    m_events.push_back(parameters);
            });
    }

    std::vector<AnalyticsParameterList> m_events;
};
} // namespace glimmerpot
