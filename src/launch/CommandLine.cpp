#include "launch/CommandLine.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Version.hpp"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdlib>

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
}

void CommandLine::AddOption(const std::string& name, std::uint64_t& value, const std::string& help)
{
    m_parser->add_option(name, value, help)->capture_default_str();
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
        m_parser->parse(argc, argv);
        body();
        return EXIT_SUCCESS;
    }
    catch (const CLI::ParseError& error)
    {
        return m_parser->exit(error);
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}: {}\n", m_program, error.what());
        return EXIT_FAILURE;
    }
}
} // namespace glimmerpot
