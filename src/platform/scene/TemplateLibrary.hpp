#pragma once

#include "platform/scene/TemplateElement.hpp"

#include <map>

namespace glimmerpot
{
/// Loads templates and keeps them with their includes, parameters, repeats and styles resolved.
class TemplateLibrary
{
public:
    const TemplateElement& Get(std::string_view resourcePath);
    /// Resolves the root element of a file, with the defaults of its parameters.
    TemplateElement Expand(TemplateElement root);

private:
    using Styles = std::map<std::string, TemplateElement, std::less<>>;

    const TemplateElement& Source(std::string_view resourcePath);
    TemplateElement ExpandFile(TemplateElement root, TemplateElement& arguments, int depth);
    TemplateElement ExpandElement(TemplateElement element, const Styles& styles, int depth);
    TemplateElement ExpandInclude(TemplateElement include, int depth);
    void ApplyStyles(TemplateElement& element, const Styles& local);
    const TemplateElement* FindStyle(std::string_view name, const Styles& local);

    std::map<std::string, TemplateElement, std::less<>> m_sources;
    std::map<std::string, TemplateElement, std::less<>> m_expanded;
    Styles m_sharedStyles;
};
} // namespace glimmerpot
