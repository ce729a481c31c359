/*
 * Implements the scene tree: ownership of children and components, activity, lookup by name, and
 * layout. Parents own their children through `unique_ptr` and children point back, so every move
 * goes through `Detach`. Activity is cached in each node and pushed down by `RefreshActivity`,
 * which then lets the affected components run their hooks. World transforms are not cached but
 * computed up the parent chain on each call.
 */
#include "platform/scene/Node.hpp"

#include "platform/core/Resources.hpp"
#include "platform/core/TypeName.hpp"
#include "platform/scene/Graphic.hpp"
#include "platform/scene/Scene.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace glimmerpot
{
namespace
{
float WorldRotation(const Node& node)
{
    return node.Rotation() + (node.Parent() ? WorldRotation(*node.Parent()) : 0);
}

float DivideOrKeep(float value, float divisor)
{
    // A parent scaled to 0 has no inverse, so the value is kept instead of becoming infinite.
    return divisor == 0 ? value : value / divisor;
}
} // namespace

Node::~Node()
{
    // Runs while children and components still exist, since members are destroyed after the
    // destructor's body.
    Expire();
}

std::string Node::Path() const
{
    // Leaves out the root: a button in a menu below the root gives "Menu/Button". The root itself
    // gives its own name.
    return m_parent && m_parent->m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

Node& Node::CreateChild(std::string name)
{
    Node& child = *m_children.emplace_back(new Node(std::move(name)));
    child.m_parent = this;
    child.m_activeInHierarchy = m_activeInHierarchy;
    return child;
}

void Node::SetParent(Node& parent, Keep keep)
{
    // `IsUnder` also counts the node itself, so this refuses a node as its own parent. Either case
    // would cut a cycle loose from the tree.
    if (parent.IsUnder(*this))
        throw std::logic_error(fmt::format("{} cannot become its own descendant", Path()));
    if (&parent == m_parent)
        return;
    // Measured before `Detach`, which cuts the link to the old ancestors that these values depend
    // on.
    const Vec2 position = WorldPosition();
    const Vec2 scale = WorldScale();
    const float rotation = WorldRotation(*this);

    parent.m_children.push_back(Detach());
    m_parent = &parent;
    if (keep == Keep::World)
    {
        const Vec2 inherited = parent.WorldScale();
        // Divides out what the new parent adds: a world scale of 2 below a parent of scale 4
        // becomes a local 0.5.
        m_scale = {DivideOrKeep(scale.x, inherited.x), DivideOrKeep(scale.y, inherited.y)};
        m_rotation = rotation - WorldRotation(parent);
        SetWorldPosition(position);
    }
    // Comes last, so hooks find the node in its new place.
    RefreshActivity();
}

std::unique_ptr<Node> Node::Detach()
{
    auto& siblings = m_parent->m_children;
    const auto place = siblings.begin() + SiblingIndex();
    // Moved out before the slot is erased, or erasing would destroy the node. The caller must keep
    // the result, which now owns it. Only a node with a parent can be detached.
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    m_parent = nullptr;
    return self;
}

std::vector<Node*> Node::Children() const
{
    std::vector<Node*> children;
    for (const auto& child : m_children)
        children.push_back(child.get());
    return children;
}

bool Node::IsUnder(const Node& ancestor) const
{
    return this == &ancestor || (m_parent && m_parent->IsUnder(ancestor));
}

int Node::SiblingIndex() const
{
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index)
{
    Node& parent = *m_parent;
    std::unique_ptr<Node> self = Detach();
    // The index counts among the remaining siblings, since the node is already out. Moving A to 2
    // in A, B, C gives B, C, A; larger values are clamped to the end.
    parent.m_children.insert(parent.m_children.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
    m_parent = &parent;
}

void Node::Destroy()
{
    // The root has no parent and is never queued. `m_doomed` lets only the first call through, so
    // a node is queued once.
    if (m_parent && !std::exchange(m_doomed, true))
        Scene::Current().DestroyAtFrameEnd(*this);
}

void Node::DestroyChildren()
{
    for (const auto& child : m_children)
        child->Destroy();
}

bool Node::IsBeingDestroyed() const
{
    // A node below a doomed one goes with it, though its own flag is not set.
    return m_doomed || (m_parent && m_parent->IsBeingDestroyed());
}

void Node::SetActive(bool active)
{
    m_active = active;
    RefreshActivity();
}

void Node::RefreshActivity()
{
    // The flags of the whole subtree settle before any hook runs, since hooks may change the tree.
    std::vector<Component*> affected;
    InheritActivity(affected);
    for (Component* component : affected)
        component->RefreshRunning();
}

void Node::InheritActivity(std::vector<Component*>& affected)
{
    const bool active = m_active && (!m_parent || m_parent->m_activeInHierarchy);
    // If this node's state stays the same, so does that of everything below, and the subtree is
    // skipped. For example, switching off a node below an inactive parent affects no component.
    if (active == std::exchange(m_activeInHierarchy, active))
        return;
    for (const auto& component : m_components)
        affected.push_back(component.get());
    for (const auto& child : m_children)
        child->InheritActivity(affected);
}

Node* Node::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    // Each part of the path may lie at any depth: "Menu/Title" takes the nearest "Menu" and then
    // the nearest "Title" below it. There is no second try, so if that "Menu" has no "Title" the
    // result is null even if another one does.
    Node* first = FindNearest(path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

Node* Node::FindNearest(std::string_view name) const
{
    // A breadth-first search, so the shallowest match wins, and the first sibling among equals.
    // The node itself is never a match. The queue is walked by index because it grows on the way.
    std::vector<const Node*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next)
        for (const auto& child : queue[next]->m_children)
        {
            if (child->m_name == name)
                return child.get();
            queue.push_back(child.get());
        }
    return nullptr;
}

Node& Node::Require(std::string_view path) const
{
    Node* node = Find(path);
    if (!node)
        Fail(fmt::format("has no node \"{}\"", path));
    return *node;
}

void Node::FailMissing(const std::type_info& type) const
{
    Fail("has no component " + TypeName(type));
}

void Node::Fail(std::string_view problem) const
{
    throw ResourceError(fmt::format("{}: \"{}\" {}", m_origin ? *m_origin : Path(), m_name, problem));
}

Component& Node::Attach(std::unique_ptr<Component> component)
{
    if (auto* graphic = dynamic_cast<Graphic*>(component.get()))
    {
        // A doomed graphic does not count, so it can be replaced in the frame in which it was
        // destroyed.
        if (m_graphic && !m_graphic->IsBeingDestroyed())
            Fail("already draws something; give the second graphic a node of its own");
        m_graphic = graphic;
    }
    // Attaching only stores the component; its hooks wait for `Launch`.
    component->m_node = this;
    return *m_components.emplace_back(std::move(component));
}

void Node::Launch(Component& component)
{
    // Must come first: `RefreshRunning` treats a component that is not awake as stopped, so
    // `OnEnable` would not follow.
    component.Wake();
    component.RefreshRunning();
}

void Node::Remove(Component& component)
{
    // If a replacement has already taken over `m_graphic`, it stays.
    if (m_graphic == &component)
        m_graphic = nullptr;
    const auto place = std::ranges::find(m_components, &component, &std::unique_ptr<Component>::get);
    // Kept alive until the function returns, so the destructor runs when the list no longer holds
    // the component.
    const std::unique_ptr<Component> removed = std::move(*place);
    m_components.erase(place);
}

std::vector<Component*> Node::AllComponents() const
{
    std::vector<Component*> components;
    CollectComponents(components);
    return components;
}

void Node::CollectComponents(std::vector<Component*>& components) const
{
    for (const auto& component : m_components)
        components.push_back(component.get());
    for (const auto& child : m_children)
        child->CollectComponents(components);
}

void Node::SetAnchors(Vec2 min, Vec2 max)
{
    m_anchorMin = min;
    m_anchorMax = max;
}

void Node::SetOffsets(Vec2 min, Vec2 max)
{
    // With a pivot of (0.5, 0.5), offsets (10, 10) and (110, 60) give a size delta of (100, 50)
    // and a position of (60, 35). The pivot must be set beforehand, as it enters the position
    // here.
    m_sizeDelta = max - min;
    m_anchoredPosition = min + m_sizeDelta * m_pivot;
}

void Node::Stretch()
{
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({0, 0}, {0, 0});
}

Vec2 Node::Size() const
{
    // Equal anchors take no share of the parent's size, so the walk up to the parent's rectangle
    // can be skipped.
    return m_anchorMin == m_anchorMax ? m_sizeDelta : SizeWithin(ParentRect());
}

void Node::SetLocalPosition(Vec2 position)
{
    m_anchoredPosition = position - AnchorWithin(ParentRect());
}

void Node::SetWorldPosition(Vec2 position)
{
    // If the parent's transform cannot be undone, the node stays where it is.
    if (const auto local = (m_parent ? m_parent->WorldTransform() : Affine()).Unapply(position))
        SetLocalPosition(*local);
}

Affine Node::WorldTransform() const
{
    if (!m_parent)
        return Affine::Compose(LocalPosition(), m_rotation, m_scale);
    const Affine parent = m_parent->WorldTransform();
    // `DrawOrder::Visit` combines the same `LocalTransform` on its way down, so both must change
    // together or drawing and world positions drift apart.
    return parent * LocalTransform(m_parent->LocalRect(), parent);
}

bool Node::KeepsShape() const
{
    // An explicit setting on the node overrides what its graphic prefers.
    if (m_shape != Shape::Auto)
        return m_shape == Shape::Keep;
    return m_graphic && m_graphic->KeepsShape();
}

Vec2 Node::Evening(const Affine& parentToWorld) const
{
    // The lengths of the transformed axes are the total stretch along each, whatever the rotation.
    const Vec2 stretch(glm::length(parentToWorld.x), glm::length(parentToWorld.y));
    if (!KeepsShape() || stretch.x == stretch.y || stretch.x == 0 || stretch.y == 0)
        return Vec2(1);
    // Shrinks the longer axis to match the shorter. A stretch of (2, 1) gives (0.5, 1), so both
    // axes end at 1. Zero lengths have returned above, before they could be divided by.
    return std::min(stretch.x, stretch.y) / stretch;
}

Affine Node::LocalTransform(const Rect& parentRect, const Affine& parentToWorld) const
{
    const Vec2 position = PositionWithin(parentRect);
    const Vec2 even = Evening(parentToWorld);
    if (even == Vec2(1))
        return Affine::Compose(position, m_rotation, m_scale);
    // The correction lies along the parent's axes, so that a turning node keeps its shape at every angle.
    return Affine::Compose(position, 0, even) * Affine::Compose(Vec2(0), m_rotation, m_scale);
}

Vec2 Node::WorldScale() const
{
    // Multiplies axis by axis and leaves rotation out. It includes the same evening as
    // `LocalTransform`, though not that of this node's own children.
    return m_parent ? m_parent->WorldScale() * Evening(m_parent->WorldTransform()) * m_scale : m_scale;
}
} // namespace glimmerpot
