#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/scene/Component.hpp"

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace glimmerpot
{
class Graphic;

/// What stays the same when a node gets a new parent.
enum class Keep
{
    Local,
    World
};

/// Whether a node undoes an uneven stretch of the space it stands in.
enum class Shape
{
    Auto, ///< As its graphic prefers: pictures, texts and particles keep their shape, sliced and stretched ones fill.
    Keep, ///< Drawn with equal scales about its pivot, its subtree with it; its position still follows the stretch.
    Fill  ///< Stretched with its parent.
};

/// A rectangle in the scene tree that owns its children and its components.
///
/// The rectangle hangs between two anchors in its parent's rectangle; with the defaults (anchors and pivot in the
/// centre) the anchored and the local position are the same and the size delta is the size.
class Node final : public Object
{
public:
    ~Node() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the scene's root down to this node, joined by '/'.
    std::string Path() const;

    // The tree.
    Node& CreateChild(std::string name);
    Node* Parent() const { return m_parent; }
    void SetParent(Node& parent, Keep keep = Keep::Local);
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Node& Child(int index) const { return *m_children[index]; }
    /// A copy, so the tree may change while it is walked.
    std::vector<Node*> Children() const;
    /// True for `ancestor` itself too.
    bool IsUnder(const Node& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(m_parent->ChildCount() - 1); }
    /// Removes this subtree at the end of the frame. Harmless twice.
    void Destroy();
    void DestroyChildren();
    /// True once this node or one above it has been told to go.
    bool IsBeingDestroyed() const;

    // Activity.
    bool IsActive() const { return m_active; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    // Lookup. All of it includes inactive nodes.
    /// The nearest descendant of that name. In "Panel/Yes" each step is searched below the one before.
    Node* Find(std::string_view path) const;
    /// As `Find`, but a miss is a `ResourceError` that names the template.
    Node& Require(std::string_view path) const;
    /// The component of a descendant; a miss is a `ResourceError`.
    template <class T>
    T& Require(std::string_view path) const
    {
        return Require(path).RequireComponent<T>();
    }

    // Components. `T` may be an interface.
    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        auto& component = static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
        Launch(component);
        return component;
    }

    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : m_components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    template <class T>
    T& RequireComponent() const
    {
        T* component = GetComponent<T>();
        if (!component)
            FailMissing(typeid(T));
        return *component;
    }

    template <class T>
    T& GetOrAddComponent()
    {
        T* component = GetComponent<T>();
        return component ? *component : AddComponent<T>();
    }

    /// Those of this node and of all below it, in tree order.
    template <class T>
    std::vector<T*> GetComponentsInChildren() const
    {
        std::vector<T*> matches;
        for (Component* component : AllComponents())
            if (auto* match = dynamic_cast<T*>(component))
                matches.push_back(match);
        return matches;
    }

    template <class T>
    T* GetComponentInChildren() const
    {
        const auto matches = GetComponentsInChildren<T>();
        return matches.empty() ? nullptr : matches.front();
    }

    /// On this node or the nearest one above it.
    template <class T>
    T* GetComponentInParents() const
    {
        T* component = GetComponent<T>();
        return component || !m_parent ? component : m_parent->GetComponentInParents<T>();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }
    /// A node draws at most one thing.
    Graphic* GetGraphic() const { return m_graphic; }

    // The rectangle.
    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot) { m_pivot = pivot; }
    Vec2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { m_anchoredPosition = position; }
    /// The size less the distance between the anchors.
    Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 delta) { m_sizeDelta = delta; }
    /// Places the lower left and upper right corners relative to the two anchors.
    void SetOffsets(Vec2 min, Vec2 max);
    /// Fills the parent.
    void Stretch();
    Vec2 Size() const;
    void SetSize(Vec2 size) { m_sizeDelta += size - Size(); }
    /// In this node's own space, whose origin is the pivot.
    Rect LocalRect() const { return RectOfSize(Size()); }
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

    // The transform. World units are pixels from the centre of the window, y up.
    Vec2 LocalPosition() const { return PositionWithin(ParentRect()); }
    void SetLocalPosition(Vec2 position);
    void SetLocalX(float x) { SetLocalPosition({x, LocalPosition().y}); }
    void SetLocalY(float y) { SetLocalPosition({LocalPosition().x, y}); }
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    /// Does nothing under a parent of zero scale.
    void SetWorldPosition(Vec2 position);
    Vec2 Scale() const { return m_scale; }
    void SetScale(Vec2 scale) { m_scale = scale; }
    void SetScale(float scale) { m_scale = Vec2(scale); }
    /// The product of the scales from the root down, with the evening out of the nodes that keep their shape.
    Vec2 WorldScale() const;
    /// Degrees, counter-clockwise.
    float Rotation() const { return m_rotation; }
    void SetRotation(float degrees) { m_rotation = degrees; }
    Affine WorldTransform() const;
    Shape GetShape() const { return m_shape; }
    void SetShape(Shape shape) { m_shape = shape; }
    /// True when this node evens out the stretch of its parent, by its own choice or its graphic's.
    bool KeepsShape() const;
    /// From this node's space to its parent's, given the parent's rectangle and its transform to the world.
    Affine LocalTransform(const Rect& parentRect, const Affine& parentToWorld) const;
    /// The factors along the parent's axes that make the scales of `parentToWorld` equal, where this node keeps its
    /// shape; else 1.
    Vec2 Evening(const Affine& parentToWorld) const;

    // What holds for the whole subtree.
    /// Multiplies the opacity of all below.
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    /// Adds to the parent's sorting order. Within a layer higher orders are in front; equal ones keep tree order.
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    /// A layer covers everything before it in the tree and is covered by everything after, whatever the orders.
    bool IsLayer() const { return m_layer; }
    void SetLayer(bool layer) { m_layer = layer; }
    /// Cuts the drawing and the taps of all below to this rectangle.
    bool Clips() const { return m_clips; }
    void SetClips(bool clips) { m_clips = clips; }
    /// Escapes the clipping of the nodes above.
    bool IsUnclipped() const { return m_unclipped; }
    void SetUnclipped(bool unclipped) { m_unclipped = unclipped; }
    /// When off, taps pass through the subtree.
    bool TakesInput() const { return m_takesInput; }
    void SetTakesInput(bool takesInput) { m_takesInput = takesInput; }

