/*
 * Hands the configuration text held by the remote service to `ServerModel` once at start and again
 * when the fetch has ended. The second pass also copies the service's values into a map kept for
 * the run. The signal fires last, so its listeners find both the map and the model already
 * updated.
 */
#include "app/model/server/RemoteConfig.hpp"

#include "app/SettingsConstants.hpp"
#include "app/components/AnalyticsWrapper.hpp"
#include "app/model/server/ServerModel.hpp"
#include "platform/scene/Services.hpp"
#include "platform/services/Continuation.hpp"

#include <fmt/core.h>

namespace glimmerpot
{
namespace
{
struct RemoteConfigState
{
    IRemoteConfig::Values fetchedConfig;
    Signal<> onFetchComplete;
};

IRemoteConfig& Service()
{
    return Services::Get<IRemoteConfig>();
}

void ApplyHeldValue()
{
    ServerModel::Instance().UpdateConfig(Service().GetValue(SettingsConstants::DEFAULT_SERVER_CONFIG_KEY));
}
} // namespace

void RemoteConfig::Init(Lifetime owner)
{
    SetDefaults();
    Service().FetchAndActivate(Continuation(std::move(owner), &FetchComplete));
}

Signal<>& RemoteConfig::OnFetchComplete()
{
    return PerRun<RemoteConfigState>().onFetchComplete;
}

const IRemoteConfig::Values& RemoteConfig::fetchedConfig()
{
    return PerRun<RemoteConfigState>().fetchedConfig;
}

void RemoteConfig::SetDefaults()
{
    // If the service holds no text yet, `ServerModel` falls back to the same shipped default that
    // the next statement registers with the service.
    ApplyHeldValue();
    Service().SetDefaults({{SettingsConstants::DEFAULT_SERVER_CONFIG_KEY, SettingsConstants::DEFAULT_SERVER_CONFIG()}});
}

void RemoteConfig::FetchComplete(const ServiceResult& fetch)
{
    // A failed fetch is only reported. The steps below still run, with the values the service
    // holds at that point.
    if (!fetch.Completed())
        AnalyticsWrapper::TrackDebug(
            fmt::format("RemoteConfig/FetchComplete/FetchComplete task.{} error: {}",
                        fetch.status == ServiceResult::Status::Cancelled ? "IsCanceled" : "IsFaulted", fetch.error));
    for (const std::string& key : Service().Keys())
        PerRun<RemoteConfigState>().fetchedConfig[key] = Service().GetValue(key);
    ApplyHeldValue();
    OnFetchComplete().Dispatch();
}
} // namespace glimmerpot
