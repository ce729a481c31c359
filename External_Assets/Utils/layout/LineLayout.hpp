#pragma once

#include "External_Assets/Utils/UpdateInEditor.hpp"
#include "platform/scene/Node.hpp"

namespace glimmerpot
{
/// What the row and the column layout share: the items, the spacing, and when to lay them out.
class LineLayout : public UpdateInEditor
{
public:
    enum class Alignment
    {
        /// Left, or top.
        Start,
        Center,
        End
    };

    /// Takes the node's children as the items, in the order in which they now lie, and anchors them top left.
    void AutoSelect();

    /// In the order of the layout. Inactive ones take no room.
    std::vector<Handle<Node>> _Transforms;
    /// Heed the items' margin components.
    bool _MarginFormat = false;
    float _ShiftX = 0;
    float _ShiftY = 0;
    float _Space = 0;
    bool _AutoRefresh = false;
    /// Seconds between automatic refreshes.
    float _RefreshTime = 1;
    bool _RefreshOnEnable = false;

protected:
    /// 0, a half or 1: how much of the spare room goes before the items.
    static float ShareOf(Alignment alignment) { return static_cast<float>(alignment) / 2; }
    static void ReadHorizontal(const Attributes& attributes, Alignment& alignment);

    /// Without "items" the node's children are taken, in tree order.
    void Configure(const Attributes& attributes) override;
    std::vector<Node*> ActiveItems() const;
    /// Of the spaces between the active items.
    float TotalSpace() const;

private:
    virtual void LayOut() = 0;
    /// Grows along the line.
    virtual float RankOf(const Node& item) const = 0;
    /// Moves the anchors of a template's item to where the layout measures from.
    virtual void Anchor(Node& item) const = 0;

    void Awake() override { LayOut(); }
    void OnEnable() override;
    void Update2() override;

    float m_LastTime = 0;
};
} // namespace glimmerpot
