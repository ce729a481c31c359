/*
 * Drives the game through its machines and popups, and derives frame times, draw calls, memory and
 * simulation speed. Most measurements launch a Driver, give it the same rich player by script, and
 * then visit each entry of MACHINES or PopupIds. FrameSamples collects the frames of one visit,
 * and KeepWorst reduces the visits to the highest value and its owner. The frame ratio needs the
 * floor figure to have been measured earlier.
 */
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/cityBuilder/defSlots/SlotsFactory.hpp"
#include "app/screens/levelScreen/LevelScreenView.hpp"
#include "game/LevelEngine.hpp"
#include "game/common/Multipliers.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/scene/Time.hpp"
#include "tools/bench/Measurements.hpp"
#include "tools/bench/Samples.hpp"
#include "tools/drive/Driver.hpp"
#include "tools/drive/PopupIds.hpp"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <utility>

namespace glimmerpot
{
namespace
{
constexpr int SPIN_FRAMES = 170;
constexpr int CELEBRATION_FRAMES = 70;
/// Spins on every machine before memory is first read, and then those that must not make it grow.
constexpr int SETTLING_SPINS = 50;
constexpr int LONG_RUN_SPINS = 10000;
// Each line is one command; Arguments skips the space that starts the later lines.
constexpr std::string_view RICH_PLAYER =
    "service ads no-fill\n lobby\n set PlayerLevel 90\n set SoftCurrency 9000000000000";

struct FrameSamples
{
    Samples whole;
    /// Update and batching.
    Samples cpu;
    Samples drawCalls;

