/*
 * Turns the command line into launch options and runs one script against the game. The parser
 * fills a `Request`, and `Drive` then checks it, starts the driver and feeds it the script from a
 * file or standard input.
 */
#include "launch/CommandLine.hpp"
#include "tools/drive/Driver.hpp"

#include <fmt/core.h>

#include <fstream>
#include <iostream>

namespace glimmerpot
{
namespace
{
struct Request
{
    // Must stay above `size`, whose default is read from it.
    LaunchOptions options;
    std::string size = options.shape.ToText();
    bool render = false;
    bool bare = false;
    std::string script;
};

LaunchOptions OptionsFor(const Request& request)
{
    // Checked before the driver exists, so a bad size never starts the game.
    const auto shape = WindowShape::Parse(request.size);
    if (!shape)
        throw DriverError(fmt::format("--size takes WxH, from {}x{} to {}x{}", WindowShape::MIN_WIDTH,
                                      WindowShape::MIN_HEIGHT, WindowShape::MAX_SIDE, WindowShape::MAX_SIDE));
    LaunchOptions options = request.options;
    options.shape = *shape;
    options.mode = request.render ? LaunchOptions::Mode::Offscreen : LaunchOptions::Mode::Headless;
    // Without a first template the scene starts empty.
    if (request.bare)
        options.firstTemplate.clear();
    return options;
}

void Drive(const Request& request)
{
    std::ifstream file(request.script);
    const bool fromFile = !request.script.empty();
    // The peek forces a read, which catches what opens but cannot be read, such as a folder. An
    // empty file only reaches its end and passes.
    if (fromFile && (file.peek(), file.fail()))
        throw DriverError("cannot read " + request.script);

    // `endl` flushes each answer, so a program at the other end of a pipe sees it at once.
    Driver driver(OptionsFor(request), [](const std::string& answer) { std::cout << answer << std::endl; });
    driver.RunScript(fromFile ? file : std::cin, fromFile ? request.script : "standard input");
    // Not reached when the script throws.
    driver.End(Driver::Ending::Orderly);
}
} // namespace
} // namespace glimmerpot

int main(int argc, char** argv)
{
    glimmerpot::Request request;
    glimmerpot::CommandLine commandLine("glimmerpot-drive", "Runs the game under a script; `help` lists the commands.");
    commandLine.AddFolderOption("--data-dir", request.options.dataDirectory,
                                "The game's folder; a temporary one by default");
    commandLine.AddOption("--seed", request.options.seed, "Of the random numbers");
    commandLine.AddOption("--size", request.size, "Of the window, as WxH");
    commandLine.AddFlag("--render", request.render, "Draw off screen, for `shot`");
    commandLine.AddFlag("--bare", request.bare, "Start with an empty scene, for `view`");
    commandLine.AddOption("script", request.script, "One command to a line; standard input by default");
    return commandLine.Run(argc, argv, [&] { glimmerpot::Drive(request); });
}
