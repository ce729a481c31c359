/*
 * Rebuilds the configuration in force from a JSON text and then tells the listeners. Each call
 * starts again from the shipped default, so an earlier delivered configuration does not outlive an
 * unreadable text.
 */
#include "app/model/server/ServerModel.hpp"

#include "app/SettingsConstants.hpp"
#include "app/components/AnalyticsWrapper.hpp"
#include "platform/core/Log.hpp"

namespace glimmerpot
{
void ServerModel::UpdateConfig(std::string_view jsonString)
{
    InitConfig(jsonString);
    SignalServerConfigChanged.Dispatch();
}

void ServerModel::InitConfig(std::string_view jsonString)
{
    CurrentServerConfig = Json::Read<ServerConfingVO>(SettingsConstants::DEFAULT_SERVER_CONFIG());
    if (jsonString.empty())
        return;
    try
    {
        auto delivered = Json::Read<ServerConfingVO>(jsonString);
        // A tie goes to the delivered text: against a default of version 7, a 7 or an 8 is taken
        // and a 6 is dropped.
        if (delivered.Version >= CurrentServerConfig.Version)
            CurrentServerConfig = std::move(delivered);
    }
    catch (const JsonError& error)
    {
        AnalyticsWrapper::TrackException(error.what());
    }
}

void ServerModel::GenerateConfigJson() const
{
    Log::Info("{}", CurrentServerConfig.ToJsonString());
}
} // namespace glimmerpot
