/*
 * Parses the whole text into a tree up front, then answers the calls of JsonMapper from the
 * current place in it. The constructor puts the root on m_path, and EnterField and EnterElement
 * push the member they step into. The mapping methods check the type of the current value through
 * Expect, which on a mismatch throws by way of Fail with the path from the root.
 */
#include "platform/storage/JsonReader.hpp"

#include "platform/storage/JsonError.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

namespace glimmerpot
{
namespace
{
/// From here on a double no longer tells neighbouring integers apart.
constexpr double FIRST_INEXACT_INTEGER = 0x1p53;

// Scans the raw text before the parser builds anything from it. Brackets inside quotes do not
// count, and the scan stops once the limit is passed: "[[1]]" reaches depth 2, so it passes a
// limit of 2 but not of 1. Whether the text is valid JSON is left to the parser.
bool NestsDeeperThan(std::string_view text, int maxDepth)
{
    int depth = 0;
    bool inText = false;
    for (std::size_t at = 0; at < text.size() && depth <= maxDepth; ++at)
    {
        const char c = text[at];
        if (c == '"')
        {
            inText = !inText;
        }
        else if (inText)
        {
            // Skips the character after a backslash, so that an escaped quote does not end the
            // text.
            at += c == '\\' ? 1 : 0;
        }
        else
        {
            depth += int{c == '[' || c == '{'} - int{c == ']' || c == '}'};
        }
    }
    return depth > maxDepth;
}

nlohmann::json Parse(std::string_view text, int maxDepth)
{
    if (NestsDeeperThan(text, maxDepth))
        throw JsonError(fmt::format("JSON nested deeper than {} levels", maxDepth));
    try
    {
        return nlohmann::json::parse(text);
    }
    catch (const nlohmann::json::parse_error& error)
    {
        // Passes on the position alone, since the parser's own message can quote the content,
        // which JsonError must not do.
        throw JsonError(fmt::format("malformed JSON at byte {}", error.byte));
    }
    catch (const nlohmann::json::out_of_range&)
    {
        // Raised for a number such as 1e999, which no double can hold.
        throw JsonError("a JSON number is out of range");
    }
}

/// The integer that a value stands for exactly: 5 and 5.0 do, 5.5 and 2^63 do not.
std::optional<std::int64_t> ExactInteger(const nlohmann::json& value)
{
    if (value.is_number_float())
    {
        const auto real = value.get<double>();
        // The bound also keeps the cast below exact and within range.
        const bool isWhole = real == std::trunc(real) && std::abs(real) < FIRST_INEXACT_INTEGER;
        return isWhole ? std::optional(static_cast<std::int64_t>(real)) : std::nullopt;
    }
    // The parser keeps whole numbers without a minus sign as unsigned, so 2^63 is caught by
    // in_range. A value that is no number fails both tests and gives nothing.
    const bool fits = value.is_number_unsigned() ? std::in_range<std::int64_t>(value.get<std::uint64_t>())
                                                 : value.is_number_integer();
    return fits ? std::optional(value.get<std::int64_t>()) : std::nullopt;
}
} // namespace

// m_path points into the tree that m_root owns, so m_root has to be initialised first and must not
// be replaced while places are held.
JsonReader::JsonReader(std::string_view text, int maxDepth)
    : m_root(std::make_unique<const nlohmann::json>(Parse(text, maxDepth))), m_path{Place{m_root.get(), {}, 0}}
{
}

JsonReader::~JsonReader() = default;

void JsonReader::MapBool(bool& value)
{
    Expect(Current().is_boolean(), "expected true or false");
    value = Current().get<bool>();
}

void JsonReader::MapFloat(float& value)
{
    double wide = 0;
    MapDouble(wide);
    value = static_cast<float>(wide);
    // Checked after narrowing, because 1e300 is finite as a double but not as a float.
    Expect(std::isfinite(value), "the number is out of range");
}

void JsonReader::MapDouble(double& value)
{
    Expect(Current().is_number(), "expected a number");
    value = Current().get<double>();
}

void JsonReader::MapText(std::string& value)
{
    Expect(Current().is_string() || Current().is_null(), "expected a text");
    value = Current().is_null() ? std::string() : Current().get<std::string>();
}

std::int64_t JsonReader::MapInteger(std::int64_t, std::int64_t lowest, std::int64_t highest)
{
    const std::optional<std::int64_t> integer = ExactInteger(Current());
    Expect(integer && *integer >= lowest && *integer <= highest, "expected a whole number within range");
    // Expect throws when there is no integer, so this is reached only with a value.
    return *integer;
}

bool JsonReader::MapPresence(bool)
{
    return !Current().is_null();
}

void JsonReader::BeginObject()
{
    Expect(Current().is_object(), "expected an object");
}

std::vector<std::string> JsonReader::StoredKeys() const
{
    std::vector<std::string> keys;
    for (const auto& member : Current().items())
        keys.push_back(member.key());
    return keys;
}

std::size_t JsonReader::BeginList(std::size_t)
{
    Expect(Current().is_array() || Current().is_null(), "expected a list");
    // The size of null is 0, which makes it an empty list.
    return Current().size();
}

bool JsonReader::EnterField(std::string_view key)
{
    // A key that holds null is found and entered; the mapping calls that follow decide what null
    // means.
    const auto member = Current().find(key);
    if (member == Current().end())
        return false;
    m_path.push_back({&*member, key, 0});
    return true;
}

void JsonReader::EnterElement(std::size_t index)
{
    // The index must be below the size that BeginList returned, as this access is not
    // range-checked.
    m_path.push_back({&Current()[index], {}, index});
}

void JsonReader::Fail(std::string_view problem) const
{
    std::string path = "$";
    for (std::size_t level = 1; level < m_path.size(); ++level)
    {
        const Place& place = m_path[level];
        // The parent's type decides the form: element 2 of a list under "Slots", then its field
        // "Id", gives $.Slots[2].Id.
        path += m_path[level - 1].value->is_array() ? fmt::format("[{}]", place.index) : fmt::format(".{}", place.key);
    }
    throw JsonError(fmt::format("{}: {}", path, problem));
}

void JsonReader::Expect(bool holds, std::string_view problem) const
{
    if (!holds)
        Fail(problem);
}
} // namespace glimmerpot
