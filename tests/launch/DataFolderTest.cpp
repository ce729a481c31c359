#include "tests/support/GameTest.hpp"
#include "tools/drive/TemporaryDirectory.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <optional>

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

/// What the driver says when it starts on a disk of that many KiB, mounted for it alone; nothing when no disk can be
/// mounted here.
std::optional<std::string> StartOnADiskOf(int kib)
{
    const TemporaryDirectory folder;
    const auto driver = std::filesystem::read_symlink("/proc/self/exe").replace_filename("glimmerpot-drive");
    const std::string command =
        fmt::format("unshare --map-root-user --mount sh -c 'mount -t tmpfs -o size={}k tmpfs \"$0\" && echo mounted && "
                    "exec \"$1\" --data-dir \"$0\" </dev/null' '{}' '{}' 2>&1",
                    kib, folder.Path(), driver.string());
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string said;
    for (char chunk[4096]; const std::size_t read = std::fread(chunk, 1, sizeof chunk, pipe);)
        said.append(chunk, read);
    pclose(pipe);
    if (!said.starts_with("mounted\n"))
        return std::nullopt;
    return said;
}

/// SQLite calls some of the refusals of a full disk an input and output error.
TEST(StartOnAFullDisk, SaysThatTheDiskIsFull)
{
    // Room for the lock and a little of the preferences; for the preferences and their journal; for the cloud too.
    for (const int kib : {8, 16, 64})
    {
        const std::optional<std::string> said = StartOnADiskOf(kib);
        if (!said)
            GTEST_SKIP() << "no disk can be mounted here";
        EXPECT_THAT(*said, testing::ContainsRegex("Cannot use [^ ]*\\.db: the disk is full")) << kib << " KiB";
    }
}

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
