/*
 * Walks the node tree depth first and lists what is drawn or hit, back to front. `Collect` resets
 * the shared buffer and layer counter, then `Visit` hands placements down and adds entries.
 * `Enters` rules out whole subtrees, `Lists` single nodes, each according to the current purpose.
 */
#include "platform/scene/DrawOrder.hpp"

#include "platform/scene/Node.hpp"

#include <algorithm>

namespace glimmerpot
{
std::span<const DrawOrder::Entry> DrawOrder::Graphics(Node& root)
{
    return Collect(root, Purpose::Drawing);
}

std::span<const DrawOrder::Entry> DrawOrder::InputNodes(Node& root)
{
    return Collect(root, Purpose::Input);
}

std::span<const DrawOrder::Entry> DrawOrder::Collect(Node& root, Purpose purpose)
{
    m_purpose = purpose;
    m_layer = 0;
    m_entries.clear();
    Visit(root, Placement(), 0);

    const auto behind = [](const Entry& a, const Entry& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    };
    // The sort is stable, so entries of equal layer and order stay in tree order. A tree without
    // special ordering is already sorted and skips it.
    if (!std::is_sorted(m_entries.begin(), m_entries.end(), behind))
        std::stable_sort(m_entries.begin(), m_entries.end(), behind);
    return m_entries;
}

void DrawOrder::Visit(Node& node, const Placement& parent, int parentOrder)
{
    if (!Enters(node))
        return;
    Placement placement{parent.transform * node.LocalTransform(parent.rect, parent.transform),
                        node.RectOfSize(node.SizeWithin(parent.rect)),
                        node.m_unclipped ? Rect::Unbounded() : parent.clip, parent.alpha * node.m_alpha};
    // Sorting orders add up down the tree, but a node with a layer starts again from 0, since the
    // layer is compared first.
    const int order = node.m_layer ? 0 : parentOrder + node.m_sortingOrder;

    // Raised here and again after the children. With a step of 1 from layer 0, the subtree lies in
    // layer 1 and whatever follows it in layer 2, above both.
    m_layer += node.m_layer;
    if (Lists(node))
        m_entries.push_back({&node, placement, m_layer, order});
    // Comes after the entry is added, so a node clips its children but not itself.
    if (node.m_clips)
        placement.clip = placement.clip.Intersection(placement.transform.Bounds(placement.rect));
    for (const auto& child : node.m_children)
        Visit(*child, placement, order);
    m_layer += node.m_layer;
}

bool DrawOrder::Enters(const Node& node) const
{
    return node.m_active && (m_purpose == Purpose::Drawing ? node.m_alpha > 0 : node.m_takesInput);
}

bool DrawOrder::Lists(const Node& node) const
{
    return m_purpose == Purpose::Drawing ? node.m_graphic && node.m_graphic->IsRunning() : !node.m_components.empty();
}
} // namespace glimmerpot
