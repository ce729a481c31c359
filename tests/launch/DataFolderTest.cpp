#include "tests/support/GameTest.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace glimmerpot
{
namespace
{
using DataFolder = GameTest;

/// Every file that the game or its services read or append to in the data folder, besides the databases.
constexpr const char* FILES_READ[] = {"ad-consent",
                                      "analytics.jsonl",
                                      "attribution.json",
                                      "cloud-user",
                                      "device-id",
                                      "installed-apps.json",
                                      "notifications.json",
                                      "remote-config.json",
                                      "remote-config-activated.json",
                                      "review",
                                      "social-login",
                                      "store-name",
                                      "virtual-clock.txt",
                                      "window.txt"};

/// Opening a named pipe waits for its other end, which nothing will ever open: it must count as no file at all.
TEST_F(DataFolder, NamedPipesInPlaceOfItsFilesHoldUpNothing)
{
    m_driver.End(Driver::Ending::Orderly);
    std::filesystem::remove_all(DataPath());
    std::filesystem::create_directories(DataPath());
    for (const char* name : FILES_READ)
        ASSERT_EQ(mkfifo((DataPath() + '/' + name).c_str(), 0600), 0) << name;

    m_driver.Launch();
    Drive("lobby\nopen Books\nplay 2\nrestart\nlobby");
    EXPECT_TRUE(std::filesystem::is_regular_file(DataPath() + "/device-id")) << "a file takes a pipe's place";
}
} // namespace
} // namespace glimmerpot