private:
    friend class DrawOrder;
    friend class Scene;
    friend class TemplateBuilder;

    explicit Node(std::string name) : m_name(std::move(name)) {}

    Component& Attach(std::unique_ptr<Component> component);
    static void Launch(Component& component);
    void Remove(Component& component);
    std::unique_ptr<Node> Detach();
    std::vector<Component*> AllComponents() const;
    void CollectComponents(std::vector<Component*>& components) const;
    void RefreshActivity();
    void InheritActivity(std::vector<Component*>& affected);
    Node* FindNearest(std::string_view name) const;
    [[noreturn]] void FailMissing(const std::type_info& type) const;
    [[noreturn]] void Fail(std::string_view problem) const;

    Rect ParentRect() const { return m_parent ? m_parent->LocalRect() : Rect(); }
    Rect RectOfSize(Vec2 size) const { return {-m_pivot * size, (1.0f - m_pivot) * size}; }
    Vec2 SizeWithin(const Rect& parent) const { return m_sizeDelta + parent.Size() * (m_anchorMax - m_anchorMin); }
    Vec2 AnchorWithin(const Rect& parent) const
    {
        return parent.min + parent.Size() * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot);
    }
    Vec2 PositionWithin(const Rect& parent) const { return AnchorWithin(parent) + m_anchoredPosition; }

    std::string m_name;
    /// "file:line" of the template element that made this node.
    std::shared_ptr<const std::string> m_origin;
    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    Graphic* m_graphic = nullptr;

    Vec2 m_anchorMin{0.5f};
    Vec2 m_anchorMax{0.5f};
    Vec2 m_pivot{0.5f};
    Vec2 m_anchoredPosition{0.0f};
    Vec2 m_sizeDelta{0.0f};
    Vec2 m_scale{1.0f};
    float m_rotation = 0;
    float m_alpha = 1;
    int m_sortingOrder = 0;
    bool m_layer = false;
    bool m_clips = false;
    bool m_unclipped = false;
    bool m_takesInput = true;
    bool m_active = true;
    bool m_activeInHierarchy = true;
    bool m_doomed = false;
    Shape m_shape = Shape::Auto;
};
} // namespace glimmerpot
