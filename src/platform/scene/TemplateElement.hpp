#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace glimmerpot
{
/// One element of a data file, as plain values.
struct TemplateElement
{
    struct Attribute
    {
        std::string name;
        std::string value;
    };

    /// Throws a `ResourceError` with file and line when the text is not well-formed XML.
    static TemplateElement Parse(std::string_view text, std::string_view fileName);
    /// Reads "Resources/<resourcePath>.xml".
    static TemplateElement Load(std::string_view resourcePath);

    const std::string* Find(std::string_view name) const;
    void Set(std::string_view name, std::string value);
    /// Removes the attribute and returns its value, or the empty text.
    std::string Take(std::string_view name);
    [[noreturn]] void Fail(std::string_view problem) const;

    std::string tag;
    /// "file:line".
    std::shared_ptr<const std::string> origin;
    std::vector<Attribute> attributes;
    std::vector<TemplateElement> children;
};
} // namespace glimmerpot
