/*
 * Runs the measurements one after another, each in a forked child, and prints the collected
 * figures as JSON. A child inherits the figures so far, adds its own and hands the whole set back
 * through a temporary file, since its memory is not shared with the parent. One failure ends the
 * run.
 */
#include "launch/CommandLine.hpp"
#include "platform/core/Files.hpp"
#include "tools/bench/Measurements.hpp"
#include "tools/drive/TemporaryDirectory.hpp"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>

namespace glimmerpot
{
namespace
{
using Measurement = void (*)(Figures&);

// The order matters: MeasureLaunch and MeasureMachines divide by figures from MeasureFloor.
constexpr Measurement MEASUREMENTS[] = {MeasureFloor,    MeasureLaunch,   MeasureBusyScene, MeasureBatching,
                                        MeasureBackdrop, MeasureMachines, MeasurePopups,    MeasureMemory,
                                        MeasureGrowth,   MeasureHeadless};

int MeasureInto(const std::string& file, Measurement measure, Figures figures)
{
    try
    {
        measure(figures);
        Files::Replace(file, figures.dump());
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

/// A process to itself gives every measurement a cold graphics driver and memory of its own.
Figures MeasureApart(Measurement measure, const Figures& figures)
{
    const TemporaryDirectory folder;
    const std::string file = folder.Path() + "/figures.json";
    const pid_t child = fork();
    // _Exit keeps the child from returning into the parent's loop and from running destructors,
    // which would remove the folder before the parent reads it.
    if (child == 0)
        std::_Exit(MeasureInto(file, measure, figures));

    int status = 0;
    // The status is nonzero both for a failure exit and for a child ended by a signal.
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error("a measurement has failed");
    return Figures::parse(Files::Read(file).value());
}

void Bench()
{
    Figures figures = Figures::object();
    for (const Measurement measure : MEASUREMENTS)
        figures = MeasureApart(measure, figures);
    for (Figures& value : figures)
        if (value.is_number_float())
            value = std::round(value.get<double>() * 1000) / 1000;
    fmt::print("{}\n", figures.dump());
}
} // namespace
} // namespace glimmerpot

int main(int argc, char** argv)
{
    glimmerpot::CommandLine commandLine("glimmerpot-bench", "Prints the game's speed figures as one JSON object.");
    return commandLine.Run(argc, argv, glimmerpot::Bench);
}
