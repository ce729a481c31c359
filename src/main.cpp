#include "launch/CommandLine.hpp"
#include "launch/Game.hpp"
#include "launch/PlayerLoop.hpp"

#include <cstdlib>
#include <random>

namespace glimmerpot
{
namespace
{
/// Where the XDG base directory rules put it; empty when the environment names no home.
std::string DefaultDataDirectory()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::string(data) + "/glimmerpot";
    const char* home = std::getenv("HOME");
    return home && home[0] != '\0' ? std::string(home) + "/.local/share/glimmerpot" : std::string();
}

std::uint64_t FreshSeed()
{
    std::random_device source;
    return std::uint64_t{source()} << 32 | source();
}

void Play(const std::string& dataDirectory)
{
    if (dataDirectory.empty())
        throw std::runtime_error("there is no home folder to save in: name one with --data-dir");
    Game game({.mode = LaunchOptions::Mode::Player, .dataDirectory = dataDirectory, .seed = FreshSeed(), .shape = {}});
    RunPlayerLoop(game);
}
} // namespace
} // namespace glimmerpot

int main(int argc, char** argv)
{
    std::string dataDirectory = glimmerpot::DefaultDataDirectory();
    glimmerpot::CommandLine commandLine("glimmerpot", "Ten slot machines, played for coins that have no cash value.");
    commandLine.AddFolderOption("--data-dir", dataDirectory, "The folder for the profile and the settings");
    return commandLine.Run(argc, argv, [&] { glimmerpot::Play(dataDirectory); });
}
