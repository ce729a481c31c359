/*
 * Measures the game's launch and its screenshot backdrop, and supplies the DrawToTheEnd that other
 * measurements share. The launch is also given as a multiple of the bare window's first frame,
 * which must already be among the figures.
 */
#include "External_Assets/Utils/screenshot/ScreenshotHelper.hpp"
#include "launch/Game.hpp"
#include "tools/bench/Measurements.hpp"
#include "tools/bench/Samples.hpp"
#include "tools/drive/Driver.hpp"

#include <GLES3/gl3.h>

namespace glimmerpot
{
namespace
{
constexpr int BACKDROPS = 20;
} // namespace

void DrawToTheEnd(Game& game)
{
    game.Draw();
    glFinish();
}

void MeasureLaunch(Figures& figures)
{
    // Declared outside the lambda, so that shutting the game down is not part of the launch time.
    std::optional<Driver> driver;
    const double milliseconds = Samples::Time([&] {
        driver.emplace(LaunchOptions{.mode = LaunchOptions::Mode::Offscreen}).Step();
        DrawToTheEnd(driver->GetGame());
    });
    figures["first_frame_ms"] = milliseconds;
    figures["first_frame_ratio"] = milliseconds / figures.at("floor_first_frame_ms").get<double>();
}

void MeasureBackdrop(Figures& figures)
{
    Driver driver({.mode = LaunchOptions::Mode::Offscreen, .shape = {1920, 1080}});
    driver.Run("lobby");
    figures["backdrop_ms"] = Samples::TimeEach(BACKDROPS, [] { ScreenshotHelper::TakeScreenshot(300, 2, 2); }).Median();
}
} // namespace glimmerpot
