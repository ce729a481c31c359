#pragma once

#include "tests/support/TestBackend.hpp"
#include "tools/drive/Driver.hpp"
#include "tools/drive/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

namespace glimmerpot
{
enum class CloudKind
{
    Embedded,
    Http
};

/// The whole game on any number of devices, one running at a time, that share a cloud of either kind.
class CloudTest : public testing::TestWithParam<CloudKind>
{
protected:
    static constexpr const char* FIRST_DEVICE = "first";
    /// The intro and whatever sign-in follows by itself.
    static constexpr double START_UP_SECONDS = 3.5;

    CloudTest();

    /// Quits the running game, if there is one, and starts it on that device.
    void Launch(const std::string& device = FIRST_DEVICE, double seconds = START_UP_SECONDS);
    /// Launches, accepts the privacy policy or chooses to be a guest if asked, and waits for the first save.
    void Play(const std::string& device = FIRST_DEVICE);
    void Quit() { End(Driver::Ending::Orderly); }
    void Crash() { End(Driver::Ending::Killed); }

    void Drive(std::string_view script) { m_driver->RunScript(script); }
    void Wait(double seconds) { m_driver->Wait(seconds); }

    /// A file of the device that ran last.
    std::string DataPath(const std::string& name) const { return m_folder.Path() + '/' + m_device + '/' + name; }

    // The cloud, behind the game's back.
    void SetCloudReachable(bool reachable);
    std::optional<std::string> Record(const std::string& dataId) const;
    void SetRecord(const std::string& dataId, const std::string& text) const;
    void PublishConfig(const std::string& document) const;

    TemporaryDirectory m_folder;
    std::optional<TestBackend> m_server;
    std::optional<Driver> m_driver;

private:
    void End(Driver::Ending ending);
    std::string CloudFile() const { return m_folder.Path() + "/cloud.db"; }

    std::string m_device = FIRST_DEVICE;
};

#define INSTANTIATE_ON_BOTH_CLOUDS(Fixture)                                                                            \
    INSTANTIATE_TEST_SUITE_P(Clouds, Fixture, testing::Values(CloudKind::Embedded, CloudKind::Http),                   \
                             [](const auto& test) { return test.param == CloudKind::Http ? "Http" : "Embedded"; })
} // namespace glimmerpot
