/*
 * Gives each economy test a fresh profile in an in-memory database and collects the exceptions
 * reported to analytics, so that tests can compare their texts. The clock is started last, from
 * the profile's own state, once both models are in place.
 */
#pragma once

#include "External_Assets/Utils/time/TimeManager.hpp"
#include "app/model/GameModel.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/user/UserModel.hpp"
#include "platform/host/storage/SqlitePreferences.hpp"
#include "platform/services/IAnalytics.hpp"
#include "tests/support/CallBackTest.hpp"

namespace glimmerpot
{
/// A new player's profile, with nothing of the game around it.
class EconomyTest : public CallBackTest
{
protected:
    struct Analytics : IAnalytics
    {
        std::vector<std::string> exceptions;

        void LogEvent(std::string_view name, const AnalyticsParameterList& parameters) override
        {
            // Other events are dropped. An exception event must carry its text as a string in the
            // first parameter, or at() or get() throws.
            if (name == "exception")
                exceptions.push_back(std::get<std::string>(parameters.at(0).value));
        }
    };

    EconomyTest()
    {
        Services::Provide<IAnalytics>(m_analytics);
        Services::Provide<IPreferences>(std::make_shared<SqlitePreferences>(":memory:"));
        Root().AddComponent<GameModel>();
        Root().AddComponent<UserModel>();
        TimeManager::Init(Profile().TimeManagerState, std::nullopt);
    }

    static UserProfileVo& Profile() { return ProfileHelper::Profile(); }

    Object m_listener;
    std::shared_ptr<Analytics> m_analytics = std::make_shared<Analytics>();
};
} // namespace glimmerpot
