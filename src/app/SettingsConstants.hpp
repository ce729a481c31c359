#pragma once

#include <string>
#include <string_view>

namespace glimmerpot
{
/// The application's constants. Those that a deployment chooses are read from its settings (docs/settings.md).
class SettingsConstants
{
public:
    /// The format version of the cloud record.
    static constexpr int DATA_VERSION = 2;
    static constexpr const char* DEFAULT_SERVER_CONFIG_KEY = "server_config";
    static constexpr const char* BaseCurrency = "EUR";
    static constexpr const char* PackageName = "glimmerpot.app.free";
    static constexpr const char* ProductName = "Glimmerpot";
    static constexpr bool IsFacebookLoginEnabled = true;

    static int APP_VERSION();
    static const std::string& DEFAULT_SERVER_CONFIG();
    static std::string ADS_APP_KEY();

    static std::string StoreUrl();
    static std::string StoreDefaultUrlBaseAndroid();
    static std::string StoreReviewUrliOS();
    static std::string StoreDefaultUrlBaseiOS();
    static std::string PrivacyPolicyUrl();
    static std::string TermsOfServiceUrl();
    static std::string GDPRUrl();
    static std::string OrlevantWebpageUrl();
    static std::string OrlevantServerUrl();
    static std::string PublicProbeUrl();

    static std::string WarningTextOnLoading();

    /// The first run of digits once the dots are gone: "2.0.10" gives 2010.
    /// @throws std::invalid_argument when there is none or it does not fit 16 bits.
    static int VersionNumberOf(std::string_view versionText);
};
} // namespace glimmerpot
