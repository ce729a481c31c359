#pragma once

#include "platform/core/Color.hpp"
#include "platform/scene/Node.hpp"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace glimmerpot
{
struct TemplateElement;

/// The attributes of one template element, as a component reads them. `Read` leaves its target alone when the
/// attribute is absent. A value of the wrong form, or one that nobody reads, is an error with file and line.
class Attributes
{
public:
    /// Names of nodes are looked for around `node`.
    explicit Attributes(const TemplateElement& element, const Node* node = nullptr);

    bool Has(std::string_view name) const;

    /// "\n" in a text is a line break.
    bool Read(std::string_view name, std::string& value) const;
    bool Read(std::string_view name, bool& value) const;
    bool Read(std::string_view name, int& value) const;
    bool Read(std::string_view name, float& value) const;
    /// "x y", or one number for both.
    bool Read(std::string_view name, Vec2& value) const;
    /// "#rgb", "#rrggbb" or "#rrggbbaa".
    bool Read(std::string_view name, Color& value) const;
    // Lists are separated by spaces.
    bool Read(std::string_view name, std::vector<std::string>& values) const;
    bool Read(std::string_view name, std::vector<float>& values) const;
    bool Read(std::string_view name, std::vector<Color>& values) const;
    /// A node by name: the nearest below this element's node, else below its parent, and so on upward.
    bool Read(std::string_view name, Handle<Node>& node) const;
    bool Read(std::string_view name, std::vector<Handle<Node>>& nodes) const;

    /// One word out of `choices`.
    template <class T>
    bool Read(std::string_view name, T& value, std::initializer_list<std::pair<std::string_view, T>> choices) const
    {
        std::string word;
        if (!Read(name, word))
            return false;
        for (const auto& choice : choices)
            if (choice.first == word)
            {
                value = choice.second;
                return true;
            }
        FailValue(name, "one of its known words");
    }

    template <class T>
    T Get(std::string_view name, T fallback) const
    {
        Read(name, fallback);
        return fallback;
    }

    template <class T>
    T Require(std::string_view name) const
    {
        T value{};
        if (!Read(name, value))
            Fail("lacks \"" + std::string(name) + "\"");
        return value;
    }

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails on the first attribute that has not been read.
    void RejectUnread() const;

private:
    const std::string* Use(std::string_view name) const;
    Node& Resolve(std::string_view path) const;
    [[noreturn]] void FailValue(std::string_view name, std::string_view expected) const;

    const TemplateElement& m_element;
    const Node* m_node;
    mutable std::vector<bool> m_read;
};
} // namespace glimmerpot
