#pragma once

#include "platform/scene/Graphic.hpp"

#include <span>
#include <vector>

namespace glimmerpot
{
/// The one order, back to front, in which the tree is drawn and (reversed) hit by taps.
class DrawOrder
{
public:
    struct Entry
    {
        Node* node;
        Placement placement;
        int layer;
        int order;
    };

    /// The nodes with a running graphic that is not wholly faded out. Valid until the next call.
    std::span<const Entry> Graphics(Node& root);
    /// The active nodes that have components and take input, visible or not.
    std::span<const Entry> InputNodes(Node& root);

private:
    enum class Purpose
    {
        Drawing,
        Input
    };

    std::span<const Entry> Collect(Node& root, Purpose purpose);
    void Visit(Node& node, const Placement& parent, int parentOrder);
    bool Enters(const Node& node) const;
    bool Lists(const Node& node) const;

    Purpose m_purpose = Purpose::Drawing;
    int m_layer = 0;
    std::vector<Entry> m_entries;
};
} // namespace glimmerpot
