/*
 * Registers what the game uses outside its own scene, from saved preferences to the cloud. The
 * data directory comes first, since the settings file and many of the services are given paths in
 * it or the directory itself. The checked settings follow, then the switchboard that most of the
 * services share. At the end the backend address decides whether the cloud database, the
 * connectivity probe and the remote config work on this machine or over HTTP.
 */
#include "launch/OutsideServices.hpp"

#include "launch/SettingsCheck.hpp"

#include "platform/core/Resources.hpp"
#include "platform/host/net/HttpCloudDatabase.hpp"
#include "platform/host/net/HttpProbe.hpp"
#include "platform/host/services/AnalyticsFile.hpp"
#include "platform/host/services/EmbeddedCloudAuth.hpp"
#include "platform/host/services/EmbeddedCloudDatabase.hpp"
#include "platform/host/services/EmbeddedProbe.hpp"
#include "platform/host/services/HouseAds.hpp"
#include "platform/host/services/LocalAttribution.hpp"
#include "platform/host/services/LocalDevice.hpp"
#include "platform/host/services/LocalNotificationCenter.hpp"
#include "platform/host/services/SandboxAppStore.hpp"
#include "platform/host/services/SandboxConsent.hpp"
#include "platform/host/services/SandboxSocialNetwork.hpp"
#include "platform/host/services/SandboxStore.hpp"
#include "platform/host/services/StoredRemoteConfig.hpp"
#include "platform/host/storage/SqlitePreferences.hpp"
#include "platform/scene/Engine.hpp"
#include "platform/scene/Services.hpp"
#include "platform/scene/Time.hpp"
#include "platform/services/DeploymentSettings.hpp"
#include "platform/storage/DataDirectory.hpp"

#include <fmt/core.h>

