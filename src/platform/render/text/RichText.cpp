/*
 * Splits UTF-8 text into characters that each carry the size and colour in force at that point. A
 * loop tries a tag at each opening bracket and otherwise takes one character. Open tags sit on two
 * separate stacks, one for colours and one for sizes, so tags of different kinds may overlap
 * without being nested.
 */
#include "platform/render/text/RichText.hpp"

#include <bit>
#include <charconv>

namespace glimmerpot
{
namespace
{

constexpr char32_t UNREADABLE = U'?';

/// Removes the first character and returns it.
char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits of the first byte give the length of the sequence: none for ASCII, two
    // to four for longer ones. A single one marks a continuation byte, which cannot come first.
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 1 || length > 4)
        return UNREADABLE;

    // The mask strips the length bits. The bytes C3 A9 start with 3, and the next step makes 3 *
    // 64 + 0x29 = 0xE9.
    char32_t code = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1))
    {
        // The byte that breaks a sequence is not removed, so it is read again as the start of the
        // next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return UNREADABLE;
        code = code << 6 | (text.front() & 0x3F);
    }
    return code;
}

std::optional<Color> ParseColor(std::string_view text)
{
    constexpr std::pair<std::string_view, std::string_view> NAMES[] = {
        {"white", "fff"}, {"black", "000"},  {"red", "f00"},      {"green", "008000"},
        {"blue", "00f"},  {"yellow", "ff0"}, {"orange", "ffa500"}};
    for (const auto& [name, digits] : NAMES)
        if (name == text)
            return Color::FromHex(digits);
    return Color::FromHex(text);
}

std::optional<float> ParseSize(std::string_view text)
{
    float size = 0;
    const auto result = std::from_chars(text.begin(), text.end(), size);
    // The number must use up the whole text, so "12px" is refused. Empty or unparsable text leaves
    // the size at 0 and fails the range check.
    return result.ptr == text.end() && size > 0 && size < 1000 ? std::optional(size) : std::nullopt;
}

/// The values of the open tags of one kind, innermost last.
template <typename Value>
struct OpenTags
{
    std::string_view name;
    std::optional<Value> (*parse)(std::string_view);
    std::vector<Value> values;

    /// Takes what stood between angle brackets; false when it is no tag of this kind.
    bool Accept(std::string_view tag)
    {
        // A closing tag with nothing open falls through, fails for want of an equals sign and ends
        // up as visible text.
        if (tag.starts_with('/') && tag.substr(1) == name && !values.empty())
        {
            values.pop_back();
            return true;
        }
        const auto equals = tag.find('=');
        const auto value = equals != std::string_view::npos && tag.substr(0, equals) == name
                               ? parse(tag.substr(equals + 1))
                               : std::nullopt;
        // A value that does not parse opens nothing, so its tag stays in the text as well.
        if (value)
            values.push_back(*value);
        return value.has_value();
    }

    // With no tag open there is no value, and the caller falls back to its own default.
    std::optional<Value> Current() const { return values.empty() ? std::nullopt : std::optional(values.back()); }
};

} // namespace

std::vector<StyledCharacter> ReadRichText(std::string_view text, float size, bool tags)
{
    OpenTags<Color> colors{"color", ParseColor, {}};
    OpenTags<float> sizes{"size", ParseSize, {}};
    std::vector<StyledCharacter> characters;
    while (!text.empty())
    {
        // Without a closing bracket further on, `end` stays at npos and the bracket is an ordinary
        // character.
        const auto end = tags && text.front() == '<' ? text.find('>') : std::string_view::npos;
        // For "<size=30>" `end` is 8, and the part passed on is "size=30". When neither kind
        // accepts it, only the "<" is taken as a character, and reading goes on right behind it.
        if (end != std::string_view::npos &&
            (colors.Accept(text.substr(1, end - 1)) || sizes.Accept(text.substr(1, end - 1))))
            text.remove_prefix(end + 1);
        else
            characters.push_back({TakeCharacter(text), sizes.Current().value_or(size), colors.Current()});
    }
    return characters;
}

} // namespace glimmerpot
