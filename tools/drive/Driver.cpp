/*
 * Launches the game, feeds it script lines and steps it frame by frame on a virtual clock. Run
 * splits a line and looks up its command in the Vocabulary, whose functions get this Driver to act
 * on. Waiting goes through Step, so listeners of SignalStepped see each frame it runs. State and
 * Query read the game through the Vocabulary's fields, and End stores the clock that Launch picks
 * up again.
 */
#include "tools/drive/Driver.hpp"

#include "launch/Game.hpp"
#include "platform/core/Files.hpp"
#include "platform/host/services/AnalyticsFile.hpp"
#include "platform/scene/Services.hpp"
#include "platform/storage/DataDirectory.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace glimmerpot
{
namespace
{
constexpr const char* CLOCK_FILE = "virtual-clock.txt";

// A missing file counts as empty text, and whitespace such as a final newline is removed before
// parsing. Without a stored time, Launch keeps the start that the options already have.
std::optional<DateTime> StoredClock(const std::string& dataDirectory)
{
    std::string text = Files::Read(dataDirectory + "/" + CLOCK_FILE).value_or("");
    text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }), text.end());
    return DateTime::FromIso(text);
}

// Rounds to the nearest frame: at 60 frames per second, 5.4 seconds would be 324 frames, and less
// than half a frame is none.
std::int64_t FramesIn(double seconds)
{
    return std::llround(seconds * Time::FRAMES_PER_SECOND);
}
} // namespace

Driver::Driver(LaunchOptions options, Output output) : m_options(std::move(options)), m_output(std::move(output))
{
    // The temporary folder is a member declared before the game, so it is destroyed after the
    // game.
    if (m_options.dataDirectory.empty())
        m_options.dataDirectory = m_temporary.emplace().Path();
    Launch();
}

// Defined here, where Game is a complete type, as the unique_ptr needs. It does not call End, so
// the clock is not stored.
Driver::~Driver() = default;

void Driver::Run(std::string_view line)
{
    const Arguments all(line);
    if (all.Count() == 0 || all.Text(0).starts_with('#'))
        return;
    // Rest(1) would throw for a command without arguments, hence the empty text. For "open
    // Zozidida" the word is "open" and the count is 1.
    const Arguments arguments(all.Count() > 1 ? all.Rest(1) : "");
    Vocabulary::FindWord(all.Text(0), arguments.Count()).run(*this, arguments);
}

void Driver::RunScript(std::istream& script, std::string_view scriptName)
{
    std::string line;
    // The game is checked before a line is read, so a command that ends the game leaves the rest
    // of the script unread.
    for (int number = 1; m_game && std::getline(script, line); ++number)
    {
        try
        {
            Run(line);
        }
        catch (const std::exception& error)
        {
            throw DriverError(fmt::format("{}, line {}: {}: {}", scriptName, number, line, error.what()));
        }
    }
}

void Driver::RunScript(std::string_view script)
{
    std::istringstream stream{std::string(script)};
    RunScript(stream, "script");
}

void Driver::Launch()
{
    m_options.virtualStart = StoredClock(m_options.dataDirectory).value_or(m_options.virtualStart);
    m_game = std::make_unique<Game>(m_options);
    ListenForErrors();
}

void Driver::End(Ending ending)
{
    if (!m_game)
        return;
    if (ending == Ending::Orderly)
        m_game->Quit();
    // Written while the game still exists, because the data directory and the time are asked for
    // here. This also happens for a killed game, which only misses Quit.
    Services::Get<DataDirectory>().Write(CLOCK_FILE, Time::UtcNow().ToIso());
    m_game.reset();
}

void Driver::Step()
{
    Engine& engine = GetGame().GetEngine();
    if (!engine.IsQuitRequested())
    {
        engine.Step();
        SignalStepped.Dispatch();
    }
    // Asked again because the step itself may have requested the quit; the engine is then shut
    // down in the same call. The Game object stays until End.
    if (engine.IsQuitRequested())
        engine.Shutdown();
}

void Driver::Wait(double seconds)
{
    for (auto frames = FramesIn(seconds); frames > 0; --frames)
        Step();
}

bool Driver::WaitFor(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the first frame and again after the last, so with 0 seconds
    // it is tested once and no frame runs.
    for (auto frames = FramesIn(seconds); !condition(); --frames)
    {
        if (frames <= 0)
            return false;
        Step();
    }
    return true;
}

Answer::json_pointer Driver::PointerTo(std::string_view path)
{
    // "profile.PlayerLevel" becomes "/profile/PlayerLevel". Every dot separates steps, so a key
    // that contains a dot cannot be reached.
    std::string steps = "/" + std::string(path);
    std::ranges::replace(steps, '.', '/');
    return Answer::json_pointer(steps);
}

// Parsing reports failure by a discarded value instead of throwing. The text 5 is the number 5
// beside a number, but the text "5" beside a string, so that a label showing 5 can equal it.
Answer Driver::ReadValue(const std::string& text, const Answer& model)
{
    const Answer parsed = Answer::parse(text, nullptr, false);
    return parsed.is_discarded() || (model.is_string() && !parsed.is_string()) ? Answer(text) : parsed;
}

Answer Driver::State()
{
    Answer state = Answer::object();
    for (const StateField& field : Vocabulary::StateFields())
        if (Answer value = field.read(*this); !value.is_null())
            state[std::string(field.name)] = std::move(value);
    return state;
}

Answer Driver::Query(std::string_view path)
{
    const std::string_view name = path.substr(0, path.find('.'));
    const auto& fields = Vocabulary::StateFields();
    const auto field = std::ranges::find(fields, name, &StateField::name);
    if (field == fields.end())
        throw DriverError(fmt::format("the state has no \"{}\"", name));

    // Only the named field is read. It is wrapped under its own name so that the full path, such
    // as "popups.0", can be applied unchanged.
    const Answer state{{name, field->read(*this)}};
    const Answer::json_pointer pointer = PointerTo(path);
    return state.contains(pointer) ? state.at(pointer) : Answer();
}

void Driver::Reply(const Answer& answer)
{
    // Prints without line breaks, and replaces invalid UTF-8, which would otherwise make dump
    // throw.
    if (m_output)
        m_output(answer.dump(-1, ' ', false, Answer::error_handler_t::replace));
}

Game& Driver::GetGame()
{
    if (!m_game)
        throw DriverError("the game is not running");
    return *m_game;
}

void Driver::ListenForErrors()
{
    Services::Get<AnalyticsFile>().SignalEventLogged.AddListener(
        {}, [this](std::string_view event, const AnalyticsParameterList& parameters) {
            if (event != "exception")
                return;
            for (const auto& [name, value] : parameters)
                if (const auto* message = std::get_if<std::string>(&value); message && name == "exception_message")
                    m_errors.push_back(*message);
        });
}
} // namespace glimmerpot