namespace glimmerpot
{
namespace
{
constexpr const char* SETTINGS_FILE = "settings.json";
constexpr const char* DEFAULT_SETTINGS = "Resources/Settings.json";
constexpr const char* REMOTE_CONFIG = "remote-config";

// Builds a `Service` and registers it as `Interface`. With one type given it is both:
// `Provide<DataDirectory>(path)` is found as `DataDirectory`, while `Provide<IDevice,
// LocalDevice>(directory)` is found as `IDevice` only.
template <class Interface, class Service = Interface, class... Arguments>
Interface& Provide(Arguments&&... arguments)
{
    return Services::Provide<Interface>(std::make_shared<Service>(std::forward<Arguments>(arguments)...));
}

/// For a service that the driver looks into.
template <class Interface, class Service, class... Arguments>
void ProvideUnderBothNames(Arguments&&... arguments)
{
    // One object under two names, so that the driver sees the very state that the game works with.
    const auto service = std::make_shared<Service>(std::forward<Arguments>(arguments)...);
    Services::Provide<Service>(service);
    Services::Provide<Interface>(service);
}

// The built-in defaults are read first, and the directory's settings.json, if there is one, is
// laid over them. The check runs on the result, so it covers values from both sources.
const DeploymentSettings& ProvideSettings(const DataDirectory& directory)
{
    auto& settings =
        Provide<DeploymentSettings>(Resources::Read(DEFAULT_SETTINGS),
                                    fmt::format("the built-in defaults in {}", Resources::Locate(DEFAULT_SETTINGS)));
    const std::string path = directory.PathOf(SETTINGS_FILE);
    if (const std::optional<std::string> overrides = ReadSettingsFile(path))
        settings.Override(*overrides, path);
    CheckSettings(settings);
    return settings;
}

ServiceSwitchboard& ProvideSwitchboard()
{
    auto& switchboard = Provide<ServiceSwitchboard>();
    // Each frame signal moves the switchboard on by the fixed step, not by measured time, so its
    // timing follows the engine's frames.
    Engine::Current().SignalFrame.AddListener(switchboard, [&switchboard] { switchboard.Update(Time::STEP); });
    return switchboard;
}

void ProvideCommerce(ServiceSwitchboard& switchboard, const DataDirectory& directory)
{
    ProvideUnderBothNames<IStore, SandboxStore>(switchboard, directory);
    Provide<IAppStore, SandboxAppStore>(switchboard, directory);
    ProvideUnderBothNames<IAdService, HouseAds>(switchboard);
    Provide<IConsentService, SandboxConsent>(switchboard, directory);
    Provide<IAttribution, LocalAttribution>(switchboard, directory);
}

void ProvideEmbeddedCloud(ServiceSwitchboard& switchboard, const DataDirectory& directory, const std::string& cloudFile)
{
    Provide<ICloudDatabase, EmbeddedCloudDatabase>(switchboard, directory.PathOf(cloudFile));
    Provide<IConnectivityProbe, EmbeddedProbe>(switchboard);

    // Shared, because the fetch function below outlasts this call and its copy keeps the channel
    // alive.
    const auto channel = std::make_shared<ServiceChannel>(switchboard, "config");
    // Reads the file when called, not now, so a later fetch can pick up a changed
    // remote-config.json. It holds `directory` by reference, which must outlive the remote config.
    const auto published = [&directory] {
        return CloudValue{.json = directory.Read(std::string(REMOTE_CONFIG) + ".json")};
    };
    Provide<IRemoteConfig, StoredRemoteConfig>(directory, [=](const ICloudDatabase::ReadCompletion& onFetched) {
        channel->Serve(CloudValue{.result = channel->Outage()}, published, onFetched);
    });
}

void ProvideBackendCloud(ServiceSwitchboard& switchboard, const DataDirectory& directory, const Backend& backend,
                         CurlHttpClient::Pace pace)
{
    auto& http = Services::Get<IHttpClient>();
    Provide<ICloudDatabase, HttpCloudDatabase>(switchboard, pace, backend);
    Provide<IConnectivityProbe, HttpProbe>(http, backend);
    // The fetch function copies `backend`, since the caller's is a local variable, but refers to
    // the client, which must outlive the config. The inner function copies `onFetched` so that it
    // can still be called when the reply arrives.
    Provide<IRemoteConfig, StoredRemoteConfig>(
        directory, [&http, backend](const ICloudDatabase::ReadCompletion& onFetched) {
            http.Send(backend.GetDocument(REMOTE_CONFIG),
                      [=](const HttpResponse& reply) { onFetched(Backend::DocumentIn(reply)); });
        });
}
} // namespace

void ProvideOutsideServices(const std::string& dataDirectory, CurlHttpClient::Pace pace)
{
    const auto& directory = Provide<DataDirectory>(dataDirectory);
    const auto& settings = ProvideSettings(directory);
    auto& switchboard = ProvideSwitchboard();

    Provide<IPreferences, SqlitePreferences>(directory.PathOf("preferences.db"));
    Provide<IDevice, LocalDevice>(directory);
    // Must precede the cloud services, because `ProvideBackendCloud` looks this client up in
    // `Services`.
    Provide<IHttpClient, CurlHttpClient>(switchboard, pace);
    // Services answer in the order of their creation, and the automatic login that follows the cloud's answer needs
    // the social network's first.
    Provide<ISocialNetwork, SandboxSocialNetwork>(switchboard, directory);
    Provide<ICloudAuth, EmbeddedCloudAuth>(switchboard, directory);

    ProvideUnderBothNames<IAnalytics, AnalyticsFile>(switchboard, directory.PathOf("analytics.jsonl"));
    ProvideUnderBothNames<INotificationCenter, LocalNotificationCenter>(switchboard, directory);
    ProvideCommerce(switchboard, directory);

    const Backend backend{settings.BaseUrl("backendUrl"), settings.Text("backendToken")};
    // An empty address means no backend: the database then lives in the data directory, in the
    // file that "cloudFile" names.
    if (backend.url.empty())
        ProvideEmbeddedCloud(switchboard, directory, settings.Text("cloudFile"));
    else
        ProvideBackendCloud(switchboard, directory, backend, pace);
}
} // namespace glimmerpot