    /// `before` is the milliseconds of work that the first frame also did, such as the tap that started it.
    void AddFrames(Driver& driver, int count, double before = 0)
    {
        while (count-- > 0)
        {
            // The exchange charges `before` to the first frame only. With before = 40 and updates
            // of 5, the frames start from 45, 5, 5 and so on.
            const double update = std::exchange(before, 0) + Samples::Time([&] { driver.Step(); });
            whole.Add(update + Samples::Time([&] { DrawToTheEnd(driver.GetGame()); }));
            cpu.Add(update + SceneRenderer::Statistics().batchingSeconds * 1000);
            drawCalls.Add(SceneRenderer::Statistics().drawCalls);
        }
    }
};

/// Keeps the larger value, and under "<key>_of" whose it is.
void KeepWorst(Figures& figures, const std::string& key, double value, std::string_view whose)
{
    // The contains check comes first because reading a number from a missing key would throw. On a
    // tie the earlier owner stays.
    if (figures.contains(key) && figures[key].get<double>() >= value)
        return;
    figures[key] = value;
    figures[key + "_of"] = whose;
}

/// The smallest win that the machine knows from so many bets up.
float WinFrom(const MachineInfo& machine, float least)
{
    // With multipliers 1.5, 2.5 and 10 and least = 2, the result is 2.5. If none is large enough,
    // this starting value is returned.
    float found = std::numeric_limits<float>::max();
    for (const float multiplier : WantedMultipliers(machine.id))
        if (multiplier >= least)
            found = std::min(found, multiplier);
    return found;
}

/// Returns the longest frame on the way from the lobby.
double OpenMachine(Driver& driver, const MachineInfo& machine)
{
    driver.Run("lobby");
    // Finishes the lobby's pending graphics work, so that it is not charged to the opening.
    DrawToTheEnd(driver.GetGame());
    const double tap = Samples::Time([&] { LevelScreenView::Open(*SlotsFactory::FindByName(machine.Name())); });
    FrameSamples frames;
    frames.AddFrames(driver, 1, tap);
    while (!LevelEngine::Find())
        frames.AddFrames(driver, 1);
    // Two further frames are included once the engine exists, since the longest frame may come
    // just after the switch.
    frames.AddFrames(driver, 2);
    return frames.whole.Quantile(1);
}

void MeasureSpin(Driver& driver, const MachineInfo& machine, Figures& figures)
{
    // The forced win is at least 2 bets, so the samples cover the win as well as the turning
    // reels, as far as SPIN_FRAMES reaches.
    driver.RunScript(fmt::format("force {}\n tap Spin", WinFrom(machine, 2)));
    FrameSamples frames;
    frames.AddFrames(driver, SPIN_FRAMES);
    KeepWorst(figures, "frame_ms", frames.whole.Median(), machine.Name());
    KeepWorst(figures, "cpu_ms_median", frames.cpu.Median(), machine.Name());
    // For 170 samples this picks index 167 of 0 to 169, so the two longest frames do not decide
    // the figure.
    KeepWorst(figures, "cpu_ms_p99", frames.cpu.Quantile(0.99), machine.Name());
    KeepWorst(figures, "draw_calls_spin", frames.drawCalls.Quantile(1), machine.Name());
}

/// Samples the flares on the reels, the busiest stretch of the count-up, and the final shower.
void MeasureCelebration(Driver& driver, const MachineInfo& machine, Figures& figures)
{
    // A spin that leads into a feature is no use here, so the machine is opened and spun again.
    // The loop also ends when the reels have not stopped within WaitFor's default patience.
    do
        driver.RunScript(fmt::format("open {}\n force {}\n tap Spin", machine.Name(), WinFrom(machine, 20)));
    while (driver.WaitFor([] { return !LevelEngine::Instance().IsSpinning(); }) &&
           LevelEngine::Instance().IsFeatureRunning());
    FrameSamples frames;
    frames.AddFrames(driver, CELEBRATION_FRAMES / 2);
    // The frames that pass in this script are not sampled; only the 35 before it and the 70 after
    // it count.
    driver.RunScript("until MegaWinPopup\n wait 5.4");
    frames.AddFrames(driver, CELEBRATION_FRAMES);
    KeepWorst(figures, "draw_calls_celebration", frames.drawCalls.Quantile(1), machine.Name());
}

double ResidentMegabytes()
{
    std::ifstream statistics("/proc/self/statm");
    double size = 0;
    double resident = 0;
    // The first two fields of statm are the total and the resident size in pages. For example,
    // 25,600 resident pages of 4,096 bytes give 100 megabytes.
    statistics >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}
} // namespace

void MeasureMachines(Figures& figures)
{
    Driver driver({.mode = LaunchOptions::Mode::Offscreen});
    driver.RunScript(RICH_PLAYER);
    for (const MachineInfo& machine : MACHINES)
    {
        KeepWorst(figures, "open_machine_ms", OpenMachine(driver, machine), machine.Name());
        MeasureSpin(driver, machine, figures);
        MeasureCelebration(driver, machine, figures);
    }
    // Divides the worst machine's median frame by the bare window's, so the loop above must have
    // filled in frame_ms.
    figures["frame_ratio"] = figures.at("frame_ms").get<double>() / figures.at("floor_frame_ms").get<double>();
}

void MeasurePopups(Figures& figures)
{
    Driver driver({.mode = LaunchOptions::Mode::Offscreen});
    driver.RunScript(RICH_PLAYER);
    FrameSamples().AddFrames(driver, 2);
    driver.Run("open Zozidida");
    for (const std::string& id : PopupIds())
    {
        FrameSamples frames;
        // Draws two frames between popups and drops their samples, so that work left from closing
        // the last one is not counted for the next.
        FrameSamples().AddFrames(driver, 2);
        const double showing = Samples::Time([&] { ScreenHolder::Instance().ShowScreen(id); });
        frames.AddFrames(driver, 1);
        // There is one sample, so the median is that frame itself; the time of the ShowScreen call
        // is added to it.
        KeepWorst(figures, "open_popup_ms", showing + frames.whole.Median(), id);
        ScreenHolder::Instance().CloseAllPopups();
    }
}

void MeasureMemory(Figures& figures)
{
    Driver driver({.mode = LaunchOptions::Mode::Offscreen, .shape = {1920, 1080}});
    driver.RunScript(RICH_PLAYER);
    for (const MachineInfo& machine : MACHINES)
    {
        OpenMachine(driver, machine);
        driver.Run("tap Spin");
        FrameSamples().AddFrames(driver, 10);
    }
    figures["resident_mb"] = ResidentMegabytes();
}

// Compares memory after a long run with memory after a settling run, so what is loaded on first
// use does not count as growth. A result of 1.05 means 5 percent more.
void MeasureGrowth(Figures& figures)
{
    Driver driver({});
    driver.RunScript(RICH_PLAYER);
    const auto playEach = [&](int spins) {
        for (const MachineInfo& machine : MACHINES)
            driver.RunScript(fmt::format("open {}\n play {}", machine.Name(), spins));
    };
    playEach(SETTLING_SPINS);
    const double settled = ResidentMegabytes();
    // The division drops the remainder: 12 machines would get 833 spins each, 9,996 in all.
    playEach(LONG_RUN_SPINS / static_cast<int>(std::size(MACHINES)));
    figures["resident_growth"] = ResidentMegabytes() / settled;
}

void MeasureHeadless(Figures& figures)
{
    Driver driver({});
    driver.RunScript(RICH_PLAYER);
    Samples speeds;
    for (const MachineInfo& machine : MACHINES)
    {
        driver.Run(fmt::format("open {}", machine.Name()));
        const double start = Time::Unscaled();
        const double milliseconds = Samples::Time([&] { driver.Run("play 40"); });
        // Game seconds over real milliseconds: 200 seconds played in 400 ms give a speed of 500.
        // Quantile(0) below then takes the slowest machine.
        speeds.Add((Time::Unscaled() - start) * 1000 / milliseconds);
    }
    figures["headless_speed"] = speeds.Quantile(0);
}
} // namespace glimmerpot
