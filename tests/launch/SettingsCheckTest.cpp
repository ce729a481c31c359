/*
 * Checks which deployment settings are accepted and that a refusal names the source and the key of
 * the bad value. The first tests layer overrides over defaults in memory and call the check
 * directly. The last ones put a real settings.json, or something else of that name, into the data
 * folder and start the game on it.
 */
#include "launch/SettingsCheck.hpp"
#include "platform/core/Files.hpp"
#include "platform/core/Resources.hpp"
#include "platform/services/DeploymentSettings.hpp"
#include "platform/storage/Rsa.hpp"
#include "tests/support/GameTest.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <filesystem>

namespace glimmerpot
{
namespace
{
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

/// The message that the settings of the default file with this one value changed are refused with; empty if accepted.
std::string RefusalOf(const std::string& key, const std::string& value)
{
    // The two labels are the sources a message can name. The changed value comes from the
    // override, so its refusal has to say settings.json.
    DeploymentSettings settings(Resources::Read("Resources/Settings.json"), "the defaults");
    settings.Override(nlohmann::json{{key, value}}.dump(), "settings.json");
    try
    {
        CheckSettings(settings);
        return {};
    }
    catch (const std::runtime_error& error)
    {
        return error.what();
    }
}

TEST(SettingsCheck, UnusableValuesAreRefusedByNameAndWithoutTheirValue)
{
    // Each entry breaks one rule: a scheme that does not fit, an address without a host, an empty
    // value where one is needed, a number with a letter in it, a line break that would end an HTTP
    // header early, or a key that cannot be read as one.
    const std::pair<const char*, const char*> refused[] = {
        {"backendUrl", "not a url"},
        {"backendUrl", "ftp://example.com/"},
        {"backendUrl", "http://example.com/"},
        {"backendUrl", "https://"},
        {"publicProbeUrl", "http://example.com/probe"},
        {"pictureHostUrl", "pictures.example"},
        {"socialPictureUrl", ""},
        {"makerUrl", "mailto:maker@orlevant.example"},
        {"iosAppId", "12a"},
        {"cloudFile", ""},
        {"backendToken", "token\r\nX-Other: secret"},
        {"storePublicKey", "!!!notbase64"},
        {"storePublicKey", "aGVsbG8="},
        {"secondStorePublicKey", "aGVsbG8="},
    };
    for (const auto& [key, value] : refused)
    {
        const std::string message = RefusalOf(key, value);
        EXPECT_THAT(message, AllOf(HasSubstr("settings.json"), HasSubstr(fmt::format("\"{}\"", key))))
            << key << " = " << value;
        // Every string contains the empty one, so this check would fail for an empty value
        // whatever the message said.
        if (*value != '\0')
        {
            EXPECT_THAT(message, Not(HasSubstr(value))) << key;
        }
    }

    // An empty backendUrl is allowed, unlike an empty socialPictureUrl. Plain http passes for the
    // three loopback hosts, while example.com above is refused with it.
    const std::pair<const char*, std::string> accepted[] = {
        {"backendUrl", ""},
        {"backendUrl", "https://cloud.example/glimmerpot/"},
        {"backendUrl", "http://127.0.0.1:8080"},
        {"backendUrl", "http://localhost:8080/"},
        {"backendUrl", "http://[::1]:8080/"},
        {"storePublicKey", Rsa::PublicKeyOf(Rsa::GenerateKey())},
        {"console", "off"},
    };
    for (const auto& [key, value] : accepted)
        EXPECT_EQ(RefusalOf(key, value), "") << key << " = " << value;
}

TEST(SettingsCheck, ARefusalNamesWhereTheBadValueCameFrom)
{
    // The bad value sits in the defaults and the override touches another key, so naming the file
    // would send the reader to the wrong place.
    nlohmann::json defaults = nlohmann::json::parse(Resources::Read("Resources/Settings.json"));
    defaults["makerUrl"] = "no address";
    DeploymentSettings settings(defaults.dump(), "the built-in defaults");
    settings.Override(R"({"console": "off"})", "settings.json");
    EXPECT_THAT([&] { CheckSettings(settings); },
                ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr("the built-in defaults: \"makerUrl\""), Not(HasSubstr("settings.json")))));

    // A good override covers the bad default, which is then no longer complained of. The source is
    // kept for each key: now the bad value is the file's own.
    settings.Override(R"({"makerUrl": "https://maker.example"})", "settings.json");
    settings.Override(R"({"iosAppId": "12a"})", "settings.json");
    EXPECT_THAT([&] { CheckSettings(settings); },
                ThrowsMessage<std::runtime_error>(HasSubstr("settings.json: \"iosAppId\"")));
}

class SettingsFile : public GameTest
{
protected:
    std::string Path() const { return DataPath() + "/settings.json"; }
};

TEST_F(SettingsFile, AnUnusableValueRefusesTheStart)
{
    // The file is read at the next start, so the refusal comes out of Restart.
    Files::Replace(Path(), R"({"storePublicKey": "aGVsbG8="})");
    EXPECT_THAT([this] { Restart(); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(Path()), HasSubstr("\"storePublicKey\""))));
}

TEST_F(SettingsFile, OnlyARegularFileIsRead)
{
    // The game opened by the fixture has to end first, as the steps below launch it anew.
    m_driver.End(Driver::Ending::Orderly);
    // A missing file is no error: it gives no text, and the defaults stand.
    EXPECT_EQ(ReadSettingsFile(Path()), std::nullopt) << "there is none";

    std::filesystem::create_directory(Path());
    EXPECT_THAT([this] { m_driver.Launch(); },
                ThrowsMessage<std::runtime_error>(HasSubstr(Path() + ": is not a file")));
    std::filesystem::remove(Path());

    // Opening a pipe to read waits for a writer, and there is none. The kind of file must be found
    // out before it is opened, or this test would hang.
    ASSERT_EQ(mkfifo(Path().c_str(), 0600), 0);
    EXPECT_THAT([this] { ReadSettingsFile(Path()); }, ThrowsMessage<std::runtime_error>(HasSubstr("is not a file")))
        << "a named pipe holds up nothing";
    std::filesystem::remove(Path());

    // A deployment whose link has lost its target would start on the defaults: no backend, and the console on. The
    // message names the file that is missing, at the end of the links.
    std::filesystem::create_symlink("linked.json", Path());
    // Two links in a row: settings.json leads to linked.json, and that to gone.json. Relative
    // targets count from the folder of the link, so both stay in the data folder.
    std::filesystem::create_symlink("gone.json", DataPath() + "/linked.json");
    // The message gives the target with links resolved, so the data folder's own path is resolved
    // here too. The weak form is needed where the end of a path may not exist.
    const std::string gone = std::filesystem::weakly_canonical(DataPath()).string() + "/gone.json";
    EXPECT_THAT([this] { m_driver.Launch(); }, ThrowsMessage<std::runtime_error>(HasSubstr(
                                                   Path() + ": is a link to " + gone + ", which does not exist")));

    // Writing the file at the end of the chain mends both links, and the same launch that was
    // refused now succeeds.
    Files::Replace(gone, R"({"console": "off"})");
    m_driver.Launch();
    Drive("lobby");
    EXPECT_EQ(Services::Get<DeploymentSettings>().Text("console"), "off") << "a link to a readable file is read";
}
} // namespace
} // namespace glimmerpot
