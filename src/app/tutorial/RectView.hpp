#pragma once

#include "platform/core/Signal.hpp"
#include "platform/scene/Node.hpp"

namespace glimmerpot
{
/// A tutorial overlay: darkens and blocks the canvas but for a hole, which follows a node of some view. While that
/// node is hidden, by a popup for instance, the overlay steps aside.
class RectView : public Component
{
public:
    /// Whether it covers the canvas at the moment.
    bool IsShowing() const { return m_content->IsActiveInHierarchy(); }

    /// The hole was clicked.
    Signal<> VIEW_PORT_CLICK;
    /// It has stepped aside, or come back.
    Signal<> SignalShowingChanged;

private:
    /// Reads "target", a path of names from the scene's root, and "padding" around that node.
    void Configure(const Attributes& attributes) override;
    void Awake() override;
    void OnEnable() override { FollowTarget(); }
    void Update() override { FollowTarget(); }

    void FollowTarget();
    void CutHole(const Rect& hole);
    void Place(std::string_view part, const Rect& area);

    std::string m_targetPath;
    Vec2 m_padding{8, 8};
    Handle<Node> m_target;
    Node* m_content = nullptr;
    Rect _VisibleRect;
};
} // namespace glimmerpot
