#pragma once

#include "platform/scene/Attributes.hpp"
#include "platform/scene/TemplateElement.hpp"
#include "platform/scene/Templates.hpp"

namespace glimmerpot
{
/// Turns one expanded template into nodes: all nodes first, then configuration, waking and enabling.
class TemplateBuilder
{
public:
    Node& Build(const TemplateElement& root, Node& parent, Templates::Activity activity);

private:
    struct Pending
    {
        Component* component;
        Attributes attributes;
    };

    void Fill(Node& node, const TemplateElement& element);
    void AddComponent(Node& node, std::string_view tag, Attributes attributes);
    static void ConfigureNode(Node& node, const Attributes& attributes);
    static void Configure(const Pending& pending);

    /// Children before their parents.
    std::vector<Pending> m_pending;
};
} // namespace glimmerpot
