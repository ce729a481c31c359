/*
 * Builds a node tree from a template in separate passes, so that no component wakes before the
 * whole tree exists and is configured. Fill creates the nodes recursively and queues each
 * component with its attributes in m_pending; Build then configures the queue, wakes it and
 * finally refreshes which components run. Nothing here empties the queue, so each build needs a
 * fresh builder.
 */
#include "platform/scene/TemplateBuilder.hpp"

#include "platform/core/Resources.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Scene.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace glimmerpot
{
namespace
{
constexpr std::string_view ADD_PREFIX = "Add.";

struct NamedArea
{
    std::string_view name;
    Rect area;
};

// The corners are lower left and upper right with y up: "top-left" is the point (0, 1),
// "stretch-top" the line from (0, 1) to (1, 1).
const NamedArea NAMED_AREAS[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},        {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},       {"stretch-right", {{1, 0}, {1, 1}}},
};

/// A word of the table, a point "x y" or an area "x0 y0 x1 y1", in fractions of a rectangle.
Rect ReadArea(const Attributes& attributes, std::string_view name)
{
    // A missing attribute reads as "center", so the numeric path below is reached only when some
    // other text was given.
    const auto word = attributes.Get<std::string>(name, "center");
    if (const auto* named = std::ranges::find(NAMED_AREAS, word, &NamedArea::name); named != std::end(NAMED_AREAS))
        return named->area;
    const auto numbers = attributes.Require<std::vector<float>>(name);
    if (numbers.size() != 2 && numbers.size() != 4)
        attributes.Fail(fmt::format("needs a word, two numbers or four in \"{}\"", name));
    // With two numbers, size - 2 is 0 and both corners are the same point; with four, the last two
    // form the upper corner.
    return {{numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()}};
}
} // namespace

Node& TemplateBuilder::Build(const TemplateElement& root, Node& parent, Templates::Activity activity)
{
    Node& node = parent.CreateChild({});
    try
    {
        Fill(node, root);
        // Set before any component wakes, and after Fill, so it overrides an "active" attribute on
        // the root element.
        if (activity == Templates::Activity::Inactive)
            node.SetActive(false);
        // Configuring all before waking any lets a Wake hook rely on the settings of every other
        // component in the template.
        for (const Pending& pending : m_pending)
            Configure(pending);
        for (const Pending& pending : m_pending)
            pending.component->Wake();
        for (Component* component : node.AllComponents())
            component->RefreshRunning();
        // Those that a waking component has moved out of the subtree.
        for (const Pending& pending : m_pending)
            pending.component->RefreshRunning();
    }
    catch (...)
    {
        // A failure in any pass takes the half-built tree down at once, finishing those components
        // that are already awake.
        Scene::DestroyNow(node);
        throw;
    }
    return node;
}

void TemplateBuilder::Fill(Node& node, const TemplateElement& element)
{
    const Attributes attributes(element, &node);
    node.m_origin = element.origin;
    ConfigureNode(node, attributes);
    // Children go first, so their components precede this node's in m_pending and are configured
    // and woken earlier.
    for (const TemplateElement& child : element.children)
        if (!child.tag.starts_with(ADD_PREFIX))
            Fill(node.CreateChild({}), child);

    // A plain node has no component to read further attributes, so leftovers are rejected here.
    // Otherwise that check waits until Configure, after the component has read its own.
    if (element.tag == "Node")
        attributes.RejectUnread();
    else
        AddComponent(node, element.tag, attributes);
    for (const TemplateElement& child : element.children)
        if (child.tag.starts_with(ADD_PREFIX))
        {
            if (!child.children.empty())
                child.Fail("is a component and cannot have children");
            // "Add.X" looks up "X". It has its own attributes, which ConfigureNode never reads, so
            // a "pos" here does not move the node.
            AddComponent(node, std::string_view(child.tag).substr(ADD_PREFIX.size()), Attributes(child, &node));
        }
}

void TemplateBuilder::AddComponent(Node& node, std::string_view tag, Attributes attributes)
{
    const ComponentRegistry::Factory make = ComponentRegistry::Find(tag);
    if (!make)
        attributes.Fail("is no known component");
    // Attach is used instead of Node::AddComponent, which would launch the component before it is
    // configured.
    m_pending.push_back({&node.Attach(make()), std::move(attributes)});
}

void TemplateBuilder::ConfigureNode(Node& node, const Attributes& attributes)
{
    const Rect anchors = ReadArea(attributes, "anchor");
    node.SetAnchors(anchors.min, anchors.max);
    // A pivot is one point, so an area counts by its middle: "0 0 1 0.5" gives (0.5, 0.25).
    node.SetPivot(ReadArea(attributes, "pivot").Center());
    attributes.Read("name", node.m_name);
    attributes.Read("pos", node.m_anchoredPosition);
    attributes.Read("size", node.m_sizeDelta);
    attributes.Read("scale", node.m_scale);
    attributes.Read("rotation", node.m_rotation);
    attributes.Read("alpha", node.m_alpha);
    attributes.Read("order", node.m_sortingOrder);
    attributes.Read("layer", node.m_layer);
    attributes.Read("clip", node.m_clips);
    attributes.Read("unclipped", node.m_unclipped);
    attributes.Read("input", node.m_takesInput);
    attributes.Read("shape", node.m_shape, {{"auto", Shape::Auto}, {"keep", Shape::Keep}, {"fill", Shape::Fill}});
    // The result is dropped; the read only keeps RejectUnread from refusing the attribute.
    attributes.Get("slot", false);
    // The node has no children or components yet at this point, so switching it off reaches no
    // hook.
    node.SetActive(attributes.Get("active", true));
}

void TemplateBuilder::Configure(const Pending& pending)
{
    pending.attributes.Read("enabled", pending.component->m_enabled);
    try
    {
        pending.component->Configure(pending.attributes);
    }
    catch (const ResourceError& error)
    {
        // A missing sprite or sound knows its own name but not who asked for it.
        if (std::string_view(error.what()).find(": <") != std::string_view::npos)
            throw;
        pending.attributes.Fail(error.what());
    }
    pending.attributes.RejectUnread();
}
} // namespace glimmerpot
