#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace CLI
{
class App;
}

namespace glimmerpot
{
/// The arguments of one of the game's programs. `--help`, `--version` and `--verbose` come with it.
class CommandLine
{
public:
    CommandLine(std::string program, const std::string& description);
    ~CommandLine();

    /// A name without dashes is a positional argument. What `value` holds now is the default.
    void AddOption(const std::string& name, std::string& value, const std::string& help);
    /// Refuses an empty value, which would leave the program to guess at a folder.
    void AddFolderOption(const std::string& name, std::string& value, const std::string& help);
    /// Takes a whole number from 0 to the largest that fits, and nothing else.
    void AddOption(const std::string& name, std::uint64_t& value, const std::string& help);
    void AddFlag(const std::string& name, bool& value, const std::string& help);

    /// Tells somebody else, too, of a wrong argument and of the message that an exception from the body becomes.
    void SetErrorNotice(std::function<void(const std::string& message)> notice) { m_errorNotice = std::move(notice); }

    /// Reads the arguments and, unless they were wrong or only asked for help, runs `body`. An exception from it
    /// becomes a message on standard error and to the error notice. Returns the exit status.
    int Run(int argc, char** argv, const std::function<void()>& body);

private:
    /// The arguments after the program's name, last first, as the parser takes them.
    std::vector<std::string> Arguments(int argc, char** argv) const;

    std::string m_program;
    /// Of the options that take a value.
    std::vector<std::string> m_valueOptions;
    std::unique_ptr<CLI::App> m_parser;
    std::function<void(const std::string&)> m_errorNotice;
};
} // namespace glimmerpot
