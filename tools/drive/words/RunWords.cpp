/*
 * Adds the words that move time, set service modes, end and relaunch the game, and report its
 * state. The clock, the services and the window's browser, links and clipboard are reached through
 * Services; the life of the game and the replies go through the driver.
 */
#include "launch/Game.hpp"
#include "platform/host/services/ServiceSwitchboard.hpp"
#include "platform/host/window/HeadlessWindow.hpp"
#include "platform/scene/Services.hpp"
#include "tools/drive/Driver.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace glimmerpot
{
namespace
{
void Wait(Driver& driver, const Arguments& arguments)
{
    driver.Wait(arguments.Seconds(0));
}

// The clock jumps first and one step follows, so the game can react to the new time at once.
void Skip(Driver& driver, const Arguments& arguments)
{
    Services::Get<VirtualClock>().Skip(arguments.Seconds(0));
    driver.Step();
}

void Service(Driver&, const Arguments& arguments)
{
    Services::Get<ServiceSwitchboard>().SetMode(arguments.Text(0), arguments.Text(1));
}

// An argument other than `killed` is refused before the game is touched. After that the running
// game ends first, and only then is the next one launched.
void Restart(Driver& driver, const Arguments& arguments)
{
    const bool killed = arguments.Count() > 0;
    if (killed && arguments.Text(0) != "killed")
        throw DriverError("usage: restart [killed]");
    driver.End(killed ? Driver::Ending::Killed : Driver::Ending::Orderly);
    driver.Launch();
}

void Kill(Driver& driver, const Arguments&)
{
    driver.End(Driver::Ending::Killed);
}

void State(Driver& driver, const Arguments& arguments)
{
    // Plain `state` replies with everything; `state screen` replies with an object whose one key
    // is `screen`.
    if (arguments.Count() == 0)
        driver.Reply(driver.State());
    else
        driver.Reply({{arguments.Text(0), driver.Query(arguments.Text(0))}});
}

void Browser(Driver&, const Arguments& arguments)
{
    // Only the exact word `on` turns the browser on; any other word turns it off.
    Services::Get<HeadlessWindow>().SetHasBrowser(arguments.Text(0) == "on");
}

void Help(Driver& driver, const Arguments&)
{
    Answer forms = Answer::array();
    // The space goes in only where there is a usage: `wait S`, but plain `kill`.
    for (const Word& word : Vocabulary::Words())
        forms.push_back(fmt::format("{}{}{}", word.name, word.usage.empty() ? "" : " ", word.usage));
    driver.Reply({{"commands", forms}});
}

Answer Errors(Driver& driver)
{
    return driver.Errors();
}

// Null rather than false while no quit is requested; Urls and Clipboard likewise give null when
// they are empty.
Answer Quit(Driver& driver)
{
    return driver.GetGame().GetEngine().IsQuitRequested() ? Answer(true) : Answer();
}

Answer Urls(Driver&)
{
    const auto& urls = Services::Get<HeadlessWindow>().OpenedUrls();
    return urls.empty() ? Answer() : Answer(urls);
}

Answer Clipboard(Driver&)
{
    const std::string& text = Services::Get<HeadlessWindow>().Clipboard();
    return text.empty() ? Answer() : Answer(text);
}

const bool WORDS = Vocabulary::AddWords({
    {"wait", "S", Wait},
    {"skip", "S", Skip},
    {"service", "NAME MODE", Service},
    {"restart", "[killed]", Restart},
    {"kill", "", Kill},
    {"state", "[PATH]", State},
    {"browser", "on|off", Browser},
    {"help", "", Help},
});

const bool FIELDS = Vocabulary::AddStateFields({
    {"errors", Errors},
    {"quit", Quit},
    {"urls", Urls},
    {"clipboard", Clipboard},
});
} // namespace
} // namespace glimmerpot
