#include "launch/CommandLine.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Version.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <span>

namespace glimmerpot
{
CommandLine::CommandLine(std::string program, const std::string& description)
    : m_program(std::move(program)), m_parser(std::make_unique<CLI::App>(description, m_program))
{
    m_parser->set_version_flag("--version", fmt::format("{} {}", m_program, Version()));
    m_parser->add_flag_callback(
        "--verbose", [] { Log::SetLevel(Log::Level::Debug); }, "Log everything");
}

CommandLine::~CommandLine() = default;

void CommandLine::AddOption(const std::string& name, std::string& value, const std::string& help)
{
    m_parser->add_option(name, value, help)->capture_default_str();
    m_valueOptions.push_back(name);
}

void CommandLine::AddFolderOption(const std::string& name, std::string& value, const std::string& help)
{
    const auto namesAFolder = [](const std::string& text) { return text.empty() ? "names no folder" : ""; };
    m_parser->add_option(name, value, help)->capture_default_str()->check(CLI::Validator(namesAFolder, ""));
    m_valueOptions.push_back(name);
}

void CommandLine::AddOption(const std::string& name, std::uint64_t& value, const std::string& help)
{
    // The number type itself would wrap "-1" round to the largest number and cut a longer one short.
    const auto isWholeNumber = [](const std::string& text) {
        std::uint64_t number = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        return text.empty() || stop != end || error != std::errc()
                   ? fmt::format("takes a whole number from 0 to {}", std::numeric_limits<std::uint64_t>::max())
                   : std::string();
    };
    m_parser->add_option(name, value, help)->capture_default_str()->check(CLI::Validator(isWholeNumber, ""));
    m_valueOptions.push_back(name);
}

void CommandLine::AddFlag(const std::string& name, bool& value, const std::string& help)
{
    m_parser->add_flag(name, value, help);
}

int CommandLine::Run(int argc, char** argv, const std::function<void()>& body)
{
    // A closed pipe or connection is an error to handle, not a reason to die unsaved.
    std::signal(SIGPIPE, SIG_IGN);
    try
    {
        m_parser->parse(Arguments(argc, argv));
        body();
        return EXIT_SUCCESS;
    }
    catch (const CLI::ParseError& error)
    {
        // Asking for help is no error; a wrong argument, such as a desktop entry's, is.
        if (m_errorNotice && error.get_exit_code() != EXIT_SUCCESS)
            m_errorNotice(error.what());
        return m_parser->exit(error);
    }
    catch (const std::exception& error)
    {
        // Unlike fmt::print, this cannot throw when standard error lies on the disk that has just filled up.
        std::fprintf(stderr, "%s: %s\n", m_program.c_str(), error.what());
        if (m_errorNotice)
            m_errorNotice(error.what());
        return EXIT_FAILURE;
    }
}

/// "--data-dir=" gives the option an empty value, which its check refuses. The parser alone would take the next
/// argument for the value, and so another folder than the one that the command line seems to name.
std::vector<std::string> CommandLine::Arguments(int argc, char** argv) const
{
    std::vector<std::string> arguments;
    bool areOptions = true;
    for (std::string argument : std::span(argv, static_cast<std::size_t>(argc)).subspan(1))
    {
        areOptions = areOptions && argument != "--";
        std::string name = argument.substr(0, argument.size() - 1);
        const bool hasNoValue =
            areOptions && argument.ends_with('=') && std::ranges::find(m_valueOptions, name) != m_valueOptions.end();
        arguments.push_back(hasNoValue ? std::move(name) : std::move(argument));
        if (hasNoValue)
            arguments.emplace_back();
    }
    std::ranges::reverse(arguments);
    return arguments;
}
} // namespace glimmerpot
