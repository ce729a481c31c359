/*
 * Splits a line into words by noting where each one starts, and cuts out or converts a word only
 * when asked. Number, Integer and Seconds all go through Text and so through Rest, which is where
 * a missing argument is caught.
 */
#include "tools/drive/Arguments.hpp"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace glimmerpot
{
namespace
{
constexpr const char* SPACES = " \t\r";
/// About thirty years.
constexpr double MAX_SECONDS = 1e9;

template <class T>
T Parse(const std::string& text, std::string_view kind)
{
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The end check refuses "12x", where only a part is a number. from_chars also accepts "inf"
    // and "nan", which the finite check refuses.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        throw DriverError(fmt::format("\"{}\" is not {}", text, kind));
    return value;
}
} // namespace

// Trailing spaces are cut so that Rest ends with the last word. For " set  5 " the starts are 1
// and 6. A blank text has no last character, and npos + 1 wraps to 0, which leaves it empty.
Arguments::Arguments(std::string_view text) : m_text(text.substr(0, text.find_last_not_of(SPACES) + 1))
{
    for (std::size_t start = m_text.find_first_not_of(SPACES); start != std::string::npos;
         start = m_text.find_first_not_of(SPACES, m_text.find_first_of(SPACES, start)))
        m_starts.push_back(start);
}

std::string Arguments::Text(std::size_t index) const
{
    const std::string rest = Rest(index);
    return rest.substr(0, rest.find_first_of(SPACES));
}

std::string Arguments::Rest(std::size_t index) const
{
    if (index >= Count())
        throw DriverError("an argument is missing");
    return m_text.substr(m_starts[index]);
}

double Arguments::Number(std::size_t index) const
{
    return Parse<double>(Text(index), "a number");
}

std::int64_t Arguments::Integer(std::size_t index) const
{
    return Parse<std::int64_t>(Text(index), "a whole number");
}

double Arguments::Seconds(std::size_t index) const
{
    const double seconds = Number(index);
    if (seconds < 0 || seconds > MAX_SECONDS)
        throw DriverError(fmt::format("\"{}\" is not a duration", Text(index)));
    return seconds;
}
} // namespace glimmerpot
