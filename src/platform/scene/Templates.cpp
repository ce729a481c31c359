/*
 * Joins the two halves of making nodes from a template: the run's TemplateLibrary resolves the XML
 * and a fresh TemplateBuilder turns the result into nodes under the parent.
 */
#include "platform/scene/Templates.hpp"

#include "platform/core/Resources.hpp"
#include "platform/scene/PerRun.hpp"
#include "platform/scene/TemplateBuilder.hpp"
#include "platform/scene/TemplateLibrary.hpp"

#include <fmt/core.h>

namespace glimmerpot::Templates
{
Node& Instantiate(std::string_view resourcePath, Node& parent, Activity activity)
{
    return TemplateBuilder().Build(PerRun<TemplateLibrary>().Get(resourcePath), parent, activity);
}

Node& InstantiateText(std::string_view xml, Node& parent)
{
    // Expanded anew on each call; errors give "text" as the file.
    const TemplateElement root = PerRun<TemplateLibrary>().Expand(TemplateElement::Parse(xml, "text"));
    return TemplateBuilder().Build(root, parent, Activity::AsWritten);
}

bool Exists(std::string_view resourcePath)
{
    return Resources::Exists(fmt::format("Resources/{}.xml", resourcePath));
}
} // namespace glimmerpot::Templates
