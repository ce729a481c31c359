/*
 * Turns the text attributes of a template element into typed values and keeps track of which were
 * asked for. Each `Read` ends in `Use`, which finds the text and marks it as read; list forms
 * split it into words first, and the forms for one vector or colour build on the lists. Wrong
 * values end in `Fail`, which does not return. `RejectUnread` belongs after all reads, because it
 * fails on whatever is still unmarked.
 */
#include "platform/scene/Attributes.hpp"

#include "platform/scene/TemplateElement.hpp"

#include <fmt/core.h>

#include <charconv>

namespace glimmerpot
{
namespace
{
template <class T>
bool ParseNumber(std::string_view text, T& number)
{
    // `from_chars` accepts a valid beginning, so the end is compared too: "12px" stops after "12"
    // and is refused. Leading spaces and a plus sign are refused as well.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}
} // namespace

// `m_read` runs parallel to the element's attributes, one flag for each index.
Attributes::Attributes(const TemplateElement& element, const Node* node)
    : m_element(element), m_node(node), m_read(element.attributes.size())
{
}

// Does not mark the attribute, so one that is only tested here still counts as unread.
bool Attributes::Has(std::string_view name) const
{
    return m_element.Find(name) != nullptr;
}

bool Attributes::Read(std::string_view name, std::string& value) const
{
    const std::string* text = Use(name);
    if (!text)
        return false;
    value = *text;
    // Erases the backslash and overwrites the "n" that moves into its place, so the four
    // characters `a\nb` become three.
    for (std::size_t at = 0; (at = value.find("\\n", at)) != std::string::npos;)
        value.erase(at, 1)[at] = '\n';
    return true;
}

bool Attributes::Read(std::string_view name, bool& value) const
{
    return Read<bool>(name, value, {{"true", true}, {"false", false}});
}

bool Attributes::Read(std::string_view name, int& value) const
{
    const std::string* text = Use(name);
    if (text && !ParseNumber(*text, value))
        FailValue(name, "a whole number");
    return text != nullptr;
}

bool Attributes::Read(std::string_view name, float& value) const
{
    const std::string* text = Use(name);
    if (text && !ParseNumber(*text, value))
        FailValue(name, "a number");
    return text != nullptr;
}

bool Attributes::Read(std::string_view name, Vec2& value) const
{
    std::vector<float> numbers;
    if (!Read(name, numbers))
        return false;
    // Checked before `front` and `back`, which need at least one number. With a single number both
    // give the same one: "4" becomes (4, 4).
    if (numbers.empty() || numbers.size() > 2)
        FailValue(name, "one or two numbers");
    value = {numbers.front(), numbers.back()};
    return true;
}

bool Attributes::Read(std::string_view name, Color& value) const
{
    std::vector<Color> colors;
    if (!Read(name, colors))
        return false;
    if (colors.size() != 1)
        FailValue(name, "one colour");
    value = colors.front();
    return true;
}

bool Attributes::Read(std::string_view name, std::vector<std::string>& values) const
{
    const std::string* text = Use(name);
    if (!text)
        return false;
    values.clear();
    for (std::size_t start = 0; (start = text->find_first_not_of(' ', start)) != std::string::npos;)
    {
        // For the last word `end` is `npos`: `substr` stops at the end of the text, and the next
        // search from `npos` finds nothing and ends the loop. Runs of spaces give no empty words.
        const std::size_t end = text->find(' ', start);
        values.push_back(text->substr(start, end - start));
        start = end;
    }
    return true;
}

bool Attributes::Read(std::string_view name, std::vector<float>& values) const
{
    std::vector<std::string> words;
    if (!Read(name, words))
        return false;
    values.resize(words.size());
    for (std::size_t i = 0; i < words.size(); ++i)
        if (!ParseNumber(words[i], values[i]))
            FailValue(name, "numbers");
    return true;
}

bool Attributes::Read(std::string_view name, std::vector<Color>& values) const
{
    std::vector<std::string> words;
    if (!Read(name, words))
        return false;
    values.clear();
    for (const std::string& word : words)
    {
        const auto color = Color::FromHex(word);
        // Does not return, so the colour below is present whenever it is dereferenced.
        if (!color)
            FailValue(name, "colours like #rrggbb");
        values.push_back(*color);
    }
    return true;
}

bool Attributes::Read(std::string_view name, Handle<Node>& node) const
{
    const std::string* path = Use(name);
    if (path)
        node = Resolve(*path);
    return path != nullptr;
}

bool Attributes::Read(std::string_view name, std::vector<Handle<Node>>& nodes) const
{
    std::vector<std::string> paths;
    if (!Read(name, paths))
        return false;
    nodes.clear();
    for (const std::string& path : paths)
        nodes.emplace_back(Resolve(path));
    return true;
}

void Attributes::Fail(std::string_view problem) const
{
    m_element.Fail(problem);
}

void Attributes::RejectUnread() const
{
    for (std::size_t i = 0; i < m_read.size(); ++i)
        if (!m_read[i])
            Fail(fmt::format("has no attribute \"{}\"", m_element.attributes[i].name));
}

const std::string* Attributes::Use(std::string_view name) const
{
    // Marks the first match only. A second attribute of the same name stays unread and makes
    // `RejectUnread` fail.
    for (std::size_t i = 0; i < m_read.size(); ++i)
        if (m_element.attributes[i].name == name)
        {
            m_read[i] = true;
            return &m_element.attributes[i].value;
        }
    return nullptr;
}

Node& Attributes::Resolve(std::string_view path) const
{
    // `Find` looks below a node, so each step upward widens the search to siblings and their
    // descendants. Without a node the loop is skipped and the name counts as missing.
    for (const Node* around = m_node; around; around = around->Parent())
        if (Node* found = around->Find(path))
            return *found;
    Fail(fmt::format("names the node \"{}\", which does not exist", path));
}

// The attribute must exist, since its text is quoted in the message. Callers get here only after
// `Use` has found it.
void Attributes::FailValue(std::string_view name, std::string_view expected) const
{
    Fail(fmt::format("needs {} in \"{}\", not \"{}\"", expected, name, *m_element.Find(name)));
}
} // namespace glimmerpot
