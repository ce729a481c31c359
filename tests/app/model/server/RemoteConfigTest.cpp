/*
 * Publishes configurations to a cloud, launches the game and checks which one it ends up using:
 * the published one, the one kept from an earlier launch or the built-in default.
 */
#include "app/model/server/ServerModel.hpp"
#include "tests/support/CloudTest.hpp"

#include <fmt/core.h>

namespace glimmerpot
{
namespace
{
struct RemoteConfigTest : CloudTest
{
    static const ServerConfingVO& Config() { return ServerModel::Instance().CurrentServerConfig; }
};
} // namespace

TEST_P(RemoteConfigTest, AnActivatedConfigurationSurvivesARestartWithoutTheService)
{
    PublishConfig(R"({"server_config": {"Version": 5, "BrainType": 3, "CrossPromoItems": [{"PackageName": "a.b"}]}})");
    Launch();
    EXPECT_EQ(Config().BrainType, 3);

    PublishConfig("{}");
    Launch(FIRST_DEVICE, 0);
    // m_server is null for one of the two clouds, and there the driver makes the service fail
    // instead. An empty configuration was published before, so the item found below can come only
    // from the device.
    m_server ? m_server->Stop() : Drive("service config fail");
    Wait(START_UP_SECONDS);
    EXPECT_EQ(Config().CrossPromoItems.at(0).PackageName, "a.b");

    PublishConfig("<html>");
    SetCloudReachable(true);
    Launch();
    EXPECT_EQ(Config().BrainType, 3) << "a document that cannot be read is a failed fetch";
}

TEST_P(RemoteConfigTest, ARejectedConfigurationRestoresTheDefault)
{
    struct Case
    {
        const char* value;
        int brainType;
        bool isReported;
    };
    // A version of 0 is turned down silently, while the text "null" is reported as an error. Both
    // leave the default BrainType of 1.
    for (const Case& test : {Case{R"("{\"Version\": 1, \"BrainType\": 3, \"CrossPromoItems\": null}")", 3, false},
                             {R"({"Version": 0, "BrainType": 3})", 1, false},
                             {R"({"Version": 2, "BrainType": 2})", 2, false},
                             {R"("null")", 1, true}})
    {
        // Doubled braces are literal ones to fmt. The value goes in as it is, so a case that wants
        // a JSON string brings its own quotes.
        PublishConfig(fmt::format(R"({{"server_config": {}}})", test.value));
        Launch();
        EXPECT_EQ(Config().BrainType, test.brainType) << test.value;
        EXPECT_EQ(!m_driver->Errors().empty(), test.isReported) << test.value;
    }
}

INSTANTIATE_ON_BOTH_CLOUDS(RemoteConfigTest);
} // namespace glimmerpot
