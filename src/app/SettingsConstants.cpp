/*
 * Builds the web addresses, the loading notice and the version number from the deployment's
 * settings. Pages for the player hang off the maker's address. The server address goes through
 * ServerHost, which falls back to that same address when no backend is set, and so does the probe
 * address when it has no setting of its own. Apart from the default server configuration, the
 * settings are looked up again at each call.
 */
#include "app/SettingsConstants.hpp"

#include "platform/core/Resources.hpp"
#include "platform/core/Version.hpp"
#include "platform/scene/PerRun.hpp"
#include "platform/scene/Services.hpp"
#include "platform/scene/Time.hpp"
#include "platform/services/DeploymentSettings.hpp"

#include <charconv>

namespace glimmerpot
{
namespace
{
constexpr const char* DISCLAIMER =
    "The games are intended for an adult audience. The games do not offer \"real money gambling\" or an opportunity to "
    "win real money prizes.\n"
    "Practice or success at social casino gaming does not imply future success at \"real money gambling\".";
constexpr std::string_view YEAR_MARK = "{year}";

struct DefaultServerConfig
{
    // Read when the struct is constructed; DEFAULT_SERVER_CONFIG returns a reference into it, so
    // that reference lives no longer than the PerRun object.
    std::string text = Resources::Read("Resources/DefaultServerConfig.json");
};

const DeploymentSettings& Settings()
{
    return Services::Get<DeploymentSettings>();
}

/// A deployment's backend is the maker's server.
std::string ServerHost()
{
    const std::string backend = Settings().BaseUrl("backendUrl");
    return backend.empty() ? SettingsConstants::OrlevantWebpageUrl() : backend;
}
} // namespace

int SettingsConstants::APP_VERSION()
{
    return VersionNumberOf(Version());
}

const std::string& SettingsConstants::DEFAULT_SERVER_CONFIG()
{
    return PerRun<DefaultServerConfig>().text;
}

std::string SettingsConstants::ADS_APP_KEY()
{
    return Settings().Text("adsAppKey");
}

std::string SettingsConstants::StoreUrl()
{
    // Joined with no separator, so the setting must end with whatever has to precede the package
    // name.
    return StoreDefaultUrlBaseAndroid() + PackageName;
}

std::string SettingsConstants::StoreDefaultUrlBaseAndroid()
{
    return Settings().Text("androidStoreUrl");
}

std::string SettingsConstants::StoreReviewUrliOS()
{
    return StoreDefaultUrlBaseiOS() + Settings().Text("iosAppId") + "?action=write-review";
}

std::string SettingsConstants::StoreDefaultUrlBaseiOS()
{
    return Settings().Text("iosStoreUrl");
}

std::string SettingsConstants::PrivacyPolicyUrl()
{
    return OrlevantWebpageUrl() + "/privacy-policy/";
}

std::string SettingsConstants::TermsOfServiceUrl()
{
    return OrlevantWebpageUrl() + "/terms-of-service/";
}

std::string SettingsConstants::GDPRUrl()
{
    return OrlevantWebpageUrl() + "/gdpr/";
}

std::string SettingsConstants::OrlevantWebpageUrl()
{
    return Settings().BaseUrl("makerUrl");
}

std::string SettingsConstants::OrlevantServerUrl()
{
    return ServerHost() + "/server/";
}

std::string SettingsConstants::PublicProbeUrl()
{
    const std::string& url = Settings().Text("publicProbeUrl");
    return url.empty() ? ServerHost() + '/' : url;
}

std::string SettingsConstants::WarningTextOnLoading()
{
    std::string notice = Settings().Text("makerNotice");
    // Only the first mark is replaced, by the first four characters of the ISO date; a notice
    // without one stays as it is.
    if (const std::size_t mark = notice.find(YEAR_MARK); mark != std::string::npos)
        notice.replace(mark, YEAR_MARK.size(), Time::LocalNow().ToIso().substr(0, 4));
    // The brackets matter: DISCLAIMER is a char pointer, and adding ' ' to it directly would move
    // the pointer instead of joining text.
    return DISCLAIMER + (' ' + notice);
}

int SettingsConstants::VersionNumberOf(std::string_view versionText)
{
    std::string digits(versionText);
    std::erase(digits, '.');
    // Drops a prefix such as "v"; with no digit at all the whole text goes, and the parse below
    // fails.
    digits.erase(0, digits.find_first_of("0123456789"));
    // Sixteen bits set the limit of 32767: "3.2.767" passes, while "3.2.768" throws. Parsing stops
    // at the first non-digit, so "v1.2.3-rc4" gives 123.
    std::int16_t number = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc())
        throw std::invalid_argument("The version " + std::string(versionText) + " gives no 16-bit number");
    return number;
}
} // namespace glimmerpot
