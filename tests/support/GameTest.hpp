#pragma once

#include "platform/scene/Scene.hpp"
#include "platform/scene/Services.hpp"
#include "tools/drive/Driver.hpp"

#include <gtest/gtest.h>

namespace glimmerpot
{
/// The whole game, headless on a data directory of its own, before its first frame.
class GameTest : public testing::Test
{
protected:
    /// A fixture of its own can pass another seed, `Mode::Offscreen`, or an empty `firstTemplate`.
    explicit GameTest(LaunchOptions options = {});

    /// Runs lines of the driver (docs/driver.md). One that fails throws, which fails the test and names the line.
    void Drive(std::string_view script) { m_driver.RunScript(script); }
    /// Quits and launches again on the same data directory.
    void Restart() { Drive("restart"); }
    /// The same, but nothing is saved on the way out.
    void KillAndRestart() { Drive("restart killed"); }

    static Node& Root() { return Scene::Current().Root(); }
    const std::string& DataPath() const { return m_driver.Options().dataDirectory; }

    /// The lines that the commands have answered with.
    std::vector<std::string> m_answers;
    Driver m_driver;
};
} // namespace glimmerpot
