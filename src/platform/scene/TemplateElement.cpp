/*
 * Turns XML text into a tree of plain elements that know their file and line, and gives template
 * expansion its lookups and edits on attributes. Parse has pugixml read the text, then Convert
 * walks the nodes in document order, parents before children, with one OriginCounter for the whole
 * walk. Malformed text and the faults that Convert finds end in a ResourceError that starts with
 * the place.
 */
#include "platform/scene/TemplateElement.hpp"

#include "platform/core/Resources.hpp"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>

namespace glimmerpot
{
namespace
{
/// Turns offsets that only grow into "file:line".
class OriginCounter
{
public:
    OriginCounter(std::string_view text, std::string_view fileName) : m_text(text), m_fileName(fileName) {}

    std::string At(std::ptrdiff_t offset)
    {
        for (; m_offset < offset && m_offset < std::ssize(m_text); ++m_offset)
            m_line += m_text[m_offset] == '\n';
        return fmt::format("{}:{}", m_fileName, m_line);
    }

private:
    std::string_view m_text;
    std::string_view m_fileName;
    std::ptrdiff_t m_offset = 0;
    int m_line = 1;
};

TemplateElement Convert(const pugi::xml_node& node, OriginCounter& origins)
{
    // The origin is worked out before the children are converted, which keeps the offsets growing.
    // Copies of the element share this one string.
    TemplateElement element{node.name(), std::make_shared<std::string>(origins.At(node.offset_debug())), {}, {}};
    for (const pugi::xml_attribute& attribute : node.attributes())
    {
        // pugixml lets a repeated attribute through, and Find would only see the first.
        if (element.Find(attribute.name()))
            element.Fail(fmt::format("has \"{}\" twice", attribute.name()));
        element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node& child : node.children())
    {
        // By default pugixml drops comments and blank text, so what fails here is real text or
        // CDATA.
        if (child.type() != pugi::node_element)
            element.Fail("holds loose text; texts go in attributes");
        element.children.push_back(Convert(child, origins));
    }
    return element;
}
} // namespace

TemplateElement TemplateElement::Parse(std::string_view text, std::string_view fileName)
{
    OriginCounter origins(text, fileName);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result)
        throw ResourceError(fmt::format("{}: {}", origins.At(result.offset), result.description()));
    return Convert(document.document_element(), origins);
}

TemplateElement TemplateElement::Load(std::string_view resourcePath)
{
    const std::string file = fmt::format("Resources/{}.xml", resourcePath);
    return Parse(Resources::Read(file), file);
}

const std::string* TemplateElement::Find(std::string_view name) const
{
    // The pointer leads into the vector, so it does not outlast a Set or Take.
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

void TemplateElement::Set(std::string_view name, std::string value)
{
    // Keeps the name unique; a replaced attribute moves to the end.
    Take(name);
    attributes.push_back({std::string(name), std::move(value)});
}

std::string TemplateElement::Take(std::string_view name)
{
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end())
        return {};
    std::string value = std::move(found->value);
    attributes.erase(found);
    return value;
}

void TemplateElement::Fail(std::string_view problem) const
{
    throw ResourceError(fmt::format("{}: <{}> {}", *origin, tag, problem));
}
} // namespace glimmerpot
