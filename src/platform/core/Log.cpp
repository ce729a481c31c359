/*
 * Routes lines to one spdlog logger on standard error, built at first use.
 */
#include "platform/core/Log.hpp"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>

namespace glimmerpot::Log
{
namespace
{
spdlog::level::level_enum ToSpdlog(Level level)
{
    using namespace spdlog::level;
    // Indexed by Level's value, so both orders must match.
    constexpr std::array LEVELS{debug, info, warn, err, off};
    return LEVELS.at(static_cast<std::size_t>(level));
}

spdlog::logger& Logger()
{
    static spdlog::logger logger = [] {
        spdlog::logger made("glimmerpot", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%H:%M:%S %l: %v");
        made.set_level(spdlog::level::warn);
        return made;
    }();
    return logger;
}
} // namespace

void SetLevel(Level level)
{
    Logger().set_level(ToSpdlog(level));
}

void Write(Level level, std::string_view line)
{
    // Passed as finished text: braces in it are not read as placeholders.
    Logger().log(ToSpdlog(level), spdlog::string_view_t(line.data(), line.size()));
}
} // namespace glimmerpot::Log
