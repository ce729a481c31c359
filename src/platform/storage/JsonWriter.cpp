/*
 * Builds JSON by appending to one string while the mapper walks a value. The begin and end calls
 * put the brackets, the enter calls put commas and keys, and the Map calls put the values between
 * them. No stack of open levels is kept: whether a comma is due follows from the element's index
 * or from the last character written. A number that is not finite ends the writing through Fail,
 * which throws.
 */
#include "platform/storage/JsonWriter.hpp"

#include "platform/storage/JsonError.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace glimmerpot
{
namespace
{
bool IsPlainAscii(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
}
} // namespace

void JsonWriter::MapBool(bool& value)
{
    m_text += value ? "true" : "false";
}

void JsonWriter::MapFloat(float& value)
{
    AppendReal(value);
}

void JsonWriter::MapDouble(double& value)
{
    AppendReal(value);
}

void JsonWriter::MapText(std::string& value)
{
    AppendQuoted(value);
}

std::int64_t JsonWriter::MapInteger(std::int64_t value, std::int64_t, std::int64_t)
{
    m_text += fmt::format_int(value).c_str();
    return value;
}

bool JsonWriter::MapPresence(bool isPresent)
{
    if (!isPresent)
        m_text += "null";
    return isPresent;
}

std::size_t JsonWriter::BeginList(std::size_t size)
{
    m_text += '[';
    return size;
}

bool JsonWriter::EnterField(std::string_view key)
{
    // Only a freshly opened object ends in a brace, as a finished text value ends in its quote. So
    // "a" follows the brace directly, while "b" after {"a":1 gets a comma first.
    if (!m_text.ends_with('{'))
        m_text += ',';
    AppendQuoted(key);
    m_text += ':';
    return true;
}

void JsonWriter::EnterElement(std::size_t index)
{
    if (index > 0)
        m_text += ',';
}

void JsonWriter::Fail(std::string_view problem) const
{
    throw JsonError(std::string(problem));
}

/// Writes the fewest digits that read back as the same T, so 0.1f is "0.1".
template <std::floating_point T>
void JsonWriter::AppendReal(T value)
{
    if (!std::isfinite(value))
        Fail("a number is not finite");
    const std::string digits = fmt::format("{}", value);
    m_text += digits;
    // 3.0f formats as "3" and becomes "3.0", so that it still reads back as a real. "1e+20"
    // already does.
    if (digits.find_first_of(".e") == std::string::npos)
        m_text += ".0";
}

/// Broken UTF-8 is replaced rather than refused: one odd name must not stop a save.
void JsonWriter::AppendQuoted(std::string_view text)
{
    if (IsPlainAscii(text))
    {
        m_text.append(1, '"').append(text).append(1, '"');
    }
    else
    {
        // The library escapes quotes, backslashes and control characters. Its ASCII-only output is
        // off, so valid UTF-8 stays as it is.
        m_text += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}
} // namespace glimmerpot
