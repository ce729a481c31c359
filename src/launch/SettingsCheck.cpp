#include "launch/SettingsCheck.hpp"

#include "platform/core/Files.hpp"
#include "platform/host/net/WebAddress.hpp"
#include "platform/services/DeploymentSettings.hpp"
#include "platform/storage/Rsa.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace glimmerpot
{
namespace
{
using Test = bool (*)(const std::string& value);

struct Rule
{
    std::string_view key;
    Test isValid;
    std::string_view expected;
    /// For what the game goes without: no backend, the key that the store publishes, and the like.
    bool mayBeEmpty = false;
};

bool IsWebPage(const std::string& url)
{
    return (url.starts_with("https://") || url.starts_with("http://")) && !WebAddress::HostOf(url).empty();
}

bool IsNumber(const std::string& text)
{
    return !text.empty() && std::ranges::all_of(text, [](char each) { return each >= '0' && each <= '9'; });
}

/// A control character would end the header that carries it and begin another.
bool IsPrintable(const std::string& text)
{
    return std::ranges::none_of(text, [](unsigned char each) { return each < ' ' || each == 0x7f; });
}

bool IsNotEmpty(const std::string& text)
{
    return !text.empty();
}

bool IsPublicKey(const std::string& text)
{
    return Rsa::IsPublicKey(text);
}

constexpr std::string_view REACHABLE = "an https address (plain http only on this computer)";

/// The settings that are free text (salts, keys of other services, console words) take any value.
constexpr Rule RULES[] = {
    {"backendUrl", WebAddress::IsReachable, REACHABLE, true},
    {"backendToken", IsPrintable, "a text without line breaks or other control characters"},
    {"cloudFile", IsNotEmpty, "the name of a file"},
    {"publicProbeUrl", WebAddress::IsReachable, REACHABLE, true},
    {"pictureHostUrl", WebAddress::IsReachable, REACHABLE, true},
    {"socialPictureUrl", WebAddress::IsReachable, REACHABLE},
    {"makerUrl", IsWebPage, "a web address"},
    {"androidStoreUrl", IsWebPage, "a web address"},
    {"iosStoreUrl", IsWebPage, "a web address"},
    {"iosAppId", IsNumber, "a number"},
    {"storePublicKey", IsPublicKey, "an RSA public key, DER in base64", true},
    {"secondStorePublicKey", IsPublicKey, "an RSA public key, DER in base64", true},
};

/// Where a chain of links ends: the first path along it that is no link, each relative one taken from its own folder.
std::filesystem::path EndOfLinks(std::filesystem::path path)
{
    constexpr int MOST_LINKS = 40;
    std::error_code error;
    for (int links = 0; links < MOST_LINKS && std::filesystem::is_symlink(path, error); ++links)
        path =
            std::filesystem::weakly_canonical(path.parent_path(), error) / std::filesystem::read_symlink(path, error);
    return path.lexically_normal();
}
} // namespace

std::optional<std::string> ReadSettingsFile(const std::string& path)
{
    // A named pipe would hold up the start until somebody wrote to it, and a folder would be passed over in silence.
    // A link that has lost its target is a deployment's settings gone astray, not the absence of any.
    std::error_code error;
    const auto type = std::filesystem::status(path, error).type();
    if (type == std::filesystem::file_type::not_found && std::filesystem::is_symlink(path, error))
        throw std::runtime_error(
            fmt::format("{}: is a link to {}, which does not exist", path, EndOfLinks(path).string()));
    if (type == std::filesystem::file_type::not_found)
        return std::nullopt;
    if (!error && type != std::filesystem::file_type::regular)
        throw std::runtime_error(fmt::format("{}: is not a file", path));
    std::optional<std::string> text = error ? std::nullopt : Files::Read(path);
    if (!text)
        throw std::runtime_error(fmt::format("{}: cannot be read{}", path, error ? ": " + error.message() : ""));
    return text;
}

void CheckSettings(const DeploymentSettings& settings)
{
    for (const Rule& rule : RULES)
        if (const std::string key(rule.key);
            !(settings.Text(key).empty() && rule.mayBeEmpty) && !rule.isValid(settings.Text(key)))
            throw std::runtime_error(
                fmt::format("{}: \"{}\" must be {}", settings.SourceOf(key), rule.key, rule.expected));
}
} // namespace glimmerpot
