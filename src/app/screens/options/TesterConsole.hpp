#pragma once

#include "platform/core/Signal.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace glimmerpot
{
/// The testers' commands. Their words, and whether there is a console at all, are settings of the deployment.
class TesterConsole
{
public:
    TesterConsole();

    static bool IsEnabled();
    /// The line up to its first blank.
    static std::string GetKey(std::string_view line);
    /// The line from its first blank to its second.
    static std::string GetSecondParameter(std::string_view line);

    /// A line that starts with no command word does nothing.
    void Run(std::string_view line);

    /// A command's answer, as rich text.
    Signal<const std::string&> SignalMessage;
    /// With all words but the one that asked.
    Signal<const std::vector<std::string>&> SignalListWords;
    Signal<> SignalListOffers;

private:
    struct Command
    {
        std::string word;
        void (TesterConsole::*run)(const std::string& argument);
    };

    void SetLevel(const std::string& argument);
    void SetCoins(const std::string& argument);
    void SendNotification(const std::string&);
    void ClearProfile(const std::string&);
    void Echo(const std::string&);
    void SetTimers(const std::string& argument);
    void ListWords(const std::string&);
    void ListOffers(const std::string&) { SignalListOffers.Dispatch(); }

    /// Refuses, with a message, what is no whole number from `least` to `most`.
    std::optional<std::int64_t> ReadNumber(std::string_view argument, std::int64_t least, std::int64_t most);
    void Answer(const std::string& message);

    std::vector<Command> m_Cheats;
};
} // namespace glimmerpot
