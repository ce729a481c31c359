#include "launch/CommandLine.hpp"
#include "launch/Game.hpp"
#include "launch/PlayerLoop.hpp"
#include "platform/host/window/ErrorBox.hpp"

#include <cctype>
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

/// As a sentence of its own, for a window that holds nothing else.
void ShowOnTheDesktop(std::string message)
{
    if (!message.empty())
        message[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(message[0])));
    ShowErrorBox("Glimmerpot has stopped", message);
}

void Play(const std::string& dataDirectory)
{
    if (dataDirectory.empty())
        throw std::runtime_error("there is no home folder to save in: name one with --data-dir");
    Game game({.mode = LaunchOptions::Mode::Player, .dataDirectory = dataDirectory, .seed = FreshSeed(), .shape = {}});
    RunPlayerLoop(game);
    // The player has been told in the game while it lasted; a disk that refuses only the last save would go unheard.
    if (const std::string refusal = game.SaveRefusal(); !refusal.empty())
        throw std::runtime_error("your progress since the last save could not be kept: " + refusal);
}
} // namespace
} // namespace glimmerpot

int main(int argc, char** argv)
{
    std::string dataDirectory = glimmerpot::DefaultDataDirectory();
    glimmerpot::CommandLine commandLine("glimmerpot", "Ten slot machines, played for coins that have no cash value.");
    commandLine.AddFolderOption("--data-dir", dataDirectory, "The folder for the profile and the settings");
    // A player who started the game from a desktop menu sees no standard error.
    commandLine.SetErrorNotice(glimmerpot::ShowOnTheDesktop);
    return commandLine.Run(argc, argv, [&] { glimmerpot::Play(dataDirectory); });
}
