/*
 * Damages a JSON text, either by changing one value of the parsed document or by cutting and
 * stuffing its raw bytes. Mutate gathers pointers to the values and hands a random one to Spoil,
 * which leaves most non-empty lists to SpoilList; text that does not parse goes to SpoilBytes.
 * Evolve repeats Mutate and carries forward the results that its reader accepts. The choices come
 * from one shared RandomSource, so adding or reordering draws changes what a seed produces.
 */
#include "tests/soak/JsonMutator.hpp"

#include <nlohmann/json.hpp>

namespace glimmerpot
{
namespace
{
using nlohmann::json;

// clang-format off
constexpr const char* NUMBERS[] = {
    "0", "-1", "-1000000", "1000000", "2147483647", "2147483646", "-2147483648", "9223372036854775807",
    "9223372036854775000", "-9223372036854775808", "18446744073709551615", "0.5", "1e-40", "3e38", "-3e38", "1e308"};
constexpr const char* TEXTS[] = {
    "", " ", "{}{0}%s%n", "../../x", "<size=99999><color=#", "\xF0\x9F\x90\xAF\xCC\x81\n", "SHOP_ITEM_1", "a.b",
    "0001-01-01T00:00:00", "1969-12-31T23:59:59", "2026-01-01T12:00:00", "9999-12-31T23:59:59.999999"};
constexpr const char* STRANGERS[] = {"null", "null", "true", "7", "\"7\"", "[]", "{}", "[null]", "[[]]", "[{}]"};
// clang-format on
constexpr std::size_t FAR_TOO_MANY = 20'000;

// Lists the value itself before its descendants, so [1,[2]] gives four pointers. They point into
// the document and may dangle once a container in it changes.
void CollectValues(json& value, std::vector<json*>& values)
{
    values.push_back(&value);
    if (value.is_structured())
        for (json& member : value)
            CollectValues(member, values);
}
} // namespace

std::string JsonMutator::Mutate(const std::string& text)
{
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || OneIn(10))
        return SpoilBytes(text);
    std::vector<json*> values;
    CollectValues(document, values);
    Spoil(*AnyOf(values));
    return document.dump();
}

std::string JsonMutator::Evolve(std::string text, int mostChanges, const Reader& accepts)
{
    // Range leaves out its upper bound, so this makes 1 to mostChanges tries. A rejected change
    // uses up its try and leaves the text as it was.
    for (int changes = m_random.Range(1, mostChanges + 1); changes > 0; --changes)
        if (std::string changed = Mutate(text); accepts(changed))
            text = std::move(changed);
    return OneIn(8) ? SpoilBytes(text) : text;
}

std::string JsonMutator::SpoilBytes(std::string text)
{
    const auto at = static_cast<std::size_t>(m_random.Range(0, static_cast<int>(text.size())));
    switch (m_random.Range(0, 5))
    {
    case 0: return text.substr(0, at);
    case 1: return text.erase(at, m_random.Range(1, 20));
    case 2: return text.insert(at, text.substr(at, m_random.Range(1, 20)));
    case 3: return text.insert(at, FAR_TOO_MANY, '[');
    default: return text.replace(at, 1, 1, static_cast<char>(m_random.Next()));
    }
}

void JsonMutator::Spoil(json& value)
{
    // Empty lists and objects must be caught here, because the branches below pick an existing
    // member. json::empty is false for a string, so "" still reaches the string branch.
    if (OneIn(10) || value.is_null() || value.empty())
        value = json::parse(AnyOf(STRANGERS));
    else if (value.is_boolean())
        value = !value.get<bool>();
    else if (value.is_number())
        value = OneIn(3) ? json(m_random.Range(0, 14)) : json::parse(AnyOf(NUMBERS));
    else if (value.is_string())
        value = OneIn(12) ? std::string(FAR_TOO_MANY, 'W') : AnyOf(TEXTS);
    else if (value.is_array())
        SpoilList(value);
    else
        value.erase(std::next(value.begin(), m_random.Range(0, static_cast<int>(value.size()))));
}

void JsonMutator::SpoilList(json& list)
{
    // A copy, because the changes below may move or overwrite the element it came from.
    const json item = AnyOf(list);
    switch (m_random.Range(0, 4))
    {
    case 0: list.erase(list.begin() + m_random.Range(0, static_cast<int>(list.size())), list.end()); break;
    case 1: list.insert(list.end(), m_random.Range(1, 8), item); break;
    case 2: std::fill(list.begin(), list.end(), item); break;
    default: std::ranges::for_each(list, [&](json& other) { other = OneIn(2) ? item : other; });
    }
}
} // namespace glimmerpot
